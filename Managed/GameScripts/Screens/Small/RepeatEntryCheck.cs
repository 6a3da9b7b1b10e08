// Checks that the new entry and its repetition match when the form is submitted. On a password
// form (any entry's label in password mode) every entry is masked, so no typed text stays readable.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class RepeatEntryCheck : MonoBehaviour
    {
        public const string MismatchMessage = "The two new entries differ";
        public const int MismatchKind = 2;

        public UITextWidget firstEntry;
        public UITextWidget newEntry;
        public UITextWidget repeatEntry;

        void Start() { MaskPasswordForm(); }

        public void MaskPasswordForm()
        {
            UITextWidget[] entries = { firstEntry, newEntry, repeatEntry };
            bool passwordForm = false;
            foreach (UITextWidget entry in entries)
                passwordForm |= entry != null && entry.Password;
            if (!passwordForm)
                return;
            foreach (UITextWidget entry in entries)
                if (entry != null)
                    entry.Password = true;
        }

        public void OnSubmit()
        {
            if (newEntry.GetText() != repeatEntry.GetText())
                GameEventHub.PostLocalChatLine(MismatchMessage, MismatchKind);
        }

        void Update() {}
    }
}
