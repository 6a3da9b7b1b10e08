// The script on the notice prefab: a body, a text (and a title for the titled forms), two buttons with
// a callback each and the object told which button was pressed. A press runs its callback once and
// the popup destroys itself.
using System;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class ToastPopup : MonoBehaviour
    {
        public GameObject messageTarget;
        public GameObject panel;
        [NonSerialized] public Action firstCallback;
        [NonSerialized] public Action secondCallback;
        public Component firstButton;
        public Component secondButton;
        public UITextWidget text;
        public bool showFirstButton = true;
        public UITextWidget titleLabel;
        bool closed;

        // A missing text keeps the prefab's own.
        public void SetText(string value)
        {
            WidgetSetters.TextOrKeep(text, value);
        }

        public string GetText() { return text != null ? text.GetText() : null; }

        public void SetTitle(string title)
        {
            WidgetSetters.TextOrKeep(titleLabel, title);
        }

        public void SetMessageTarget(GameObject target) { messageTarget = target; }

        // The first button hidden and the second moved to the middle.
        public void KeepOneButton()
        {
            if (firstButton != null)
                firstButton.GameObjectGetter().SetActiveRecursively(false);
            if (secondButton == null)
                return;
            Transform button = secondButton.TransformGetter();
            Vector3 local = button.LocalPositionGetter();
            button.LocalPositionSetter(new Vector3(0f, local.y, local.z));
        }

        // The first button switched off and on again restarts its animations; one hidden by the
        // single-button form stays hidden.
        void Start()
        {
            if (panel != null && !panel.activeSelf)
                panel.SetActiveRecursively(true);
            if (firstButton == null)
                return;
            GameObject button = firstButton.GameObjectGetter();
            if (!button.activeSelf)
                showFirstButton = false;
            else
                button.SetActiveRecursively(false);
            if (showFirstButton)
                button.SetActiveRecursively(true);
        }

        public void Hide()
        {
            if (panel != null)
                panel.SetActiveRecursively(false);
        }

        public void OnFirstButton() { Press(ScreenNames.NoticeFirstButtonMessage, firstCallback); }

        public void OnSecondButton() { Press(ScreenNames.NoticeSecondButtonMessage, secondCallback); }

        // The popup is gone at the end of the frame: a second press before then does nothing.
        void Press(string message, Action callback)
        {
            if (closed)
                return;
            closed = true;
            if (messageTarget != null)
                messageTarget.SendMessageNoArg(message, UIMessages.DontRequireReceiver);
            if (callback != null)
                callback();
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
