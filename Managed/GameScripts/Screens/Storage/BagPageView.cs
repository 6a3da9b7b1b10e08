// One page of 16 storage cells over 16 consecutive slots of the main bag (bag 0), kept in step with
// the hub's item events from enable to disable. Slot ids carry the container in bit 12 and up.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class BagPageView : MonoBehaviour
    {
        public static int SlotsPerPage = 16;
        public static int Container = 0;

        public ItemSlotCell[] cells;
        public int page;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        BagPage Page { get { return new BagPage(Container, page, SlotsPerPage); } }

        public int FirstIndex() { return Page.First; }
        public int LastIndex() { return Page.Last; }
        // The index of a main-bag slot id on this page; the no-slot value otherwise.
        public int ToLocalIndex(int slotId) { return Page.CellOf(slotId); }

        public ItemSlotCell[] GetCells()
        {
            if (cells == null || cells.Length == 0)
                cells = ComponentsInChildren<ItemSlotCell>(true);
            return cells;
        }

        void OnEnable()
        {
            Refresh();
            GameEventHub hub = Hub;
            hub.Signal174 += OnItemAdded;
            hub.Signal178 += OnItemMoved;
            hub.Signal173 += Refresh;
            hub.Signal175 += OnItemRemoved;
            hub.Signal148 += OnCapacityChanged;
            hub.Signal095 += OnItemUpdated;
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal174 -= OnItemAdded;
            hub.Signal178 -= OnItemMoved;
            hub.Signal173 -= Refresh;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal148 -= OnCapacityChanged;
            hub.Signal095 -= OnItemUpdated;
        }

        public void Refresh()
        {
            ItemSlotCell[] all = GetCells();
            for (int i = 0; i < all.Length; i++)
            {
                all[i].Clear();
                all[i].SetSlotId(i | Container << ItemBag.SlotBits);
            }
            Page.ShowOpenCells(Hub.inventory, Show);
        }

        // The cell of a page index; none past the cells the page has.
        ItemSlotCell CellOf(int index)
        {
            ItemSlotCell[] all = GetCells();
            int cell = index % SlotsPerPage;
            return index >= 0 && cell < all.Length ? all[cell] : null;
        }

        void Show(int index, ClientItem item)
        {
            ItemSlotCell cell = CellOf(index);
            if (cell != null)
                cell.SetItem(item);
        }

        void ShowAtSlot(int slotId, ClientItem item)
        {
            int index = ToLocalIndex(slotId);
            if (index != ItemBag.NoPosition)
                Show(index, item);
        }

        public void OnItemAdded(object added)
        {
            var item = added as ClientItem;
            if (item != null)
                ShowAtSlot(item.GetPosition(), item);
        }

        public void OnItemRemoved(object removed, int slotId) { ShowAtSlot(slotId, null); }

        // The old cell is emptied only while it still shows the moved item.
        public void OnItemMoved(object moved, int oldSlotId)
        {
            var item = moved as ClientItem;
            if (item == null)
                return;
            int old = ToLocalIndex(oldSlotId);
            ItemSlotCell oldCell = old != ItemBag.NoPosition ? CellOf(old) : null;
            if (oldCell != null && oldCell.GetItem() != null && oldCell.GetItem().uniqueId == item.uniqueId)
                oldCell.SetItem(null);
            ShowAtSlot(item.GetPosition(), item);
        }

        public void OnItemUpdated(long itemId, int value, int slotId)
        {
            ClientItemMap map = Hub.clientItemMap;
            ClientItem item;
            if (map == null || !map.TryGetItem(itemId, out item))
                return;
            item.ApplyUpdate(value);
            ShowAtSlot(slotId, item);
        }

        // The slot just bought is drawn as opened and empty.
        public void OnCapacityChanged()
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetBag(Container) : null;
            int last = bag != null ? bag.GetSlotCount() - 1 : -1;
            if (last >= FirstIndex() && last <= LastIndex())
                Show(last, null);
        }
    }
}
