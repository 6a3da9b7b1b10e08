// One move an actor performs through its launch component, a row of the move table.
namespace GameScripts.Battle
{
    public class MovePojo_kx : PojoBase
    {
        public int moveValue1;
        public int moveValue2;
        public int moveValue3;
        public int moveValue4;
        // The launch component's value is this plus its two flat bonuses.
        public float baseValue;
        // 1, 2 or 3: how the move is performed.
        public int moveKind;
    }
}
