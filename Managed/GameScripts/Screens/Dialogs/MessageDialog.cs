// A message with a title and one button over the notice prefab, at a depth or at the notice's
// default depth.
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens.Dialogs
{
    public static class MessageDialog
    {
        public static GameObject Show(string text, string title, GameObject parent, int depth)
        {
            return MessageBox.Show(text, title, parent, depth == Toast.NoDepth ? Toast.DefaultDepth : depth);
        }

        // The owner is the object the dialog's button tells.
        public static GameObject Show(string text, string title, GameObject parent, GameObject owner)
        {
            GameObject dialog = MessageBox.Show(text, title, parent, Toast.DefaultDepth);
            if (dialog != null)
                dialog.GetComponent<ToastPopup>().SetMessageTarget(owner);
            return dialog;
        }
    }
}
