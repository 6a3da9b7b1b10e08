// The items the server gives, moves, counts and takes: the item map and the inventory follow, with
// a notice of the change unless the message is quiet. A message about an item the map does not
// hold changes nothing.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int ItemGainTextId = 101;
        public const int ItemUsedTextId = 103;
        public const int ItemLossTextId = 104;

        [MsgIds(10215)]
        void On10215(Message_kx message)
        {
            ClientItem item = AddItemRecord(Hub, message.GetBody<SocketStruct185>());
            if (item == null)
                return;
            GameEventHub.RaiseTextMessage(ItemGainTextId, new object[] { item.GetColoredName(), item.valueA });
            GameEventHub.ForwardGuideRecord(item);
        }

        // The item of a record (a new item or one of the snapshot) into the item map and its bag
        // position; null for a record without its item entry.
        static ClientItem AddItemRecord(GameEventHub hub, SocketStruct185 record)
        {
            if (record.Field3 == null)
                return null;
            // Initialising resets the item, so the unique id comes after.
            var item = new ClientItem();
            item.InitFromMessage(record.Field3);
            item.uniqueId = record.Field1;
            hub.clientItemMap.Add(record.Field1, item);
            hub.inventory.PutItem(record.Field2, item);
            return item;
        }

        [MsgIds(10216)]
        void On10216(Message_kx message)
        {
            var move = message.GetBody<SocketStruct015>();
            ClientItem item;
            if (!Hub.clientItemMap.TryGetItem(move.Field1, out item))
                return;
            int old = item.position;
            Hub.inventory.PutItem(move.Field2, item);
            GameEventHub.RaiseSignal178(item, old);
        }

        [MsgIds(10217)]
        void On10217(Message_kx message)
        {
            var count = message.GetBody<SocketStruct187>();
            ClientItem item;
            if (!Hub.clientItemMap.TryGetItem(count.Field1, out item))
                return;
            int old = item.valueA;
            item.valueA = count.Field2;
            int change = count.Field2 - old;
            if (!count.Field3 && change < 0)
                GameEventHub.RaiseTextMessage(ItemLossTextId, new object[] { item.GetName(), -change });
            else if (!count.Field3 && change > 0)
                GameEventHub.RaiseTextMessage(ItemGainTextId, new object[] { item.GetName(), change });
            GameEventHub.RaiseSignal176(item, change);
        }

        [MsgIds(10218)]
        void On10218(Message_kx message)
        {
            var loss = message.GetBody<SocketStruct186>();
            GameEventHub hub = Hub;
            ClientItem item;
            if (!hub.clientItemMap.TryGetItem(loss.Field1, out item))
                return;
            int slot = item.position;
            if (slot != ItemBag.NoPosition)
                hub.inventory.PutItem(slot, null);
            if (!loss.Field3 && loss.Field2)
                GameEventHub.RaiseTextMessage(ItemUsedTextId, new object[] { item.valueA, item.GetColoredName() });
            else if (!loss.Field3)
                GameEventHub.RaiseTextMessage(ItemLossTextId, new object[] { item.GetColoredName(), item.valueA });
            GameEventHub.RaiseSignal175(item, slot);
            hub.clientItemMap.Remove(loss.Field1);
        }

        // The record linked to an item, kept on the item and announced with it.
        [MsgIds(10220)]
        void On10220(Message_kx message)
        {
            var link = message.GetBody<SocketStruct245>();
            ClientItem item;
            if (!Hub.clientItemMap.TryGetItem(link.Field1, out item))
                return;
            item.SetLinkedData(link.Field2);
            GameEventHub.RaiseSignal179(item);
        }
    }
}
