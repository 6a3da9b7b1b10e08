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

        // The least room between the text's last line and the buttons' top, in the notice's units.
        public float buttonGap = 12f;

        // A missing text keeps the prefab's own.
        public void SetText(string value)
        {
            WidgetSetters.TextOrKeep(text, value);
            KeepButtonsBelowText();
        }

        // A text of more lines than the prefab has room for moves the buttons down, and the background
        // grows downward with them, so that the text never crowds the buttons.
        void KeepButtonsBelowText()
        {
            if (text == null || secondButton == null || panel == null)
                return;
            Transform label = text.TransformGetter();
            float textBottom = label.LocalPositionGetter().y - text.GetUnitSize().y * label.LocalScaleGetter().y / 2f;
            var face = secondButton.SearchComponentInChildren<UIImageWidget>();
            float buttonHalfHeight = face != null ? face.TransformGetter().LocalScaleGetter().y / 2f : 0f;
            float buttonTop = secondButton.TransformGetter().LocalPositionGetter().y + buttonHalfHeight;
            float drop = buttonTop + buttonGap - textBottom;
            if (drop <= 0f)
                return;
            foreach (Component button in new[] { firstButton, secondButton })
                if (button != null)
                    MoveDown(button.TransformGetter(), drop);
            Transform background = panel.transform;
            Vector3 size = background.LocalScaleGetter();
            background.LocalScaleSetter(new Vector3(size.x, size.y + drop, size.z));
            MoveDown(background, drop / 2f);
        }

        static void MoveDown(Transform placed, float distance)
        {
            Vector3 local = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(local.x, local.y - distance, local.z));
        }

        public string GetText() { return text != null ? text.GetText() : null; }

        // A button was pressed: the popup is closed, or going at the end of the frame.
        public bool IsClosed { get { return closed; } }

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
