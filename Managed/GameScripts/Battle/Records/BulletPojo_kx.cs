// One bullet kind, a row of the bullet table: its hit-effect groups, its flight and end
// effects, hit scanning and timing.
namespace GameScripts.Battle
{
    public class BulletPojo_kx : HitEffectRecord
    {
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
    }
}
