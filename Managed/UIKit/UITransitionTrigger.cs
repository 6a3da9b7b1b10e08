// Plays the interface transitions of a target (of one group) when the element receives the chosen
// pointer notification, and can hide the target once they have all finished.
using TarnuEngine;

namespace UIKit
{
    public class UITransitionTrigger : MonoBehaviour
    {
        public UITransition[] foundTransitions;
        public GameObject target;
        // 0 never; otherwise the play direction after which the finished target is deactivated.
        public int disableCondition;
        public bool includeChildren;
        public bool resetOnPlay;
        // 1: an inactive target is activated before playing; otherwise it is left alone.
        public int enableCondition;
        public PlayTrigger trigger = PlayTrigger.OnClick;
        // 1 forward, -1 reversed, 0 toggle.
        public int playDirection = 1;
        public int group;

        void Start()
        {
            if (target == null)
                target = GameObjectGetter();
        }

        void Update()
        {
            if (disableCondition == 0 || disableCondition != playDirection || foundTransitions == null)
                return;
            foreach (UITransition transition in foundTransitions)
                if (transition != null && transition.enabled)
                    return;
            target.SetActiveRecursively(false);
            foundTransitions = null;
        }

        void OnClick() { Respond(PointerNotification.Click, true); }
        void OnHover(bool isOver) { Respond(PointerNotification.Hover, isOver); }
        void OnPress(bool isPressed) { Respond(PointerNotification.Press, isPressed); }

        void Respond(PointerNotification notification, bool state)
        {
            bool forward;
            if (enabled && PointerTriggers.Fires(trigger, notification, state, out forward))
                Play(forward);
        }

        public void Play(bool forward)
        {
            GameObject played = target != null ? target : GameObjectGetter();
            if (!played.activeInHierarchy)
            {
                if (enableCondition != 1)
                    return;
                played.SetActiveRecursively(true);
            }
            foundTransitions = includeChildren ? played.ComponentsInChildren<UITransition>(true) : played.ComponentsOfType<UITransition>();
            if (foundTransitions.Length == 0)
            {
                if (disableCondition != 0)
                    played.SetActiveRecursively(false);
                return;
            }
            bool activated = false;
            foreach (UITransition transition in foundTransitions)
            {
                if (transition.group != group)
                    continue;
                if (!activated)
                {
                    activated = true;
                    if (!played.activeInHierarchy)
                        played.SetActiveRecursively(true);
                }
                if (playDirection == 0)
                    transition.Toggle();
                else
                    transition.Play(playDirection == -1 ? !forward : forward);
                if (resetOnPlay)
                    transition.Reset();
            }
        }
    }
}
