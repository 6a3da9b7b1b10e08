// The bullet's flight: the frame step on the server clock, the target it picks at launch, homing
// re-aims, the move with its overshoot clamp, the map-area tests and the scale by depth.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class BulletMgr_kx
    {
        // Homing re-aims only after more than this since the last aim.
        public const long ReaimIntervalMs = 160;
        public const float AreaMargin = 100f;
        public const float DepthScaleRange = 0.1f;

        public void Update() { Step(); }

        // Once a step has finished the bullet, the rest of that step does nothing: no second scan,
        // no second end effect or follow-up burst.
        public void Step()
        {
            if (!GetActive())
                return;
            finishedThisStep = false;
            long now = Now();
            long elapsed = now - launchTimeMs;
            if (elapsed > lifetimeMs)
            {
                Finish();
                return;
            }
            if (elapsed < launchDelayMs)
                return;
            if (moving)
            {
                float t = (now - launchTimeMs - launchDelayMs) / 1000f;
                float speed = initialSpeed + t * acceleration;
                float dt = Time.deltaTime;
                Reaim(targetMode, homingTarget);
                MoveBy(direction.x * speed * dt, direction.y * speed * dt);
            }
            if (hitEnabled && now - launchTimeMs >= hitStartDelayMs && now - lastScanMs >= hitIntervalMs && hitPassesLeft > 0)
            {
                ScanHits();
                if (finishedThisStep)
                    return;
            }
            if (IsOutsideX() || IsOutsideY())
            {
                Finish();
                return;
            }
            UpdateDepthScale();
        }

        // Mode 2: a random opponent, any of them; mode 3: the given target; others none.
        public ActorObjectPojo_kx PickTarget(int mode, int bulletSide, ActorObjectPojo_kx given)
        {
            if (mode == 3)
                return given;
            if (mode != 2)
                return null;
            EnsureRegistry();
            Dictionary<long, ActorObjectPojo_kx> opponents = actorRegistry == null ? null
                : bulletSide == 2 ? actorRegistry.scene.monsterActors : bulletSide == 1 ? actorRegistry.scene.playerActors : null;
            if (opponents == null || opponents.Count == 0)
                return null;
            int index = ActorRandom.Range(0, opponents.Count);
            foreach (ActorObjectPojo_kx actor in opponents.Values)
                if (index-- == 0)
                    return actor;
            return null;
        }

        // A bullet that neither moves nor accelerates keeps the direction of its last flight.
        public void SetDirectionFromAngle(int mode, float angle, int bulletFacing)
        {
            if (!(initialSpeed > 0f || acceleration != 0))
                return;
            double a = angle * DegreesToRadians;
            direction = new Vector2(bulletFacing * (float)Math.Cos(a), (float)Math.Sin(a));
        }

        public void Reaim(int mode, ActorObjectPojo_kx target)
        {
            if ((mode != 2 && mode != 3) || target == null || !homingEnabled)
                return;
            long now = Now();
            long since = now - lastAimMs;
            if (since <= ReaimIntervalMs)
                return;
            if (IsTargetValid(target))
            {
                Vector3 at = target.rootObject.transform.PositionGetter();
                float dx = at.x - groundPoint.x, dy = at.y - groundPoint.y;
                float d = (float)Math.Sqrt(dx * dx + dy * dy);
                if (d != 0f)
                    direction = new Vector2(dx / d, dy / d);
            }
            ApplyFacing(direction.x >= 0f ? 1 : -1);
            lastAimMs = now;
        }

        // A target that lies down (action state 7 or 8) ends the homing.
        public bool IsTargetValid(ActorObjectPojo_kx target)
        {
            if (target == null || target.rootObject == null)
                return false;
            EnsureRegistry();
            if (actorRegistry != null && actorRegistry.BarsHoming(target))
                return false;
            if (target.behaviour == null)
                return true;
            int state = target.behaviour.actionState;
            if (state == 8 || state == 7)
            {
                homingEnabled = false;
                return false;
            }
            return true;
        }

        // The bullet keeps its z: a step in depth would walk it out of the camera's range.
        public Vector3 MoveBy(float dx, float dy)
        {
            if (clampToArea)
            {
                if (IsOutsideX())
                    dx = 0f;
                if (IsOutsideY())
                    dy = 0f;
            }
            if ((targetMode == 2 || targetMode == 3) && homingTarget != null && homingEnabled && IsTargetValid(homingTarget))
            {
                Vector3 at = homingTarget.rootObject.transform.PositionGetter();
                if ((dx >= 0f && at.x < groundPoint.x + dx) || (dx < 0f && at.x > groundPoint.x + dx))
                    dx = at.x - groundPoint.x;
                if ((dy >= 0f && at.y < groundPoint.y + dy) || (dy < 0f && at.y > groundPoint.y + dy))
                    dy = at.y - groundPoint.y;
            }
            Transform place = TransformGetter();
            place.TranslateBy(dx, dy, 0f);
            UpdateSortDepth();
            groundPoint.x += dx;
            groundPoint.y += dy;
            return place.PositionGetter();
        }

        public bool IsOutsideX()
        {
            if (!clampToArea || mapArea == null)
                return false;
            float x = TransformGetter().PositionGetter().x;
            return x - AreaMargin > mapArea.right || x + AreaMargin < mapArea.left;
        }

        // The margin lies outside the area on both edges.
        public bool IsOutsideY()
        {
            if (!clampToArea || mapArea == null)
                return false;
            float y = TransformGetter().PositionGetter().y;
            return y - AreaMargin > mapArea.top || y + AreaMargin < mapArea.bottom;
        }

        // Smaller towards the top of the map (the renderer's uniform scale, so the facing's flip
        // stays); a map without height leaves the scale alone.
        public void UpdateDepthScale()
        {
            if (mapArea == null || GetSpriteRenderer() == null)
                return;
            float height = GetAreaHeight();
            if (height == 0f)
                return;
            float y = TransformGetter().PositionGetter().y;
            float scale = baseScale - DepthScaleRange * ((y - mapArea.bottom) / height);
            spriteRenderer.uniformScale = scale;
        }

        public float GetAreaHeight()
        {
            if (areaHeight == 500f && mapArea != null)
                areaHeight = mapArea.top - mapArea.bottom;
            return areaHeight;
        }
    }
}
