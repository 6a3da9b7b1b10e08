// A page of bag 2 (16 cells a page by default): its cells in the order of their object names, the
// page refreshed after every bag event and on its refresh message.
using System;
using System.Globalization;

namespace GameScripts.Screens.Items
{
    public class Bag2GridView : BagPageView
    {
        public const int Bag = 2;

        public Bag2ItemSlot[] slots;
        public int pageSize = 16;

        public override int BagType { get { return Bag; } }
        public override int PageCells { get { return pageSize; } }

        public override ItemSlot[] GetSlots()
        {
            if (slots == null || slots.Length == 0)
            {
                slots = ComponentsInChildren<Bag2ItemSlot>(true);
                CompareInfo compare = CultureInfo.InvariantCulture.CompareInfo;
                Array.Sort(slots, (a, b) => compare.Compare(a.GameObjectGetter().name, b.GameObjectGetter().name, CompareOptions.None));
            }
            return slots;
        }

        protected override void AfterEvent() { Refresh(); }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        // The refresh message of the bag screen.
        public void RefreshPage() { Refresh(); }

        public void Subscribe()
        {
            GetSlots();
            Refresh();
            AddSideBagHandlers();
        }

        public void Unsubscribe()
        {
            RemoveSideBagHandlers();
        }

        protected override void OnBag2Expanded()
        {
            UnlockNewestCell(Bag);
            AfterEvent();
        }

        protected override void OnCellsChanged(int value) { Refresh(); }
    }
}
