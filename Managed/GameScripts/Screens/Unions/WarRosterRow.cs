// One member of the player's union in a land war: name, number, position, score, and the action
// button (request 20108) for officers in mode 3.
using System.Globalization;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class WarRosterRow : MonoBehaviour
    {
        public const int ActionMode = 3;
        public const string OfficerPrefix = "[ffa500]";
        public const string FirstPrefix = "[00bfff]";
        public const string Suffix = "[-]";

        public UITextWidget nameLabel;
        public UITextWidget numberLabel;
        public UITextWidget positionLabel;
        public UITextWidget scoreLabel;
        public GameObject actionButton;
        public long playerId;
        public int actionValue;

        public WarRosterRow()
        {
            playerId = -1;
            actionValue = -1;
        }

        public static string PositionText(int position)
        {
            switch (position)
            {
                case 3: return OfficerPrefix + (ExlTableSet.GetText(3206) ?? "") + Suffix;
                case 2: return OfficerPrefix + (ExlTableSet.GetText(3237) ?? "") + Suffix;
                case 1: return FirstPrefix + (ExlTableSet.GetText(20061) ?? "") + Suffix;
                case 0: return ExlTableSet.GetText(20062) ?? "";
                default: return "";
            }
        }

        // Hidden unless the player (position 2 or more) looks at another member in mode 3; a player
        // of position 2 does not act on positions 2 and 3, and leaves the prefab's state for 0 and 1.
        public static bool? ActionShown(int ownPosition, bool isSelf, int mode, int entryPosition)
        {
            if (ownPosition < 2 || isSelf || mode != ActionMode)
                return false;
            if (ownPosition == 2)
                return entryPosition >= 2 ? (bool?)false : null;
            return true;
        }

        public void Show(StructWarRosterEntry entry, int value, int mode)
        {
            StructWarParticipant info = entry.Field1 ?? new StructWarParticipant();
            playerId = info.Field4;
            actionValue = value;
            UnionScreens.Show(nameLabel, UnionTexts.Shown(info.Field1));
            UnionScreens.Show(numberLabel, info.Field2.ToString(CultureInfo.InvariantCulture));
            UnionScreens.Show(positionLabel, PositionText(entry.Field4));
            UnionScreens.Show(scoreLabel, UnionTexts.Decimal(entry.Field3));
            bool? shown = ActionShown(UnionScreens.Union.myPosition, playerId == UnionScreens.OwnId(), mode, entry.Field4);
            if (shown.HasValue)
                WidgetSetters.Active(actionButton, shown.Value);
        }

        public void DoAction() { MsgSender.Send20108(actionValue, playerId); }
    }
}
