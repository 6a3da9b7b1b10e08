// Plays an animation clip forwards or backwards when the element receives the chosen pointer
// notification.
using TarnuEngine;

namespace UIKit
{
    public class UIAnimationTrigger : MonoBehaviour
    {
        public string finishMessage;
        public Animation animationTarget;
        public string clipName;
        public int disableCondition;
        public bool resetOnPlay;
        public int enableCondition;
        public PlayTrigger trigger = PlayTrigger.OnClick;
        public int playDirection = 1;

        void OnClick() { Respond(PointerNotification.Click, true); }
        void OnHover(bool isOver) { Respond(PointerNotification.Hover, isOver); }
        void OnPress(bool isPressed) { Respond(PointerNotification.Press, isPressed); }

        void Respond(PointerNotification notification, bool state)
        {
            bool forward;
            if (enabled && PointerTriggers.Fires(trigger, notification, state, out forward))
                Play(forward);
        }

        void Play(bool forward)
        {
            if (animationTarget == null)
                animationTarget = SearchComponentInChildren<Animation>();
            if (animationTarget == null)
                return;
            var direction = (PlayDirection)(forward ? playDirection : -playDirection);
            UIAnimationDriver driver = UIAnimationDriver.Play(animationTarget, clipName, direction,
                                                              (EnableCondition)enableCondition, (DisableCondition)disableCondition);
            if (driver == null)
                return;
            if (resetOnPlay)
                driver.Reset();
            driver.finishMessage = finishMessage;
        }
    }
}
