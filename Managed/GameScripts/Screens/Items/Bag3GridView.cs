// A page of bag 3 (9 cells a page by default) of pick cells; a removal also raises the hub's item
// action with no item, so that the picking screen lets go of it.
using GameScripts.GameData.Items;
using GameScripts.GameState;

namespace GameScripts.Screens.Items
{
    public class Bag3GridView : BagPageView
    {
        public const int Bag = 3;

        public PickItemSlot[] slots;
        public int pageSize = 9;

        public override int BagType { get { return Bag; } }
        public override int PageCells { get { return pageSize; } }

        public override ItemSlot[] GetSlots()
        {
            if (slots == null || slots.Length == 0)
                slots = ComponentsInChildren<PickItemSlot>(true);
            return slots;
        }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        // The bag screen's refresh message (Bag2GridView's) refreshes this page too.
        public void RefreshPage() { Refresh(); }

        public void Subscribe()
        {
            Refresh();
            AddSideBagHandlers();
        }

        public void Unsubscribe()
        {
            RemoveSideBagHandlers();
        }

        protected override void OnItemRemoved(object item, int position)
        {
            base.OnItemRemoved(item, position);
            GameEventHub.RaiseItemAction(null, 0);
        }

        protected override void OnBag2Expanded() { UnlockNewestCell(Bag2GridView.Bag); }

        // Every cell that holds an owned item shows the value.
        protected override void OnCellsChanged(int value)
        {
            foreach (ItemSlot slot in GetSlots())
                if (slot.GetData() is ClientItem)
                    slot.SetCountText(value);
        }
    }
}
