// The guide's dialog: the hint window under the parent at its own depth, set up with the guide's
// texts. The main text is the window's body and the second its title; then the icon name, the
// action text, the item shown (0 for none) and the target's name. The owner is the parent itself
// in the guide manager's calls and is not told anything: the window runs its actions on its own.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Dialogs
{
    public static class GuideDialog
    {
        public const int Depth = -300;
        public const string PrefabPath = "ui/guides/hint pointer";

        public static GameObject Show(string text, string title, string iconName, string actionText, GameObject parent, GameObject owner, string targetName)
        {
            return ShowWithItem(text, title, iconName, actionText, 0, parent, owner, targetName);
        }

        public static GameObject ShowWithItem(string text, string title, string iconName, string actionText, int itemId, GameObject parent, GameObject owner, string targetName)
        {
            GameObject prefab = ScreenResources.LoadPrefab(PrefabPath);
            if (prefab == null)
                return null;
            GameObject dialog = UIKitTools.AddChild(parent, prefab);
            var pointer = dialog != null ? dialog.GetComponent<GuidePointer>() : null;
            if (pointer == null)
            {
                Debug.LogErrorMessage("The guide dialog prefab \"" + PrefabPath + "\" has no hint window script");
                if (dialog != null)
                    Object.DestroyNoDelay(dialog);
                return null;
            }
            Vector3 local = prefab.transform.LocalPositionGetter();
            dialog.transform.LocalPositionSetter(new Vector3(local.x, local.y, Depth));
            pointer.Setup(title, text, iconName, actionText, itemId, targetName);
            return dialog;
        }
    }
}
