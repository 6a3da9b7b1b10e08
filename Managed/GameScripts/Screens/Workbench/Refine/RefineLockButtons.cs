// The two buttons of a line row that lock (state 2) or unlock (state 1) the row's line.
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class RefineLockButton : MonoBehaviour
    {
        public RefineLineRow row;

        public void OnPress()
        {
            if (row != null)
                RefineLineRow.SendLock(row.lineIndex, RefineLineRecord.Locked);
        }
    }

    public class RefineUnlockButton : MonoBehaviour
    {
        public RefineLineRow row;

        public void OnPress()
        {
            if (row != null)
                RefineLineRow.SendLock(row.lineIndex, RefineLineRecord.Open);
        }
    }
}
