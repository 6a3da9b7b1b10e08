// One auto-skill rule, a row of the auto-skill rule table: id is the skill the rule uses; each of
// the seven conditions is unset at -1 or below.
namespace GameScripts.Battle
{
    public class AutoSkillRule : PojoBase
    {
        public int minCounter;
        public int maxRatioPercent;
        public int opponentRange;
        public int minPoints;
        public int minKills;
        public int minAllies;
        public int gaugeBelowPercent;
    }
}
