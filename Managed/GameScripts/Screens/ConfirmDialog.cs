// The confirmation dialog: a message and the callback its confirm button runs, shown as a notice
// under the dialog's object whose second button confirms and whose first cancels.
using System;
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens
{
    public class ConfirmDialog : MonoBehaviour
    {
        public const string ObjectName = "ConfirmDialog";

        public string message;
        public Action onConfirm;

        public void Show(string text, Action callback)
        {
            message = text;
            onConfirm = callback;
            new Toast().ShowWithOptions(text, GameObjectGetter(), Confirm, Cancel, Toast.NoDepth);
        }

        public void Cancel() { onConfirm = null; }

        public void Confirm()
        {
            Action callback = onConfirm;
            onConfirm = null;
            if (callback != null)
                callback();
        }
    }
}
