using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BattleScoreTests
    {
        // Rules of their own, so the reference times and thresholds the score reads are the test's.
        static BattleRules Rules()
        {
            return new BattleRules { refTimeA = 100, refTimeB = 60, starTopA = 300, starLowA = 200, starTopB = 250, starLowB = 150, starTopC = 800, starLowC = 600 };
        }

        // (scene id, win condition, seconds, best chain, hits taken, kills, kill target, score, stars)
        static readonly object[][] Cases =
        {
            new object[] { BattleScore.ScoredSceneId, 2, 999f, 0, 50, 0, 0, 900f, 3 },
            // (100 - 40) * 3 + 20 * 0.75 + 5 * 6 - min(20, 8) = 217
            new object[] { 0, 1, 40f, 10, 4, 6, 0, 217f, 2 },
            // the chain's bonus is floored: 0 + 1.5 + 0 - 0
            new object[] { 0, 3, 100f, 1, 0, 0, 0, 1f, 1 },
            new object[] { 0, 3, 10f, 40, 0, 3, 0, 345f, 3 },
            // past the reference time only the other figures count; nothing left is the lowest score
            new object[] { 0, 1, 500f, 0, 0, 0, 0, 100f, 1 },
            // (60 - 10) * 5 + 3 + 4 * 2 - 2 * 2 * 2 = 253
            new object[] { 0, 2, 10f, 3, 2, 2, 0, 253f, 3 },
            new object[] { 0, 2, 59.5f, 0, 0, 0, 0, 2.5f, 1 },
            new object[] { 0, 2, 20f, 0, 100, 0, 0, 100f, 1 },
            new object[] { 0, 4, 0f, 0, 0, 8, 10, 800f, 3 },
            new object[] { 0, 5, 0f, 0, 0, 3, 10, 300f, 1 },
            // at most ten hundreds are lost for missing kills
            new object[] { 0, 0, 0f, 0, 0, 0, 40, 100f, 1 },
            new object[] { 0, 4, 0f, 0, 0, 17, 10, 1700f, 3 },
        };

        [TestCaseSource("Cases")]
        public void TheScoreAndStarsFollowTheWinConditionsFamily(int sceneId, int condition, float seconds, int chain, int hits,
            int kills, int target, float score, int stars)
        {
            BattleRules rules = Rules();
            float computed = BattleScore.Compute(rules, sceneId, condition, seconds, chain, hits, kills, target);
            Assert.AreEqual(score, computed);
            Assert.AreEqual(stars, BattleScore.Stars(rules, condition, computed));
        }

        // A score on a family's top threshold has three stars, on its low one two, just below it one.
        [TestCase(1, 300f, 200f)]
        [TestCase(3, 300f, 200f)]
        [TestCase(2, 250f, 150f)]
        [TestCase(4, 800f, 600f)]
        [TestCase(0, 800f, 600f)]
        public void TheThresholdsBelongToTheFamily(int condition, float top, float low)
        {
            BattleRules rules = Rules();
            Assert.AreEqual(3, BattleScore.Stars(rules, condition, top));
            Assert.AreEqual(2, BattleScore.Stars(rules, condition, top - 0.5f));
            Assert.AreEqual(2, BattleScore.Stars(rules, condition, low));
            Assert.AreEqual(1, BattleScore.Stars(rules, condition, low - 0.5f));
        }
    }
}
