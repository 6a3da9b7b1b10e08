// One entry line of the team detail panel: the two names, the entry's text and amount from the
// entry table, the amount green above 0 and red otherwise.
using System.Globalization;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamEntryRow : MonoBehaviour
    {
        public const int JoinText = 20023;

        public UITextWidget namesLabel;
        public UITextWidget textLabel;
        public UITextWidget amountLabel;

        // An amount that is no decimal number counts as 0 (logged).
        public static int ParseAmount(string amount, int itemId)
        {
            int value;
            if (int.TryParse(amount, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                return value;
            if (amount.Length > 0)
                Debug.LogWarningMessage("The amount \"" + amount + "\" of entry " + itemId + " is no number");
            return 0;
        }

        public void Show(TeamEntryContract entry)
        {
            ExlTable table = TeamBattleTables.Instance.Entries;
            string amount = TeamBattleTables.Cell(table, entry.itemId, TeamBattleTables.AmountColumn);
            string text = TeamBattleTables.Cell(table, entry.itemId, TeamBattleTables.TextColumn);
            WidgetSetters.Text(namesLabel, entry.secondName + RoomScreens.Text(JoinText) + entry.firstName);
            WidgetSetters.Text(textLabel, text);
            WidgetSetters.Text(amountLabel, amount);
            if (amountLabel != null)
                amountLabel.SetColor(ParseAmount(amount, entry.itemId) > 0 ? new Color(0f, 1f, 0f, 1f) : new Color(1f, 0f, 0f, 1f));
        }
    }
}
