// The confirmation dialog: a message and the callback its confirm button runs.
using System;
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
        }

        public void Confirm()
        {
            Action callback = onConfirm;
            onConfirm = null;
            if (callback != null)
                callback();
        }
    }
}
