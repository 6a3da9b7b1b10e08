// The energy that entering the dialog's copy takes (the copy table's "energy"), shown beside the
// enter button and kept up with the copy the tabs choose.
using System.Globalization;
using GameScripts.GameData.Copies;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyEntryCost : MonoBehaviour
    {
        public const int CostText = 2029;

        public UITextWidget label;
        public CopyEntryDialog dialog;
        public int shownCopy = -1;

        void Update()
        {
            if (dialog == null || dialog.copyId == shownCopy)
                return;
            shownCopy = dialog.copyId;
            WidgetSetters.Text(label, CopyTexts.Format(CostText, CopyTable.IntByName(shownCopy, CopyTable.EnergyColumn, 0)));
        }
    }
}
