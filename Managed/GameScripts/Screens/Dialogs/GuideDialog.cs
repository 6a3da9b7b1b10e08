// The guide's dialog over the notice prefab at its own depth: the main text and, as its title, the
// second text; the owner is told of the button press. The notice has no place for the guide's
// further texts or item, which are not shown.
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens.Dialogs
{
    public static class GuideDialog
    {
        public const int Depth = -300;

        public static GameObject Show(string text, string title, string third, string fourth, GameObject parent, GameObject owner, string fifth)
        {
            GameObject dialog = MessageBox.Show(text, title, parent, Depth);
            if (dialog != null)
                dialog.GetComponent<ToastPopup>().SetMessageTarget(owner);
            return dialog;
        }

        public static GameObject ShowWithItem(string text, string title, string third, string fourth, int itemId, GameObject parent, GameObject owner, string fifth)
        {
            return Show(text, title, third, fourth, parent, owner, fifth);
        }
    }
}
