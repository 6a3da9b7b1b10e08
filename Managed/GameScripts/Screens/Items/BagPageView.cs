// One page of a bag screen: the item cells of the page's range of one bag, filled from the player's
// inventory and kept in step with the hub's bag events. Positions carry the bag in bit 12 and up and
// the cell in the low 12 bits; positions of other bags and cells of other pages are ignored.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public abstract class BagPageView : MonoBehaviour
    {
        public int pageIndex;

        protected static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public abstract int BagType { get; }
        public abstract int PageCells { get; }

        // The page's cells, looked up once.
        public abstract ItemSlot[] GetSlots();

        BagPage Page { get { return new BagPage(BagType, pageIndex, PageCells); } }

        public int GetFirstCell() { return Page.First; }
        public int GetLastCell() { return Page.Last; }
        public int ToPageCell(int position) { return Page.CellOf(position); }

        // Every cell cleared (locked), then the bag's open cells of the page shown.
        public void Refresh()
        {
            ItemSlot[] slots = GetSlots();
            foreach (ItemSlot slot in slots)
                slot.Clear();
            Page.ShowOpenCells(Hub.inventory, ShowAt);
        }

        // The cell's slot; none when the page has fewer slots than cells.
        protected ItemSlot SlotOf(int cell)
        {
            ItemSlot[] slots = GetSlots();
            int index = cell % PageCells;
            return index < slots.Length ? slots[index] : null;
        }

        protected void ShowAt(int cell, ClientItemSeed item)
        {
            ItemSlot slot = SlotOf(cell);
            if (slot != null)
                slot.Show(item);
        }

        // Run after each bag event handler.
        protected virtual void AfterEvent() {}

        protected void OnPlayerDataLoaded()
        {
            Refresh();
            AfterEvent();
        }

        protected void OnItemAdded(object item)
        {
            var added = item as ClientItem;
            int cell = added != null ? ToPageCell(added.position) : ItemBag.NoPosition;
            if (cell != ItemBag.NoPosition)
                ShowAt(cell, added);
            AfterEvent();
        }

        protected virtual void OnItemRemoved(object item, int position)
        {
            int cell = ToPageCell(position);
            if (cell != ItemBag.NoPosition)
                ShowAt(cell, null);
            AfterEvent();
        }

        protected void OnItemChanged(object item, int value)
        {
            var changed = item as ClientItem;
            int cell = changed != null ? ToPageCell(changed.position) : ItemBag.NoPosition;
            ItemSlot slot = cell != ItemBag.NoPosition ? SlotOf(cell) : null;
            if (slot != null)
                slot.RefreshCount();
            AfterEvent();
        }

        // The previous cell is emptied only while it still shows the moved item.
        protected void OnItemMoved(object item, int previousPosition)
        {
            var moved = item as ClientItem;
            if (moved != null)
            {
                int cell = ToPageCell(previousPosition);
                ItemSlot previous = cell != ItemBag.NoPosition ? SlotOf(cell) : null;
                var shown = previous != null ? previous.GetData() as ClientItem : null;
                if (shown != null && shown.uniqueId == moved.uniqueId)
                    previous.Show(null);
                cell = ToPageCell(moved.position);
                if (cell != ItemBag.NoPosition)
                    ShowAt(cell, moved);
            }
            AfterEvent();
        }

        // The last open cell of the bag, just bought, is unlocked when it lies on this page.
        protected bool UnlockNewestCell(int bagType)
        {
            ItemBag bag = Hub.inventory != null ? Hub.inventory.GetBag(bagType) : null;
            int newest = bag != null ? bag.GetSlotCount() - 1 : -1;
            bool onPage = newest >= GetFirstCell() && newest <= GetLastCell();
            if (onPage)
                ShowAt(newest, null);
            return onPage;
        }

        // The handlers of the side bags' pages, in their subscription order.
        protected void AddSideBagHandlers()
        {
            GameEventHub hub = Hub;
            hub.Signal176 += OnItemChanged;
            hub.Signal178 += OnItemMoved;
            hub.Signal173 += OnPlayerDataLoaded;
            hub.Signal174 += OnItemAdded;
            hub.Signal175 += OnItemRemoved;
            hub.Signal149 += OnBag2Expanded;
            hub.Signal177 += OnCellsChanged;
        }

        protected void RemoveSideBagHandlers()
        {
            GameEventHub hub = Hub;
            hub.Signal176 -= OnItemChanged;
            hub.Signal178 -= OnItemMoved;
            hub.Signal173 -= OnPlayerDataLoaded;
            hub.Signal174 -= OnItemAdded;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal149 -= OnBag2Expanded;
            hub.Signal177 -= OnCellsChanged;
        }

        protected virtual void OnBag2Expanded() {}

        protected virtual void OnCellsChanged(int value) {}
    }
}
