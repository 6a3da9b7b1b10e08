// A message with a title and one button, over the notice prefab, at the depth given.
using TarnuEngine;

namespace GameScripts.Screens.Notices
{
    public static class MessageBox
    {
        public static GameObject Show(string text, string title, GameObject parent, int depth)
        {
            ToastPopup popup = Toast.Create(parent, depth, true);
            if (popup == null)
                return null;
            popup.SetText(text);
            popup.SetTitle(title);
            popup.KeepOneButton();
            return popup.GameObjectGetter();
        }
    }
}
