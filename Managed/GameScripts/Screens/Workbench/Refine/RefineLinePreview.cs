// A compact view of a stone's lines without controls: every open or locked line ticked with its
// text and colour, a closed line unticked with the closed text.
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineLinePreview : MonoBehaviour
    {
        public UITextWidget[] lineLabels;
        public Object unusedA;
        public Object unusedB;
        public UIToggleGuard[] lineToggles;

        public void SetLine(RefineLineRecord line, int index)
        {
            if (line == null || lineLabels == null || lineToggles == null || index < 0 || index >= lineLabels.Length || index >= lineToggles.Length)
            {
                Debug.LogErrorMessage("Refine line preview: no label or toggle for line " + index);
                return;
            }
            switch (line.state)
            {
            case RefineLineRecord.Closed:
                lineToggles[index].SetState = false;
                RefineLineText.ShowClosed(lineLabels[index]);
                break;
            case RefineLineRecord.Open:
            case RefineLineRecord.Locked:
                lineToggles[index].SetState = true;
                RefineLineText.Show(lineLabels[index], line);
                break;
            }
        }
    }
}
