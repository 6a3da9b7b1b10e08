// The guide dialog: a panel under the dialog parent that shows a guide's texts (main text, second
// text and three more lines) and, for item guides, the item id.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Dialogs
{
    public class GuideDialog : MonoBehaviour
    {
        public const string ObjectName = "GuideDialog";

        public string mainText;
        public string secondText;
        public string textB;
        public string textA;
        public string textC;
        public int itemId;
        public GameObject parent;
        public GameObject closeTarget;

        public static GuideDialog Show(string mainText, string secondText, string textB, string textA, int itemId,
                                       GameObject parent, GameObject closeTarget, string textC)
        {
            GameObject panel = UIKitTools.AddChild(parent);
            panel.name = ObjectName;
            GuideDialog dialog = panel.AddComponentOfType<GuideDialog>();
            dialog.mainText = mainText;
            dialog.secondText = secondText;
            dialog.textB = textB;
            dialog.textA = textA;
            dialog.textC = textC;
            dialog.itemId = itemId;
            dialog.parent = parent;
            dialog.closeTarget = closeTarget;
            return dialog;
        }
    }
}
