// What the chat and the service panel read of the player: the own id and name, the service messages;
// the quick phrases and the rank tags of the tables.
using System.Collections.Generic;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        ServiceMessageStore serviceMessagesMade;
        public ServiceMessageStore serviceMessages { get { return Made(ref serviceMessagesMade); } }

        // False before the player data arrived.
        public static bool IsOwnId(long id)
        {
            SocketStruct102 player = Hub.Player;
            return player != null && player.Field1 == id;
        }

        public static string OwnName()
        {
            SocketStruct102 player = Hub.Player;
            return player != null ? player.Field2 : null;
        }

        public void ReceiveServiceMessage(ServiceMessage message)
        {
            serviceMessages.Insert(message);
            RaiseServiceMessagesChanged();
        }

        public void ReceiveServiceMessages(IList<ServiceMessage> list)
        {
            serviceMessages.ReplaceAll(list);
            RaiseServiceMessagesChanged();
        }
    }

    public static class QuickPhraseColumns
    {
        // The phrase of every row, in row order; none without the table.
        public static List<string> GetAll()
        {
            var phrases = new List<string>();
            ExlTable table = ExlTableSet.ConfigTable055;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                object cell = table.GetRowAt(i).GetCell(ExlColumnIndex055.phrase);
                if (cell != null)
                    phrases.Add(cell.ToString());
            }
            return phrases;
        }
    }

    public static class ChatRankColumns
    {
        // The tag cell of the rank's row (row id rank + 1) as text; "" without the row or table.
        public static string TagOfRank(int rank)
        {
            ExlTable table = ExlTableSet.ConfigTable056;
            ExlRow_kx row = table != null ? table.GetRow(rank + 1) : null;
            object cell = row != null ? row.GetCell(ExlColumnIndex056.rankTag) : null;
            return cell != null ? cell.ToString() : "";
        }
    }
}
