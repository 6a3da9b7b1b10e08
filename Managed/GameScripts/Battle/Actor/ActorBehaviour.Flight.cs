// Launches and falls: a launch rises over half its time and distance to its apex, then falls over
// the other half (taken from launchParams) under a constant acceleration, and lands.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public void StartLaunch(string clip, bool clamp, int duration, int distance, int height, int sign, bool flip, Vector3 target)
        {
            launchParams.clip = clip;
            launchParams.clamp = clamp;
            launchParams.duration = duration;
            launchParams.distance = distance;
            launchParams.height = height;
            launchParams.facingSign = sign;
            launchParams.flip = flip;
            launchParams.target = target;
            launchOrigin = TransformGetter().PositionGetter();
            Launch(clamp, duration / 2, distance / 2, height, sign, flip, target);
        }

        // The rise (move kind 2): it lands on the given target, else at (x + distance x sign, y + height).
        public void Launch(bool clamp, int duration, int distance, int height, int sign, bool flip, Vector3 target)
        {
            moving = false;
            animationEnded = false;
            if (duration <= 0)
                return;
            float T = duration / 1000f;
            BeginFlight(sign, flip);
            Vector3 p = TransformGetter().PositionGetter();
            moveTarget = IsNoTarget(target) ? new Vector3(p.x + distance * sign, p.y + height, p.z) : target;
            if (clamp)
                moveTarget = ClampPoint(moveTarget);
            moveDirX = 0f;
            moveDirY = 0f;
            gravity = -10f;
            launchApexY = p.y + height;
            if (distance > 0)
                moveDirX = sign * (distance / T + 5f);
            if (height > 0)
            {
                gravity = -2f * height / (T * T);
                moveDirY = -gravity * T;
            }
            moving = moveDirX != 0f && moveDirY != 0f;
            moveKind = 2;
            moveElapsed = 0f;
            InstallMotionHook();
        }

        // The fall (move kind 3): it lands on the given target, else at x + distance x sign on the
        // ground the launch began from.
        public void Fall(string clip, bool clamp, int duration, int distance, int height, int sign, bool flip, Vector3 target)
        {
            moving = false;
            animationEnded = false;
            if (duration < 1)
                return;
            float T = duration / 1000f;
            BeginFlight(sign, flip);
            Vector3 p = TransformGetter().PositionGetter();
            moveTarget = IsNoTarget(target) ? new Vector3(p.x + distance * sign, launchOrigin.y, p.z) : target;
            if (clamp)
                moveTarget = ClampPoint(moveTarget);
            moveDirX = 0f;
            moveDirY = 0f;
            gravity = 10f;
            if (distance > 0)
                moveDirX = sign * (distance / T + 5f);
            if (height > 0)
                gravity = -2f * height / (T * T);
            moving = !(moveDirX == 0f && moveDirY == 0f && gravity == 0f);
            moveKind = 3;
            moveElapsed = 0f;
            if (clip != currentAnimation)
            {
                RemoveMotionHook();
                InstallMotionHook();
            }
        }

        void BeginFlight(int sign, bool flip)
        {
            ShowRenderer();
            airMoveX = true;
            airMoveY = true;
            gravity = 0f;
            if (flip)
                Face(-sign, 1f);
            moveTarget = NoTarget;
        }

        public void StepBallistic(out float dx, out float dy, float dt)
        {
            ballisticSteps++;
            moveElapsed += dt;
            dx = 0f;
            dy = 0f;
            if (airMoveX)
                dx = moveDirX * dt;
            if (airMoveY)
            {
                moveDirY += gravity * dt;
                dy = moveDirY * dt;
            }
            dx = LimitStepX(dx);
            dy = LimitStepY(dy);
            if (dy == 0f)
            {
                if (moveKind == 2)
                {
                    // The same clip plays on: a clip that ended during the rise stays ended, so the
                    // landing finishes the state.
                    bool ended = animationEnded;
                    LaunchParams p = launchParams;
                    Fall(p.clip, p.clamp, p.duration / 2, p.distance / 2, p.height, p.facingSign, p.flip, p.target);
                    animationEnded = ended;
                }
                else
                    Land();
            }
            else if (moveKind == 3 && IsAnimationPaused() && TransformGetter().PositionGetter().y - 10f < moveTarget.y)
            {
                ResumeAnimation();
                Land();
                pauseAllowed = false;
            }
        }

        public float LimitStepX(float dx)
        {
            if (IsNoTarget(moveTarget))
                return dx;
            float x = TransformGetter().PositionGetter().x;
            if ((moveDirX > 0f && moveTarget.x < x + dx) || (moveDirX < 0f && x + dx < moveTarget.x))
            {
                dx = moveTarget.x - x;
                airMoveX = false;
            }
            return dx;
        }

        // Rising, the step stops at the target's height and at the apex; falling, at the target's
        // height and at the map's bottom.
        public float LimitStepY(float dy)
        {
            float y = TransformGetter().PositionGetter().y;
            bool hasTarget = !IsNoTarget(moveTarget);
            if (moveKind == 2)
            {
                if (dy > 0f)
                {
                    if (hasTarget && moveTarget.y < y + dy)
                    {
                        dy = moveTarget.y - y;
                        airMoveY = false;
                    }
                }
                else
                {
                    dy = 0f;
                    airMoveY = false;
                }
                return dy;
            }
            if (hasTarget && y + dy < moveTarget.y)
            {
                dy = moveTarget.y - y;
                airMoveY = false;
            }
            if (mapBounds != null && y + dy < mapBounds.bottom)
            {
                dy = 0f;
                airMoveY = false;
                // The landing that follows puts the actor on the bottom, not below it.
                if (hasTarget)
                    moveTarget.y = mapBounds.bottom;
            }
            return dy;
        }

        // Whichever comes last, the clip's end or the landing, finishes the launched state.
        public void Land()
        {
            pauseAllowed = false;
            if (!IsNoTarget(moveTarget))
                PlaceAt(moveTarget);
            moving = false;
            if (destroyOnArrival)
                Destroy(GameObjectGetter(), 0f);
            moveTarget = NoTarget;
            if (IsAnimationPaused())
                ResumeAnimation();
            if (animationEnded)
            {
                if (actionState == 8)
                    OnLaunchAnimationEnd();
                else
                    OnHurtEnd();
            }
            moveKind = 0;
        }
    }
}
