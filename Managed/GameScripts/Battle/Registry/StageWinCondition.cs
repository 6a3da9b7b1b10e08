// How a stage battle stands by its win condition: 1 won by the kill target, or by every area
// cleared, and lost when the time limit passes short of the kill target; 2 won by the kill target;
// 3 won by every area cleared; 4 won by the current area cleared and lost past the loss limit. Any
// other condition is never decided here.
namespace GameScripts.Battle
{
    public static class StageWinCondition
    {
        public enum Outcome { Undecided, Won, Lost }

        public struct Counts
        {
            public float elapsed, timeLimit;
            public int kills, killTarget;
            public int losses, lossLimit;
            // The current area holds no monster and every monster of the stage came.
            public bool areaCleared;
            // Past the last area.
            public bool areasDone;
        }

        public static Outcome Of(int winCondition, Counts c)
        {
            switch (winCondition)
            {
                case 1:
                    if (c.elapsed >= c.timeLimit && c.kills < c.killTarget)
                        return Outcome.Lost;
                    return Decided(c.kills >= c.killTarget || (c.areasDone && c.areaCleared));
                case 2:
                    return Decided(c.kills >= c.killTarget);
                case 3:
                    return Decided(c.areasDone && c.areaCleared);
                case 4:
                    return c.losses > c.lossLimit ? Outcome.Lost : Decided(c.areaCleared);
                default:
                    return Outcome.Undecided;
            }
        }

        static Outcome Decided(bool won) { return won ? Outcome.Won : Outcome.Undecided; }
    }
}
