// A confirm dialog with a title line and a body line: its buttons send the opener's two message
// names to the receiver and close the dialog, with or without a receiver. An extra object starts
// hidden and the opener may show it.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Dialogs
{
    public class TwoLineDialog : MonoBehaviour
    {
        public UITextWidget titleLabel;
        public UITextWidget bodyLabel;
        public GameObject receiver;
        public string confirmMessage;
        public string cancelMessage;
        public GameObject extra;

        void Awake()
        {
            if (extra != null)
                extra.SetActiveRecursively(false);
        }

        public void Setup(string title, string body, GameObject answerReceiver, string confirm, string cancel)
        {
            WidgetSetters.TextOrKeep(titleLabel, title);
            WidgetSetters.TextOrKeep(bodyLabel, body);
            receiver = answerReceiver;
            confirmMessage = confirm;
            cancelMessage = cancel;
        }

        public void ShowExtra()
        {
            if (extra != null)
                extra.SetActiveRecursively(true);
        }

        public void OnConfirm() { Answer(confirmMessage); }

        public void OnCancel() { Answer(cancelMessage); }

        void Answer(string message)
        {
            if (receiver != null && !string.IsNullOrEmpty(message))
                receiver.SendMessageNoArg(message, UIMessages.DontRequireReceiver);
            TarnuEngine.Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
