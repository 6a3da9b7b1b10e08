// Shows a text of the message table by number: the row's pattern filled with the arguments, raised
// as the hub's text message with the row's display kind. Stands for the hub's text operation
// (GameEventHub.RaiseTextMessage) until it exists.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public static class ItemTexts
    {
        public static string Show(int textId, params object[] arguments)
        {
            ExlRow_kx row = ExlTableSet.MessageTable.GetRow(textId);
            if (row == null)
                return "";
            string text = string.Format(CultureInfo.InvariantCulture, (string)row.GetCell(ExlColumnIndex001.messageText), arguments);
            object kind = row.GetCell(ExlColumnIndex001.messageKind);
            GameEventHub.RaiseTextMessageEvent(textId, text, kind is int ? (int)kind : 0);
            return text;
        }
    }
}
