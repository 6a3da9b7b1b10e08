// What the fight keeps between the actors' combat events: the hold on the actors, the revival's
// bonus and flags, the featured kill and the deaths seen. The registry owns one
// (ActorRegistry.combatState).
namespace GameScripts.Battle
{
    public class CombatState
    {
        // 4 holds the actors: hits neither push nor fling them and special effects do not pass.
        public int holdState;
        // Basis points per revival; the revival event passes reliveSetting.
        public int reviveBonus;
        public int reliveSetting;
        public bool reviveReady = true;
        public bool featuredKill;
        public int featuredKillConfigId;
        public int deathsSeen;

        public void SetFeaturedKill(int configId)
        {
            featuredKill = true;
            featuredKillConfigId = configId;
        }
    }
}
