// Facing and straight moves: walks, pushes, scripted moves and poses, steered actions and action
// slides. Every step goes through MoveBy, which applies the limits (ActorBehaviour.Limits.cs).
using System;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public const string SteeringStoppedText = "Steering stopped";

        // A direction both moves and turns the actor; (0, 0) only re-applies the current flip.
        public void Face(float x, float y)
        {
            if (x != 0f || y != 0f)
            {
                moveDirX = x;
                moveDirY = y;
            }
            if (spriteRenderer == null)
                spriteRenderer = GetComponent<SpriteRenderer>();
            if (moveDirX > 0f)
            {
                facingSign = 1;
                if (spriteRenderer != null)
                    spriteRenderer.scale = rightScale;
            }
            else if (moveDirX < 0f)
            {
                facingSign = -1;
                if (spriteRenderer != null)
                    spriteRenderer.scale = leftScale;
            }
            if (animPlayer != null && spriteRenderer != null)
                animPlayer.SetEffectScale(spriteRenderer.scale.x, spriteRenderer.scale.y);
        }

        public bool MoveTo(string clip, float speed, Vector3 fallback, Vector3 target, Action end)
        {
            ResetActionFlags();
            RemoveMotionHook();
            moveSpeed = speed;
            gravity = 0f;
            float dirX = fallback.x, dirY = fallback.y;
            busy = false;
            ClearCommands();
            SetMoveTarget(target);
            if (!IsNoTarget(target))
            {
                if (clampToMap)
                    moveTarget = ClampPoint(target);
                DirectionTo(moveTarget, out dirX, out dirY);
                busy = true;
            }
            Face(dirX, dirY);
            PlayAnimation(clip, null, end);
            currentAnimation = clip;
            actionState = 2;
            moveKind = 1;
            moving = true;
            return true;
        }

        // The unit vector from the actor to the point in x and y; (0, 0) when it stands on it.
        void DirectionTo(Vector3 point, out float x, out float y)
        {
            Vector3 p = TransformGetter().PositionGetter();
            float dx = point.x - p.x, dy = point.y - p.y;
            float distance = (float)Math.Sqrt(dx * dx + dy * dy);
            x = distance > 0f ? dx / distance : 0f;
            y = distance > 0f ? dy / distance : 0f;
        }

        public void StepLinear(out float dx, out float dy, float dt)
        {
            dx = moveDirX * moveSpeed * dt;
            dy = moveDirY * moveSpeed * dt;
            float dx0 = dx, dy0 = dy;
            if (IsNoTarget(moveTarget))
                return;
            Vector3 p = TransformGetter().PositionGetter();
            dx = StopAtTarget(dx, dx0, p.x, moveTarget.x);
            dy = StopAtTarget(dy, dy0, p.y, moveTarget.y);
            float rx = -1f, ry = -1f;
            if (clampToMap)
            {
                rx = ClampStepX(dx);
                ry = ClampStepY(dy);
            }
            if ((dx == 0f && dy == 0f) || (rx == 0f && ry == 0f))
                Arrive();
        }

        // A step that would pass the target ends on it; one that would turn back becomes 0.
        static float StopAtTarget(float d, float d0, float position, float target)
        {
            if ((d > 0f && target < position + d) || (d < 0f && target >= position + d))
            {
                d = target - position;
                if ((d0 >= 0f && d < 0f) || (d0 <= 0f && d > 0f))
                    d = 0f;
            }
            return d;
        }

        void Arrive()
        {
            moveTarget = NoTarget;
            moving = false;
            if (destroyOnArrival)
                Destroy(GameObjectGetter(), 0f);
            if (actionState == 9)
                OnScriptedMoveEnd();
            else if (actionState == 2 || actionState == 3)
            {
                busy = false;
                if (HasQueuedCommand())
                    RunNextCommand();
                else
                    ReturnToIdle();
            }
            else if (actionState == 12)
                OnHurtEnd();
        }

        void ReturnToIdle()
        {
            actionState = 1;
            currentAnimation = "";
            PlayAnimation(idleAnimation, null, null);
            RefreshFacing();
        }

        // A push: along the given target when there is one, else along the facing it sets.
        public void KnockBack(bool clamp, bool faceBySign, float speed, int sign, Vector3 target)
        {
            ShowRenderer();
            gravity = 0f;
            moveDirX = 0f;
            moveDirY = 0f;
            moveTarget = NoTarget;
            if (faceBySign)
                Face(actionState == 4 ? sign : -sign, 0f);
            else
                Face(GetFacing().x, 0f);
            if (!IsNoTarget(target))
            {
                moveTarget = clamp ? ClampPoint(target) : target;
                DirectionTo(moveTarget, out moveDirX, out moveDirY);
            }
            moveSpeed = speed;
            moving = speed != 0f;
            moveElapsed = 0f;
            moveKind = 1;
            RemoveMotionHook();
            InstallMotionHook();
        }

        // The move goes along the face vector; with speed 0 the actor is put at the target at once.
        public void MoveScripted(string clip, Vector3 face, float speed, Vector3 target, Action done)
        {
            BeginScripted(speed);
            if (!IsNoTarget(target))
            {
                moveTarget = ClampPoint(target);
                busy = true;
            }
            FaceScripted(face.x, face.y);
            moveKind = 1;
            moving = false;
            if (speed > 0f)
                moving = true;
            else if (!IsNoTarget(moveTarget))
                PlaceAt(moveTarget);
            onActionDone = done;
            PlayAnimation(clip, null, OnScriptedMoveEnd);
            currentAnimation = clip;
            actionState = 9;
            RefreshSortingOrder();
        }

        public void PoseScripted(string clip, float x, float y)
        {
            BeginScripted(0f);
            FaceScripted(x, y);
            moveKind = 0;
            moving = false;
            PlayAnimation(clip, null, null);
            currentAnimation = clip;
            actionState = 9;
            RefreshSortingOrder();
        }

        void BeginScripted(float speed)
        {
            ResetActionFlags();
            ShowRenderer();
            gravity = 0f;
            busy = true;
            ClearCommands();
            moveSpeed = speed;
            moveTarget = NoTarget;
            busy = false;
            ClearCommands();
        }

        void FaceScripted(float x, float y)
        {
            Face(x, y);
            SignFrom(x);
        }

        void SignFrom(float x)
        {
            if (x > 0f)
                facingSign = 1;
            else if (x < 0f)
                facingSign = -1;
        }

        // x and y of the point; z stays.
        void PlaceAt(Vector3 point)
        {
            Transform t = TransformGetter();
            Vector3 p = t.PositionGetter();
            p.x = point.x;
            p.y = point.y;
            t.PositionSetter(p);
        }

        bool InSteerableAction() { return actionState == 5 && steerable; }

        // Outside a steerable action the queued command runs, or the actor returns to idle.
        void LeaveSteering()
        {
            if (HasQueuedCommand())
                RunNextCommand();
            else
                ReturnToIdle();
        }

        public void SteerMove(float speed, Vector3 direction, Vector3 target)
        {
            if (!InSteerableAction())
            {
                LeaveSteering();
                return;
            }
            ShowRenderer();
            moveSpeed = speed;
            gravity = 0f;
            moveTarget = NoTarget;
            float dirX = direction.x, dirY = direction.y;
            if (!IsNoTarget(target))
            {
                moveTarget = ClampPoint(target);
                DirectionTo(moveTarget, out dirX, out dirY);
                busy = true;
            }
            else if (HasQueuedCommand())
            {
                busy = false;
                RunNextCommand();
            }
            Face(dirX, dirY);
            SignFrom(dirX);
            moving = true;
        }

        public void StopSteering(Vector3 direction)
        {
            ShowRenderer();
            gravity = 0f;
            if (!InSteerableAction())
            {
                LeaveSteering();
                return;
            }
            Debug.Internal_Log(0, SteeringStoppedText, null);
            moving = false;
            Face(direction.x, direction.y);
        }

        // Without a target the previous direction and target stay.
        public bool StartSlide(float speed, Vector3 direction, Vector3 target)
        {
            ShowRenderer();
            sliding = false;
            gravity = 0f;
            if (speed <= 0f)
                return false;
            moveSpeed = speed;
            if (!IsNoTarget(target))
            {
                moveTarget = ClampPoint(target);
                DirectionTo(moveTarget, out moveDirX, out moveDirY);
            }
            moveKind = 1;
            sliding = true;
            return true;
        }

        public void UpdateSlide() { StepSlide(Time.deltaTime); }

        public void StepSlide(float dt)
        {
            if (!sliding || (actionState != 4 && actionState != 5) || moveKind != 1)
                return;
            float dx = moveDirX * moveSpeed * dt, dy = moveDirY * moveSpeed * dt;
            if (!IsNoTarget(moveTarget))
            {
                Vector3 p = TransformGetter().PositionGetter();
                dx = ClipAtTarget(dx, p.x, moveTarget.x);
                dy = ClipAtTarget(dy, p.y, moveTarget.y);
                if (dx == 0f && dy == 0f)
                {
                    moveTarget = NoTarget;
                    sliding = false;
                }
            }
            if (sliding)
                MoveBy(dx, dy);
        }

        static float ClipAtTarget(float d, float position, float target)
        {
            if ((d > 0f && position + d >= target) || (d < 0f && position + d <= target))
                return target - position;
            return d;
        }

        public void SetPosition(Vector3 position)
        {
            moving = false;
            TransformGetter().PositionSetter(position);
        }

        // The second argument is not used.
        public void InvokeWithPoint(Vector3 point, object unused, Action<Vector3> callback)
        {
            if (callback != null)
                callback(point);
        }
    }
}
