// Sends a named message to a target (and optionally its whole hierarchy) when the element receives
// the chosen pointer notification.
using TarnuEngine;

namespace UIKit
{
    public class UINotifySender : MonoBehaviour
    {
        public string functionName;
        public GameObject target;
        public bool includeChildren;
        public ActionTrigger trigger = ActionTrigger.OnClick;

        void OnClick() { Respond(PointerNotification.Click, true); }
        void OnHover(bool isOver) { Respond(PointerNotification.Hover, isOver); }
        void OnPress(bool isPressed) { Respond(PointerNotification.Press, isPressed); }

        void Respond(PointerNotification notification, bool state)
        {
            if (enabled && PointerTriggers.Fires(trigger, notification, state))
                Send();
        }

        public void Send()
        {
            if (!enabled || !GameObjectGetter().activeInHierarchy || string.IsNullOrEmpty(functionName))
                return;
            if (target == null)
                target = GameObjectGetter();
            if (!includeChildren)
            {
                target.SendMessage(functionName, GameObjectGetter(), UIMessages.DontRequireReceiver);
                return;
            }
            foreach (Transform each in target.ComponentsInChildren<Transform>(true))
                each.GameObjectGetter().SendMessage(functionName, GameObjectGetter(), UIMessages.DontRequireReceiver);
        }
    }
}
