// The script on the notice prefab: its text and title, two buttons with a callback each, and the object told
// which button was pressed. A press runs its callback once and the popup destroys itself.
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class ToastPopup : MonoBehaviour
    {
        public const int FirstButton = 1;
        public const int SecondButton = 2;

        public GameObject firstButton;
        public GameObject secondButton;
        public UITextWidget label;
        public UITextWidget titleLabel;
        public GameObject messageTarget;
        [NonSerialized] public Action primaryCallback;
        [NonSerialized] public Action secondaryCallback;
        bool closed;

        // A missing text keeps the prefab's own.
        public void SetText(string text)
        {
            if (text != null && label != null)
                label.SetText(text);
        }

        public void SetTitle(string title)
        {
            if (title != null && titleLabel != null)
                titleLabel.SetText(title);
        }

        // The first button hidden and the second moved to the middle.
        public void KeepOneButton()
        {
            if (firstButton != null)
                firstButton.SetActiveRecursively(false);
            if (secondButton == null)
                return;
            Transform button = secondButton.transform;
            Vector3 local = button.LocalPositionGetter();
            button.LocalPositionSetter(new Vector3(0f, local.y, local.z));
        }

        public void OnFirstButton() { Press(FirstButton, primaryCallback); }

        public void OnSecondButton() { Press(SecondButton, secondaryCallback); }

        void Press(int button, Action callback)
        {
            if (closed)
                return;
            closed = true;
            if (messageTarget != null)
                messageTarget.SendMessage(ScreenNames.NoticeButtonMessage, button, UIMessages.DontRequireReceiver);
            if (callback != null)
                callback();
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
