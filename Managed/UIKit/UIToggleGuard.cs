// The interface's on/off switch: a click flips it, its check mark fades in or out, a named message
// reports the new state and an animation plays forwards or backwards. Exclusive toggles under one
// parent form a radio group.
using TarnuEngine;

namespace UIKit
{
    public class UIToggleGuard : MonoBehaviour
    {
        // The message followers answer (UIToggleEnabler, UIToggleActivator).
        public const string ChangeMessage = "OnToggleChanged";
        const float CheckMarkFade = 0.2f;

        public Transform ownTransform;
        public string functionName = ChangeMessage;
        public new Animation animation;
        public GameObject eventReceiver;
        public UIWidget checkMark;
        public bool isChecked = true;
        public bool exclusive;
        public bool allowNone;
        public bool startsChecked = true;

        // The toggle whose change is being reported, so that receivers can ask who sent it.
        public static UIToggleGuard current;

        public bool IsChecked { get { return isChecked; } }

        // A direct request; an exclusive toggle refuses to switch off unless none may be checked.
        public bool SetState
        {
            set
            {
                if (exclusive && !value && !allowNone)
                    return;
                Set(value);
            }
        }

        // Shows a state set from outside (a stored setting) at once: the check mark without its fade,
        // no message, and the start keeps it.
        public void ShowState(bool state)
        {
            isChecked = state;
            startsChecked = state;
            if (checkMark != null)
            {
                Color color = checkMark.GetColor();
                color.a = state ? 1.0f : 0.0f;
                checkMark.SetColor(color);
            }
        }

        public void Set(bool state)
        {
            if (state == isChecked)
                return;
            if (exclusive && state && ownTransform != null)
            {
                Transform parent = ownTransform.parent;
                if (parent != null)
                    foreach (UIToggleGuard sibling in parent.ComponentsInChildren<UIToggleGuard>(true))
                        if (sibling != this)
                            sibling.Set(false);
            }
            isChecked = state;
            if (checkMark != null)
            {
                Color color = checkMark.GetColor();
                color.a = state ? 1.0f : 0.0f;
                UIColorTransition.Begin(checkMark.GameObjectGetter(), CheckMarkFade, color);
            }
            if (eventReceiver != null && !string.IsNullOrEmpty(functionName))
            {
                current = this;
                eventReceiver.SendMessage(functionName, isChecked, UIMessages.DontRequireReceiver);
            }
            if (animation != null)
                UIAnimationDriver.Play(animation, state ? PlayDirection.Forward : PlayDirection.Reverse);
        }

        void Start()
        {
            ownTransform = TransformGetter();
            if (eventReceiver == null)
                eventReceiver = GameObjectGetter();
            Set(startsChecked);
        }

        void OnClick()
        {
            if (enabled)
                SetState = !isChecked;
        }
    }
}
