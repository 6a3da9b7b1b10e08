// Keeps a view of one container in step with the hub's item events. Events place an item by its
// equipment position, not by its slot index.
using GameScripts.GameData.Items;
using GameScripts.GameState;

namespace GameScripts.Screens.Storage
{
    public class BagSlotBinder
    {
        public readonly IBagSlotView view;
        public readonly int container;

        public BagSlotBinder(IBagSlotView view, int container)
        {
            this.view = view;
            this.container = container;
        }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Attach()
        {
            RefreshAll();
            GameEventHub hub = Hub;
            hub.Signal173 += RefreshAll;
            hub.Signal178 += OnItemMoved;
            hub.Signal175 += OnItemRemoved;
        }

        public void Detach()
        {
            GameEventHub hub = Hub;
            hub.Signal173 -= RefreshAll;
            hub.Signal178 -= OnItemMoved;
            hub.Signal175 -= OnItemRemoved;
        }

        public void RefreshAll()
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetBag(container) : null;
            if (bag == null)
                return;
            for (int i = 0; i < bag.GetSlotCount(); i++)
                Show(i, bag.GetItemAt(i));
        }

        public void Show(int index, ClientItem item)
        {
            if (index < 0)
                return;
            if (ItemIconRecord.HasRecord(item))
                view.ShowItem(item);
            else
                view.ClearSlot(index);
        }

        void OnItemRemoved(object removed, int slotId)
        {
            var item = removed as ClientItem;
            if (ItemIconRecord.HasRecord(item) && slotId >> ItemBag.SlotBits == container)
                Show(item.GetKind(), null);
        }

        void OnItemMoved(object moved, int oldSlotId)
        {
            var item = moved as ClientItem;
            if (!ItemIconRecord.HasRecord(item))
                return;
            if (oldSlotId >> ItemBag.SlotBits == container)
                Show(item.GetKind(), null);
            if (item.GetPosition() >> ItemBag.SlotBits == container)
                Show(item.GetKind(), item);
        }
    }
}
