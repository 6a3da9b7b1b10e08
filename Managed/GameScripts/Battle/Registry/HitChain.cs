// The local player's hit chain and the hits he takes: the chain grows with each blow he lands and
// keeps its longest run; it breaks when he lands no blow for ComboBreakMs (server milliseconds).
// The registry owns one (ActorRegistry.hitChain) and shows the chain.
namespace GameScripts.Battle
{
    public class HitChain
    {
        public const long ComboBreakMs = 3000;

        public int comboCount;
        public int maxCombo;
        public int hitsTaken;
        public long lastComboTimeMs;

        public void AddHit(long nowMs)
        {
            comboCount += 1;
            maxCombo = System.Math.Max(maxCombo, comboCount);
            lastComboTimeMs = nowMs;
        }

        // Whether a running chain's last blow is older than the break time.
        public bool IsStale(long nowMs) { return comboCount > 0 && nowMs - lastComboTimeMs > ComboBreakMs; }
    }
}
