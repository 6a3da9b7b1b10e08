// One attack queued by an actor's attack component, which fills and reads every field.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class AttackRequest : PojoBase
    {
        public Vector3 origin;
        public int value1;
        public int value2;
        public bool flag1;
        public float float1;
        public bool flag2;
        public float float2;
        public Vector3 direction;
        public int value3;
        public int value4;
        public int value5;
        public int value6;
        public bool flag3;
    }
}
