// The action states: the operations that start standing, resting, actions, hurts, launches and
// scripted poses, the handlers that end them, and the queries on the state.
//   1 idle   2 walking   3 walking (set from outside)   4 action   5 action, steerable while
//   steerable is set   6 hurt   7 launched or knocked down   8 held launch   9 scripted
//   11 resting   12 hurt, then knocked down   13 blocks new moves (set from outside)
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public const string UnplayableActionText = "Battle actor: its animation has no clip for the action ";

        public bool CanAct()
        {
            switch (actionState)
            {
                case 4: case 5: case 6: case 7: case 8: case 12: return false;
                default: return true;
            }
        }

        public bool IsAttacking() { return actionState == 4; }

        // False when the move would change nothing: the same walk clip, speed and direction.
        public bool IsNewMove(string clip, float speed, Vector3 direction)
        {
            if (!CanAct() || actionState == 13)
                return false;
            if ((actionState == 2 || actionState == 3) && clip == currentAnimation && speed == moveSpeed
                && direction.x == moveDirX && direction.y == moveDirY)
                return false;
            return true;
        }

        public void ResetActionFlags()
        {
            busy = false;
            holdFlag = false;
            sliding = false;
            onSignal = null;
        }

        void ShowRenderer()
        {
            if (spriteRenderer != null)
                spriteRenderer.SetVisible(true);
        }

        public void Stand(string clip, Vector3 face)
        {
            RemoveMotionHook();
            StandInState(clip, face, 1);
        }

        public void StandReset(string clip, Vector3 face)
        {
            busy = true;
            RemoveMotionHook();
            StandInState(clip, face, 1);
        }

        public void Rest(string clip, Vector3 face)
        {
            busy = true;
            StandInState(clip, face, 11);
        }

        void StandInState(string clip, Vector3 face, int state)
        {
            ResetActionFlags();
            ShowRenderer();
            gravity = 0f;
            moving = false;
            PlayAnimation(clip, null, null);
            currentAnimation = clip;
            Face(face.x, face.y);
            actionState = state;
            busy = false;
            ClearCommands();
        }

        public void PlayAction(string clip, int state, Vector3 face, bool canSteer, Action hit, Action<int> signal, Action done)
        {
            moving = false;
            ShowRenderer();
            keepInView = false;
            gravity = 0f;
            ClearCommands();
            onActionHit = hit;
            onSignal = signal;
            onActionDone = done;
            steerable = canSteer;
            Face(face.x, face.y);
            currentAnimation = "";
            actionState = state;
            moveKind = 1;
            busy = true;
            // A clip the actor's graph cannot play would hold the action for good: it ends at once.
            if (animPlayer != null && !animPlayer.KnowsEvent(clip))
            {
                Debug.LogWarningMessage(UnplayableActionText + clip);
                OnActionEnd();
                return;
            }
            PlayAnimation(clip, OnActionHit, OnActionEnd);
            PlayActionSound();
        }

        public void OnActionHit()
        {
            moveTarget = NoTarget;
            sliding = false;
            RemoveMotionHook();
            InstallMotionHook();
            if (onActionHit != null)
                onActionHit();
        }

        public void OnActionEnd()
        {
            steerable = false;
            sliding = false;
            moving = false;
            RemoveMotionHook();
            onActionHit = null;
            busy = false;
            holdFlag = false;
            PlayAnimation(idleAnimation, null, null);
            RefreshFacing();
            actionState = 1;
            currentAnimation = "";
            if (HasQueuedCommand())
                RunNextCommand();
            RunDoneOnce();
        }

        void RunDoneOnce()
        {
            Action done = onActionDone;
            if (done == null)
                return;
            onActionDone = null;
            done();
        }

        // A running action (state 4 or 5) ends first, with its done callback.
        void EndRunningAction()
        {
            if (actionState == 4 || actionState == 5)
                OnActionEnd();
        }

        public void Hurt(string clip, float speed, int sign, Vector3 target, bool faceBySign, Action done)
        {
            StartHurt(clip, speed, sign, target, faceBySign, done, 6);
        }

        public void HurtBeforeFall(string clip, float speed, int sign, Vector3 target, bool faceBySign, Action done)
        {
            ResumeAnimation();
            StartHurt(clip, speed, sign, target, faceBySign, done, 12);
        }

        void StartHurt(string clip, float speed, int sign, Vector3 target, bool faceBySign, Action done, int state)
        {
            ShowRenderer();
            moving = false;
            gravity = 0f;
            ResetActionFlags();
            ClearCommands();
            EndRunningAction();
            onActionDone = done;
            animationEnded = false;
            returnToIdle = true;
            PlayAnimation(clip, null, OnHurtEnd);
            currentAnimation = "";
            KnockBack(true, faceBySign, speed, sign, target);
            actionState = state;
            busy = true;
        }

        // The end of a hurt or launch clip, of a landing, and of a push's arrival in state 12.
        public void OnHurtEnd()
        {
            animationEnded = true;
            if (InTheAir())
                return;
            pauseAllowed = true;
            if (actionState == 12 && launchParams != null)
            {
                LaunchParams p = launchParams;
                KnockDown(p.clip, p.clamp, p.duration / 2, p.distance / 2, p.height, p.facingSign, p.flip, p.target);
                return;
            }
            busy = false;
            moving = false;
            if (returnToIdle)
            {
                PlayAnimation(idleAnimation, null, null);
                RefreshFacing();
                actionState = 1;
            }
            currentAnimation = "";
            moveKind = 0;
            if (HasQueuedCommand())
                RunNextCommand();
            RunDoneOnce();
            RemoveMotionHook();
        }

        bool InTheAir() { return moving && (moveKind == 2 || moveKind == 3); }

        public void KnockDown(string clip, bool clamp, int duration, int distance, int height, int sign, bool flip, Vector3 target)
        {
            gravity = 0f;
            EndRunningAction();
            animationEnded = false;
            PlayAnimation(clip, null, OnHurtEnd);
            Fall(clip, clamp, duration, distance, height, sign, flip, target);
            actionState = 7;
            busy = true;
        }

        public void LaunchHurt(string clip, int duration, int distance, int height, int sign, bool flip, Vector3 target, Action done)
        {
            ResetActionFlags();
            ShowRenderer();
            gravity = 0f;
            EndRunningAction();
            onActionDone = done;
            animationEnded = false;
            returnToIdle = true;
            PlayAnimation(clip, null, OnHurtEnd);
            currentAnimation = clip;
            StartLaunch(clip, clampLaunch, duration, distance, height, sign, flip, target);
            actionState = 7;
            busy = true;
        }

        public void LaunchHurtNow(string clip, int duration, int distance, int height, int sign, bool flip, Vector3 target, Action done)
        {
            LaunchHurt(clip, duration, distance, height, sign, flip, target, done);
        }

        public void LaunchHeld(string clip, int duration, int distance, int height, int sign, Vector3 target, bool clamp, bool stayInView,
                               bool flip, Action end)
        {
            ResetActionFlags();
            onLaunchEnd = end;
            PlayAnimation(idleAnimation, null, null);
            PlayAnimation(clip, null, OnLaunchAnimationEnd);
            currentAnimation = clip;
            keepInView = stayInView;
            StartLaunch(clip, clamp, duration, distance, height, sign, flip, target);
            actionState = 8;
        }

        // The state stays 8: the owner of the end callback decides what follows.
        public void OnLaunchAnimationEnd()
        {
            animationEnded = true;
            if (InTheAir())
                return;
            keepInView = false;
            pauseAllowed = true;
            if (onLaunchEnd != null)
                onLaunchEnd();
            ResetActionFlags();
        }

        public void LaunchScripted(string clip, bool clamp, int sign, int duration, int distance, int height, Vector3 target)
        {
            StartLaunch(clip, clamp, duration, distance, height, sign, false, target);
            PlayAnimation(idleAnimation, null, null);
            PlayAnimation(clip, null, null);
            currentAnimation = clip;
            actionState = 9;
        }

        // busy stays as the scripted move left it.
        public void OnScriptedMoveEnd()
        {
            if (moving)
                return;
            gravity = 0f;
            moving = false;
            RemoveMotionHook();
            actionState = 1;
            currentAnimation = "";
            PlayAnimation(IdleClip, null, null);
            RefreshFacing();
            if (onActionDone != null)
                onActionDone();
        }
    }
}
