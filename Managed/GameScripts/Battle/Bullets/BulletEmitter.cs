// Fires one row of the emitter table: two bursts of bullets of one bullet row each, fanned out in
// angle and depth, every bullet taken from the registry's pool and launched. A plain object kept by
// the actor components, the area effects and the bullets' follow-up bursts.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BulletEmitter
    {
        // A forced angle outside this window leaves the emitter's start angle.
        public const float ForcedAngleLimit = 90f;
        public const float NoForcedAngle = -500f;
        public const float SecondBurstDepth = 20f;
        public const float DepthStep = 5f;

        public PlayerPojo_kx caster;
        public ActorRegistry registry;
        public BulletPojo_kx bulletRow1;
        public BulletPojo_kx bulletRow2;
        public EmitterPojo_kx emitterRow;
        public float forcedAngle = NoForcedAngle;

        public PlayerPojo_kx GetCaster() { return caster; }
        public void SetCaster(PlayerPojo_kx value) { caster = value; }

        // Takes the registry of the scene while the kept one is missing or destroyed.
        public void FindRegistry()
        {
            if (registry != null)
                return;
            GameObject holder = GameObject.Find(ActorComponent.RegistryObjectName);
            registry = holder != null ? holder.GetComponent<ActorRegistry>() : null;
        }

        public EmitterPojo_kx GetEmitterConfig(int id)
        {
            if (emitterRow != null && emitterRow.id == id)
                return emitterRow;
            return registry != null ? registry.GetEmitterConfig(id) : null;
        }

        public BulletPojo_kx GetBulletConfig1(int id) { return CachedBullet(ref bulletRow1, id); }
        public BulletPojo_kx GetBulletConfig2(int id) { return CachedBullet(ref bulletRow2, id); }

        BulletPojo_kx CachedBullet(ref BulletPojo_kx cached, int id)
        {
            if (cached != null && cached.id == id)
                return cached;
            cached = registry != null ? registry.GetBulletConfig(id) : null;
            return cached;
        }

        public void ClearReferences()
        {
            registry = null;
            bulletRow1 = null;
            emitterRow = null;
            bulletRow2 = null;
        }

        // Finds the registry itself, so a caller that never ran FindRegistry fires as well.
        public void Fire(long casterId, int side, int attackKind, PlayerPojo_kx caster, int facing, int emitterId, float angle,
            float x, float y, float groundY, int chainValue, float damageRatio, float damageBonus, float hitParam,
            bool hitEnabled, Component hitNotifyComponent, ActorObjectPojo_kx givenTarget)
        {
            if (emitterId <= 0)
                return;
            FindRegistry();
            emitterRow = GetEmitterConfig(emitterId);
            if (emitterRow == null)
                return;
            forcedAngle = angle;
            bulletRow1 = GetBulletConfig1(emitterRow.bulletId1);
            this.caster = caster;
            SpawnBurst(casterId, bulletRow1, groundY, emitterRow.count1, side, attackKind, facing, x, y, chainValue,
                damageRatio, damageBonus, hitParam, hitEnabled, hitNotifyComponent, givenTarget);
            bulletRow2 = GetBulletConfig2(emitterRow.bulletId2);
            SpawnBurst(casterId, bulletRow2, groundY + SecondBurstDepth, emitterRow.count2, side, attackKind, facing, x, y,
                chainValue, damageRatio, damageBonus, hitParam, hitEnabled, hitNotifyComponent, givenTarget);
        }

        // The angle a burst starts from: the forced one inside -90..90, else the row's.
        public float StartAngle()
        {
            if (forcedAngle >= -ForcedAngleLimit && forcedAngle <= ForcedAngleLimit)
                return forcedAngle;
            return emitterRow.startAngle;
        }

        public void SpawnBurst(long casterId, BulletPojo_kx row, float depth, int count, int side, int attackKind, int facing,
            float x, float y, int chainValue, float damageRatio, float damageBonus, float hitParam, bool hitEnabled,
            Component hitNotifyComponent, ActorObjectPojo_kx givenTarget)
        {
            if (row == null)
                return;
            float launchX = x + facing * emitterRow.offsetX;
            float launchY = y + emitterRow.offsetY;
            float angle = StartAngle();
            HitEffectEntry[] effects = row.HitEffects(chainValue);
            // The cached row is shared by every emitter: the clip name of its flight effect stays here.
            string clip = row.FlightClip(id => registry != null ? registry.GetEffectConfig(id) : null);
            float depthStep = emitterRow.angleStep < 0f ? DepthStep : -DepthStep;
            for (int i = 0; i < count; i++)
            {
                BulletMgr_kx bullet = registry != null ? registry.AcquireBulletManager(clip) : null;
                if (bullet != null)
                    bullet.Launch(row.hitMode, casterId, side, attackKind, caster, chainValue, facing, launchX, launchY,
                        depth + depthStep * i, hitEnabled, damageRatio, damageBonus, row.flightEffectId, emitterRow.speed, angle,
                        row.lifetime, row.firstScanDelay, row.hitPasses, row.scanInterval, row.hitAreaId, row.endAfterPasses,
                        row.endEffectId, row.hitReactionParam, hitParam, row.hitReaction, row.followUpEmitterId,
                        row.hitFlagValue == 0, givenTarget, row.targetMode, row.launchDelay, row.acceleration,
                        effects[0], effects[1], effects[2], hitNotifyComponent);
                angle -= emitterRow.angleStep;
            }
        }
    }
}
