// The unlock pass of the main interface: every row of the guide unlock table whose condition quest
// the player has reached sends its message with its argument to the main interface object. The
// table may come from a bundle, so only the main interface's unlock handlers are ever sent.
using GameScripts.Tables;
using TarnuEngine;
using U = GameScripts.GameData.Guides.GuideNamedTables;

namespace GameScripts.GameData.Guides
{
    public partial class GuidePopUpManager
    {
        public const string MainInterfaceName = "MainInterface";
        public static readonly string[] UnlockMessages = { "ShowFirstBarBadge", "ShowSecondBarBadge", "UnlockStripButton" };

        public void ApplyUnlocks()
        {
            ExlTable table = U.Instance.Unlocks;
            GameObject main = GameObject.Find(MainInterfaceName);
            if (table == null || main == null)
                return;
            for (int i = 0; i < table.RowCount; i++)
            {
                if (!IsReached(U.IntCell(table, i, U.ConditionColumn)))
                    continue;
                string message = U.TextCell(table, i, U.MessageColumn);
                if (System.Array.IndexOf(UnlockMessages, message) < 0)
                {
                    Log("The guide unlock message '" + message + "' is not one of the main interface's unlock handlers");
                    continue;
                }
                main.SendMessage(message, U.TextCell(table, i, U.ArgumentColumn), DontRequireReceiver);
            }
        }
    }
}
