// One letter of the mail window: its sender and subject; a tap reads it in the window.
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Mail
{
    public class MailRow : MonoBehaviour
    {
        public UITextWidget senderText;
        public UITextWidget subjectText;
        public MailWindow owner;
        StructMail letter;

        public void Setup(MailWindow window, StructMail shown)
        {
            owner = window;
            letter = shown;
            if (senderText != null)
                senderText.SetText(shown.Field2 ?? "");
            if (subjectText != null)
                subjectText.SetText(shown.Field3 ?? "");
        }

        public void OnTap()
        {
            if (owner != null)
                owner.Read(letter);
        }
    }
}
