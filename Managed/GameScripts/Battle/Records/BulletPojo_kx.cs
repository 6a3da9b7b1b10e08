// One bullet kind, a row of the bullet table: its three hit-effect entries (the columns interleave
// them; entries are formed by name), its flight and end effects, hit scanning and timing.
namespace GameScripts.Battle
{
    public class BulletPojo_kx : PojoBase
    {
        public int effect2Value3;
        public int effect1Value1;
        public int effect3Value1;
        public int effect3Value3;
        public int effect3Value2;
        public int effect1Value3;
        public int effect1Kind;
        public int effect1Value2;
        public int effect3Kind;
        public int effect2Kind;
        public int effect2Value1;
        public int effect2Value2;
        public int extraValue;
        public string flightClipName;
        public int hitReaction;
        public int followUpEmitterId;
        public int flightEffectId;
        public int hitFlagValue;
        public int acceleration;
        public int hitPasses;
        public int hitMode;
        public int endAfterPasses;
        public int targetMode;
        public int hitAreaId;
        public int endEffectId;
        public int hitReactionParam;
        public float lifetime;
        public float launchDelay;
        public float scanInterval;
        public float firstScanDelay;

        // The bullet's hit-effect entries 1 to 3, each carrying the burst's chain value.
        public HitEffectEntry[] HitEffects(int chainValue)
        {
            return new[]
            {
                new HitEffectEntry(effect1Kind, effect1Value1, effect1Value2, effect1Value3, chainValue, 0),
                new HitEffectEntry(effect2Kind, effect2Value1, effect2Value2, effect2Value3, chainValue, 0),
                new HitEffectEntry(effect3Kind, effect3Value1, effect3Value2, effect3Value3, chainValue, 0),
            };
        }
    }
}
