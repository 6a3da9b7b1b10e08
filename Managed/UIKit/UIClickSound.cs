// Plays a sound once when the element receives the chosen pointer notification.
using TarnuEngine;

namespace UIKit
{
    public class UIClickSound : MonoBehaviour
    {
        public AudioClip clip;
        public float volume = 1.0f;
        public ActionTrigger trigger = ActionTrigger.OnClick;

        void OnClick() { Respond(PointerNotification.Click, true); }
        void OnHover(bool isOver) { Respond(PointerNotification.Hover, isOver); }
        void OnPress(bool isPressed) { Respond(PointerNotification.Press, isPressed); }

        void Respond(PointerNotification notification, bool state)
        {
            if (enabled && PointerTriggers.Fires(trigger, notification, state))
                UIKitTools.PlaySoundAtVolume(clip, volume);
        }
    }
}
