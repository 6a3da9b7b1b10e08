// The refine pages' answers: the material stock (10901) and the open-slot count (10902) of the
// player, slot records added or replaced after a refine (10903) or a keep and its kin (10905 to
// 10907), and a slot record removed (10904). The records come as the contained entries of an item
// entry beside the equipment's unique id (the contract of a new item, 10215). An item that the map
// lacks changes nothing, but the pages still hear of the answer.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        const string NoSlotRecordText = "Refine answer without a slot record for item ";

        [MsgIds(10901)]
        void On10901(Message_kx message)
        {
            Hub.refineMaterialCount = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal052();
        }

        [MsgIds(10902)]
        void On10902(Message_kx message)
        {
            Hub.openRefineSlotCount = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal053();
        }

        [MsgIds(10903)]
        void On10903(Message_kx message)
        {
            StoreRefineSlots(message.GetBody<SocketStruct185>());
            Hub.RaiseRefineSlotsChanged();
            GameEventHub.RaiseSignal035();
        }

        // Equipment unique id and slot number.
        [MsgIds(10904)]
        void On10904(Message_kx message)
        {
            var removed = message.GetBody<SocketStruct051>();
            Hub.refineSlotContext.RemoveContainedEntry(removed.Field1, removed.Field2);
            Hub.RaiseRefineSlotsChanged();
        }

        [MsgIds(10905, 10906, 10907)]
        void On10905(Message_kx message)
        {
            StoreRefineSlots(message.GetBody<SocketStruct185>());
            Hub.RaiseRefineSlotsChanged();
        }

        static void StoreRefineSlots(SocketStruct185 body)
        {
            if (body.Field3 == null || body.Field3.Field5.Count == 0)
            {
                PeerLog.Warning(NoSlotRecordText, NoSlotRecordText + body.Field1);
                return;
            }
            foreach (StructItemContent record in body.Field3.Field5)
                Hub.refineSlotContext.StoreContainedEntry(body.Field1, record);
        }
    }
}
