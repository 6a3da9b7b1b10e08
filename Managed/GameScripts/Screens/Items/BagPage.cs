// The cells of one page of a bag: page p of n cells holds the bag's cells p*n to p*n+n-1. A
// position carries the bag in bit 12 and up and the cell in the low 12 bits.
using GameScripts.GameData.Items;

namespace GameScripts.Screens.Items
{
    public struct BagPage
    {
        public readonly int bag, page, cells;

        public BagPage(int bag, int page, int cells)
        {
            this.bag = bag;
            this.page = page;
            this.cells = cells;
        }

        public int First { get { return page * cells; } }
        public int Last { get { return (page + 1) * cells - 1; } }

        // The cell of the position when it lies on this page of the bag; the no-cell value otherwise.
        public int CellOf(int position)
        {
            if (position < 0 || position >> ItemBag.SlotBits != bag)
                return ItemBag.NoPosition;
            int cell = position & ItemBag.SlotMask;
            return cell >= First && cell <= Last ? cell : ItemBag.NoPosition;
        }

        // Each open cell of the bag on this page with its item (null for an empty cell); none without
        // the inventory or the bag.
        public void ShowOpenCells(Inventory inventory, System.Action<int, ClientItem> show)
        {
            ItemBag shown = inventory != null ? inventory.GetBag(bag) : null;
            if (shown == null)
                return;
            int last = System.Math.Min(Last, shown.GetSlotCount() - 1);
            for (int cell = First; cell <= last; cell++)
                show(cell, shown.GetItemAt(cell));
        }
    }
}
