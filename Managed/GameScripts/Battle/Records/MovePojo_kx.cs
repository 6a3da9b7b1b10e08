// One move an actor performs through its launch component, a row of the move table.
namespace GameScripts.Battle
{
    public class MovePojo_kx : PojoBase
    {
        // The longest and shortest pause and the longest and shortest walk of a wander, in ms.
        public int moveValue1;
        public int moveValue2;
        public int moveValue3;
        public int moveValue4;
        // The launch component's value is this plus its two flat bonuses.
        public float baseValue;
        // 1, 2 or 3: how the move is performed.
        public int moveKind;

        public int LongestPauseMs { get { return moveValue1; } }
        public int ShortestPauseMs { get { return moveValue2; } }
        public int LongestWalkMs { get { return moveValue3; } }
        public int ShortestWalkMs { get { return moveValue4; } }
    }
}
