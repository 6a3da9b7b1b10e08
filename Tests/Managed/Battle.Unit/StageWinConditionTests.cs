using GameScripts.Battle;
using NUnit.Framework;
using Outcome = GameScripts.Battle.StageWinCondition.Outcome;

namespace BattleTests
{
    [TestFixture]
    public class StageWinConditionTests
    {
        // A stage of a 60 s limit, 10 kills to make and 2 losses allowed.
        static StageWinCondition.Counts Counts(float elapsed, int kills, int losses, bool areaCleared, bool areasDone)
        {
            return new StageWinCondition.Counts { elapsed = elapsed, timeLimit = 60f, kills = kills, killTarget = 10, losses = losses,
                lossLimit = 2, areaCleared = areaCleared, areasDone = areasDone };
        }

        // (win condition, elapsed s, kills, losses, area cleared, areas done, outcome)
        static readonly object[][] Cases =
        {
            new object[] { 1, 30f, 10, 0, false, false, Outcome.Won },
            new object[] { 1, 30f, 4, 0, true, true, Outcome.Won },
            new object[] { 1, 30f, 4, 0, true, false, Outcome.Undecided },
            new object[] { 1, 60f, 9, 0, true, true, Outcome.Lost },
            new object[] { 1, 60f, 10, 0, false, false, Outcome.Won },
            new object[] { 2, 90f, 9, 5, true, true, Outcome.Undecided },
            new object[] { 2, 90f, 10, 5, false, false, Outcome.Won },
            new object[] { 3, 10f, 0, 0, true, true, Outcome.Won },
            new object[] { 3, 10f, 99, 0, true, false, Outcome.Undecided },
            new object[] { 4, 10f, 0, 2, true, false, Outcome.Won },
            new object[] { 4, 10f, 0, 3, true, true, Outcome.Lost },
            new object[] { 4, 10f, 50, 0, false, true, Outcome.Undecided },
            new object[] { 0, 99f, 99, 99, true, true, Outcome.Undecided },
            new object[] { 5, 99f, 99, 0, true, true, Outcome.Undecided },
        };

        [TestCaseSource("Cases")]
        public void EachWinConditionDecidesByItsOwnCounts(int condition, float elapsed, int kills, int losses, bool areaCleared, bool areasDone,
            Outcome outcome)
        {
            Assert.AreEqual(outcome, StageWinCondition.Of(condition, Counts(elapsed, kills, losses, areaCleared, areasDone)));
        }
    }
}
