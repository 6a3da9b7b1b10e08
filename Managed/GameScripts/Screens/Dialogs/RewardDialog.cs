// The dialog that tells the player what they received: a title and a text over the notice prefab
// under a parent at a depth; it closes by its one button. The owner, when given, is told of the press.
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens.Dialogs
{
    public class RewardDialog
    {
        // The name the guide's scheduler and the deferred popup wait on.
        public const string ObjectName = "RewardDialog";

        public readonly GameObject dialog;

        public RewardDialog(string text, string title, GameObject parent, int depth)
        {
            dialog = MessageBox.Show(text, title, parent, depth);
        }

        public RewardDialog(string text, string title, GameObject owner, GameObject parent, int depth) : this(text, title, parent, depth)
        {
            if (dialog != null)
                dialog.GetComponent<ToastPopup>().SetMessageTarget(owner);
        }
    }
}
