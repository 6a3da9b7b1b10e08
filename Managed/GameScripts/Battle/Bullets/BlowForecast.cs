// Whether a blow struck now would touch a target that stands still: the emitter row's first bullet
// is placed at the row's offset from the attacker, on the attacker's ground; a flying bullet has
// moved on at the row's start angle by its first scan (its scan delay past its launch delay, and
// the frame that runs the scan); there its hit area is tested against the target's body as the
// scan tests it. A hit area that flies on past a target, or beside its row, never touches it, so
// the attack tables' reach alone can promise a blow that never lands. A blow the tables do not
// describe is not judged: it is taken to land.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class BlowForecast
    {
        // The shortest frame the forecast allows for: the game's frames run a 60th of a second or longer.
        public const float ShortestFrame = 1f / 60f;
        const float DegreesToRadians = (float)(Math.PI / 180.0);

        public static bool Lands(ActorRegistry registry, int emitterId, int facing, Vector3 from, ActorObjectPojo_kx target,
            float frameTime)
        {
            EmitterPojo_kx emitter = registry != null ? registry.GetEmitterConfig(emitterId) : null;
            BulletPojo_kx bullet = emitter != null && emitter.count1 > 0 ? registry.GetBulletConfig(emitter.bulletId1) : null;
            if (bullet == null || registry.GetHitAreaTester().GetArea(bullet.hitAreaId) == null)
                return true;
            if (target == null || target.rootObject == null)
                return false;
            int dir = facing < 0 ? -1 : 1;
            // The scan's scale multiplies every length alike, so the test needs none.
            PlayerPojo_kx body = registry.GetActorRecord(target);
            float width = body != null ? body.bodyWidth : 0f, height = body != null ? body.bodyHeight : 0f;
            return registry.HitAreaTest(bullet.hitAreaId, dir, FirstScanPoint(emitter, bullet, dir, from, frameTime),
                target.rootObject.transform.PositionGetter(), width, height, 1f);
        }

        // Where the emitter's first bullet makes its first scan, fired from `from` toward dir (1 or -1).
        public static Vector3 FirstScanPoint(EmitterPojo_kx emitter, BulletPojo_kx bullet, int dir, Vector3 from, float frameTime)
        {
            Vector3 scanned = new Vector3(from.x + dir * emitter.offsetX, from.y, from.z);
            if (emitter.speed != 0f || bullet.acceleration != 0)
            {
                float t = Math.Max(0f, bullet.firstScanDelay - bullet.launchDelay) + frameTime;
                float travel = emitter.speed * t + bullet.acceleration * t * t / 2f;
                double angle = emitter.startAngle * DegreesToRadians;
                scanned.x += dir * travel * (float)Math.Cos(angle);
                scanned.y += travel * (float)Math.Sin(angle);
            }
            return scanned;
        }
    }
}
