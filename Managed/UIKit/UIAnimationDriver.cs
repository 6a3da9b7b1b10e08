// Plays the clips of an animation component forwards or backwards, advancing them itself in
// unscaled real time so that they keep moving while the game is paused; reports once when the
// clips end and can deactivate the object after playing in a chosen direction.
using TarnuEngine;

namespace UIKit
{
    public enum PlayDirection
    {
        Reverse = -1,
        // The opposite of the last direction.
        Toggle = 0,
        Forward = 1,
    }

    public enum EnableCondition
    {
        DoNotPlayWhenInactive = 0,
        ActivateThenPlay = 1,
    }

    public enum DisableCondition
    {
        AfterReverse = -1,
        Never = 0,
        AfterForward = 1,
    }

    public class UIAnimationDriver : RealTimeBehaviour
    {
        // Sent to the own object's scripts when all clips have ended; none sends nothing.
        public string finishMessage;
        Animation targetAnimation;
        bool notifyPending;
        DisableCondition deactivateAfter = DisableCondition.Never;
        PlayDirection lastDirection = PlayDirection.Toggle;

        const int DontRequireReceiver = 1;

        public static UIAnimationDriver Play(Animation animation, PlayDirection direction) { return Play(animation, null, direction); }

        public static UIAnimationDriver Play(Animation animation, string clipName, PlayDirection direction)
        {
            return Play(animation, clipName, direction, EnableCondition.DoNotPlayWhenInactive, DisableCondition.Never);
        }

        // None when the animation's object is inactive and may not be activated.
        public static UIAnimationDriver Play(Animation animation, string clipName, PlayDirection direction,
                                             EnableCondition enableBeforePlay, DisableCondition deactivateAfter)
        {
            GameObject animated = animation.GameObjectGetter();
            if (!animated.activeInHierarchy)
            {
                if (enableBeforePlay != EnableCondition.ActivateThenPlay)
                    return null;
                animated.SetActiveRecursively(true);
            }
            UIAnimationDriver driver = animated.GetComponent<UIAnimationDriver>();
            if (driver != null)
                driver.enabled = true;
            else
                driver = animated.AddComponentOfType<UIAnimationDriver>();
            driver.targetAnimation = animation;
            driver.deactivateAfter = deactivateAfter;
            driver.PlayClip(clipName, direction);
            return driver;
        }

        public PlayDirection LastDirection { get { return lastDirection; } }

        public void PlayClip(string clipName, PlayDirection direction)
        {
            // The driver samples the animation itself.
            targetAnimation.enabled = false;
            if (direction == PlayDirection.Toggle)
                direction = lastDirection == PlayDirection.Forward ? PlayDirection.Reverse : PlayDirection.Forward;

            bool everyState = string.IsNullOrEmpty(clipName);
            if (everyState)
            {
                if (!targetAnimation.isPlaying)
                    targetAnimation.Play();
            }
            else if (!targetAnimation.IsPlaying(clipName))
                targetAnimation.Play(clipName);

            float sign = (float)(int)direction;
            foreach (AnimationState state in targetAnimation)
            {
                if (!everyState && state.name != clipName)
                    continue;
                state.speed = Mathf.Abs(state.speed) * sign;
                if (direction == PlayDirection.Reverse && state.time == 0.0f)
                    state.time = state.length;
                else if (direction == PlayDirection.Forward && state.time == state.length)
                    state.time = 0.0f;
            }
            lastDirection = direction;
            notifyPending = true;
        }

        // Every clip at the start of a play in the last direction.
        public void Reset()
        {
            foreach (AnimationState state in targetAnimation)
            {
                if (lastDirection == PlayDirection.Reverse)
                    state.time = state.length;
                else if (lastDirection == PlayDirection.Forward)
                    state.time = 0.0f;
            }
        }

        protected void Update()
        {
            float delta = UpdateRealTimeDelta();
            if (targetAnimation != null)
            {
                bool playing = false;
                foreach (AnimationState state in targetAnimation)
                {
                    float movement = state.speed * delta;
                    float time = state.time + movement;
                    bool moving = movement < 0.0f ? time > 0.0f : time < state.length;
                    if (moving)
                        playing = true;
                    else
                        time = movement < 0.0f ? 0.0f : state.length;
                    state.time = time;
                }
                targetAnimation.enabled = true;
                targetAnimation.Sample();
                targetAnimation.enabled = false;
                if (playing)
                    return;
            }

            if (notifyPending)
            {
                notifyPending = false;
                if (!string.IsNullOrEmpty(finishMessage))
                    SendMessage(finishMessage, null, DontRequireReceiver);
                if (deactivateAfter != DisableCondition.Never && (int)deactivateAfter == (int)lastDirection)
                    GameObjectGetter().SetActiveRecursively(false);
            }
            enabled = false;
        }
    }
}
