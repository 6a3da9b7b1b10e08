// The battle's scoring and revive settings, one instance (Singleton<BattleRules>): the reference
// times of the score in seconds, the star thresholds of the three win-condition families, and the
// revive price unit and limit handed to the revive dialog.
namespace GameScripts.Battle
{
    public class BattleRules
    {
        // Win conditions 1 and 3.
        public int refTimeA = 180;
        // Win condition 2.
        public int refTimeB = 120;
        public int starTopA = 600, starLowA = 300;
        public int starTopB = 500, starLowB = 250;
        public int starTopC = 900, starLowC = 500;
        public int revivePriceUnit = 1;
        public int reviveLimit = 3;
        // Seconds a revived actor blinks and refuses locally computed hits.
        public int reviveProtectionSeconds = 3;
    }
}
