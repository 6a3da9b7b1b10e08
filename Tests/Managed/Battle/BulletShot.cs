// A bullet launch for the tests: every launch value with a plain default (a still bullet of side 2
// at (100, 300) with a one-second lifetime, scanning at once, one pass), changed by the test, and
// the scripted draws that the bullets' rolls take in order.
using System;
using System.Collections.Generic;
using GameScripts.Battle;

namespace BattleTests
{
    public class BulletShot
    {
        public int hitMode, side = 2, attackKind = 1, chainValue, facing = 1, flightEffectId, hitPasses = 1, hitAreaId = 1;
        public int endAfterPasses = 1, endEffectId, hitReactionParam, hitReaction, followUpEmitterId, targetMode, acceleration;
        public long casterId;
        public PlayerPojo_kx caster = new PlayerPojo_kx();
        public float x = 100f, y = 300f, depth = 300f, damageRatio = 50f, damageBonus, speed, angle, lifetime = 1f;
        public float firstScanDelay, scanInterval = 0.1f, hitParam, launchDelay;
        public bool hitEnabled = true, hitFlag;
        public ActorObjectPojo_kx givenTarget;
        public HitEffectEntry[] effects = { new HitEffectEntry(), new HitEffectEntry(), new HitEffectEntry() };

        public BulletMgr_kx Launch(ActorRegistry registry)
        {
            BulletMgr_kx bullet = registry.AcquireBulletManager(null);
            bullet.Launch(hitMode, casterId, side, attackKind, caster, chainValue, facing, x, y, depth, hitEnabled, damageRatio,
                damageBonus, flightEffectId, speed, angle, lifetime, firstScanDelay, hitPasses, scanInterval, hitAreaId,
                endAfterPasses, endEffectId, hitReactionParam, hitParam, hitReaction, followUpEmitterId, hitFlag, givenTarget,
                targetMode, launchDelay, acceleration, effects[0], effects[1], effects[2], null);
            return bullet;
        }

        // The draws in the order given (each checked against its range); an empty script fails.
        public static void Script(params int[] draws)
        {
            var queue = new Queue<int>(draws);
            ActorRandom.Install((min, max) =>
            {
                if (queue.Count == 0)
                    throw new InvalidOperationException("no scripted draw left for [" + min + ", " + max + ")");
                int value = queue.Dequeue();
                if (value < min || value >= max)
                    throw new InvalidOperationException(value + " is outside [" + min + ", " + max + ")");
                return value;
            });
        }
    }
}
