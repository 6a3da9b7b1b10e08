// The score of a battle and its star rating, from the battle's figures and the scoring rules: the
// formula follows the win condition's family, and each family has its own star thresholds.
namespace GameScripts.Battle
{
    public static class BattleScore
    {
        // The scene whose battles always score the same.
        public const int ScoredSceneId = 1000;
        public const float ScoredSceneScore = 900f;
        public const float LowestScore = 100f;
        // The kill-target family loses at most this many hundreds for missing kills.
        public const int MostMissingKills = 10;

        // Past the reference time the battle time counts as the reference time; a score of 0 or
        // below is the lowest score.
        public static float Compute(BattleRules rules, int sceneId, int winCondition, float elapsedTime, int maxCombo,
            int hitsTaken, int killCount, int killTarget)
        {
            if (sceneId == ScoredSceneId)
                return ScoredSceneScore;
            double score;
            if (winCondition == 1 || winCondition == 3)
            {
                float t = rules.refTimeA, elapsed = System.Math.Min(elapsedTime, t);
                double a = 2.0 * maxCombo, b = 2.0 * hitsTaken;
                score = System.Math.Floor((t - elapsed) * 3.0 + a * 0.75 + 5.0 * killCount - System.Math.Min(a, b));
            }
            else if (winCondition == 2)
            {
                float t = rules.refTimeB, elapsed = System.Math.Min(elapsedTime, t);
                score = (t - elapsed) * 5.0 + maxCombo * 1.0 + 4.0 * killCount - (2.0 * hitsTaken) * 2.0;
            }
            else
                score = 1000 - 100 * System.Math.Min(killTarget - killCount, MostMissingKills);
            return score <= 0 ? LowestScore : (float)score;
        }

        // 3 stars from the family's top threshold on, 1 below its low one, else 2.
        public static int Stars(BattleRules rules, int winCondition, float score)
        {
            int top, low;
            if (winCondition == 1 || winCondition == 3)
            {
                top = rules.starTopA;
                low = rules.starLowA;
            }
            else if (winCondition == 2)
            {
                top = rules.starTopB;
                low = rules.starLowB;
            }
            else
            {
                top = rules.starTopC;
                low = rules.starLowC;
            }
            if (score >= (float)top)
                return 3;
            return score < (float)low ? 1 : 2;
        }
    }
}
