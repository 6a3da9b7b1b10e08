// The growth board's answers (10101): every answer carries the whole board as the server keeps it,
// stored in the hub's growth record, and names the change that the board's one event then shows.
using GameScripts.GameData.Upgrades;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // The changes of the answer's first field.
        public const int GrowthState = 1, GrowthSlotOpened = 2, GrowthPlaced = 3, GrowthStockAdded = 4, GrowthCollected = 5,
                         GrowthSlotCleared = 6, GrowthPageChanged = 7, GrowthPageTop = 8;
        const string UnknownGrowthChangeText = "Message dispatcher: the growth board's change is unknown: ";

        [MsgIds(10101)]
        void On10101(Message_kx message)
        {
            var board = message.GetBody<S2CStructGrowthBoard>();
            GrowthBoardRecord record = Hub.growthRecord;
            for (int kind = 1; kind <= GrowthBoardRecord.KindCount; kind++)
                record.stockCounts[kind - 1] = kind <= board.Field5.Count ? board.Field5[kind - 1] : 0;
            record.pageOfKind1 = board.Field7;
            record.pageOfKind2 = board.Field8;
            record.slots.Clear();
            foreach (StructGrowthSlot slot in board.Field6)
                record.slots.Add(new GrowthSlotRecord
                {
                    status = slot.Field1, level = slot.Field2, itemKind = slot.Field3, startMs = slot.Field4, kind = slot.Field5
                });
            switch (board.Field1)
            {
                case GrowthState: Hub.RaiseGrowthBoardState(); break;
                case GrowthSlotOpened: Hub.RaiseGrowthSlotOpened(board.Field2); break;
                case GrowthPlaced: Hub.RaiseGrowthPlaced(board.Field3, board.Field2); break;
                case GrowthStockAdded: Hub.RaiseGrowthStockAdded(); break;
                case GrowthCollected: Hub.RaiseGrowthCollected(board.Field3, board.Field4, board.Field2); break;
                case GrowthSlotCleared: Hub.RaiseGrowthSlotCleared(board.Field2); break;
                case GrowthPageChanged: Hub.RaiseGrowthPageChanged(board.Field2); break;
                case GrowthPageTop: Hub.RaiseGrowthPageTop(); break;
                default: PeerLog.Warning(UnknownGrowthChangeText, UnknownGrowthChangeText + board.Field1); break;
            }
        }
    }
}
