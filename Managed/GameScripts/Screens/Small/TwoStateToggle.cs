// A two-state toggle: shows the look of its state, tells its target of each change by message,
// and while disabled shows its disabled look and ignores changes.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class TwoStateToggle : MonoBehaviour
    {
        public const string DefaultMessage = "OnToggleChanged";

        // The toggle that sent the last change message.
        public static TwoStateToggle lastToggled;

        public string messageName = DefaultMessage;
        public GameObject target;
        public GameObject disabledLook;
        public GameObject onLook;
        public GameObject offLook;
        public new bool enabled = true;
        public bool isOn;

        public void SetState(bool on)
        {
            if (!enabled)
                return;
            isOn = on;
            WidgetSetters.ActiveTree(offLook, false);
            WidgetSetters.ActiveTree(onLook, false);
            WidgetSetters.ActiveTree(on ? onLook : offLook, true);
            if (target == null || string.IsNullOrEmpty(messageName))
                return;
            lastToggled = this;
            target.SendMessage(messageName, on, UIMessages.DontRequireReceiver);
        }

        public void Toggle() { SetState(!isOn); }

        public void Reapply() { SetState(isOn); }

        public bool GetState() { return isOn; }

        public void SetEnabled(bool flag)
        {
            enabled = flag;
            if (flag)
            {
                WidgetSetters.ActiveTree(disabledLook, false);
                WidgetSetters.ActiveTree(offLook, true);
                WidgetSetters.ActiveTree(onLook, true);
                return;
            }
            if (disabledLook == null)
                return;
            WidgetSetters.ActiveTree(disabledLook, true);
            WidgetSetters.ActiveTree(offLook, false);
            WidgetSetters.ActiveTree(onLook, false);
        }
    }
}
