// The friend list (11003) replaces the hub's list and marks it held; the server's answer to a
// removal (11002, the removed friend's id) takes the friend off the list. The answer to a friend
// reward's claim (11011, the row claimed) marks the row claimed in the hub's reward book and tells
// the friend screens of the row's gold; a row the book holds claimed already is not told again.
using GameScripts.GameState;
using GameScripts.Messages;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11003)]
        void On11003(Message_kx message)
        {
            GameEventHub.FriendListHeld = true;
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.contactRoster.SetRosterHolder(message.GetBody<SocketStruct261>());
        }

        [MsgIds(11002)]
        void On11002(Message_kx message)
        {
            Singleton<GameEventHub>.instance.contactRoster.RemoveContact(message.GetBody<SocketStruct084>().Field1);
        }

        // The gold of the row's amount cell; a row the table lacks is refused before anyone hears of it.
        [MsgIds(11011)]
        void On11011(Message_kx message)
        {
            long row = message.GetBody<SocketStruct084>().Field1;
            FriendRewardTable table = FriendRewardTable.Instance;
            ExlRow_kx cells = row > 0 && row < table.RowCount ? table.Row((int)row) : null;
            if (cells == null)
                throw new System.IO.InvalidDataException("Message 11011 names no row of the friend rewards: " + row);
            var claim = new FriendRewardClaim { rowIndex = (int)row };
            claim.rewards.Add(new StructReward { Field1 = FriendRewardTable.GoldReward, Field2 = table.Int(cells, FriendRewardTable.AmountColumn) });
            if (FriendRewardBook.MarkClaimed(Singleton<GameEventHub>.instance, claim))
                GameEventHub.RaiseFriendRewardClaimed(claim);
        }
    }
}
