// A two-state toggle: shows the look of its state, tells its target of each change by message,
// and while disabled shows its disabled look and ignores changes.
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
            Show(offLook, false);
            Show(onLook, false);
            Show(on ? onLook : offLook, true);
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
                Show(disabledLook, false);
                Show(offLook, true);
                Show(onLook, true);
                return;
            }
            if (disabledLook == null)
                return;
            Show(disabledLook, true);
            Show(offLook, false);
            Show(onLook, false);
        }

        static void Show(GameObject look, bool shown)
        {
            if (look != null)
                look.SetActiveRecursively(shown);
        }
    }
}
