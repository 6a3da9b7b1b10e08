// One bullet kind, a row of the bullet table: its hit-effect groups, its flight and end
// effects, hit scanning and timing.
using System;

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

        // The clip a burst plays in flight: the row's own, or when it has none the name of its
        // flight effect (the empty text without one). The row itself is left as it is, since
        // cached rows are shared by every emitter.
        public string FlightClip(Func<int, EffectPojo_kx> effects)
        {
            if (!string.IsNullOrEmpty(flightClipName) || flightEffectId <= 0)
                return flightClipName ?? "";
            EffectPojo_kx effect = effects(flightEffectId);
            return effect != null && effect.name != null ? effect.name : "";
        }
    }
}
