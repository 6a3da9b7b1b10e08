// The hold state of an actor's skill set, made on the first hold and then reused; bullets of the
// hold mode stop once active is false.
namespace GameScripts.Battle
{
    public class SkillHoldState : PojoBase
    {
        public bool active;
        public int holdSkillId;
        public int holdValue;
        public int holdCount;
        public int holdExtra;
    }
}
