// A page of the main bag (the current bag of BagCountLabel, 16 cells a page), with the page tabs that
// learn of a cell bought on this page and the summary text of the hub's counted items.
using System.Globalization;
using System.Text;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class BagGridView : BagPageView
    {
        public static int PageSize = 16;
        // Entries are appended while the summary is at most this long.
        public const int SummaryLimit = 35;
        public const string SummaryEntrySeparator = " ";
        public const string SummaryCountSeparator = ":";

        public UITabGroup tabGroup;
        public ItemSlotEx[] slots;
        public string summaryText;

        public override int BagType { get { return BagCountLabel.CurrentBagType; } }
        public override int PageCells { get { return PageSize; } }

        public override ItemSlot[] GetSlots()
        {
            if (slots == null || slots.Length == 0)
                slots = ComponentsInChildren<ItemSlotEx>(true);
            return slots;
        }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            Refresh();
            GameEventHub hub = Hub;
            hub.Signal065 += OnItemCountListChanged;
            hub.Signal173 += OnPlayerDataLoaded;
            hub.Signal174 += OnItemAdded;
            hub.Signal175 += OnItemRemoved;
            hub.Signal148 += OnBagExpanded;
            hub.Signal176 += OnItemChanged;
            hub.Signal178 += OnItemMoved;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal065 -= OnItemCountListChanged;
            hub.Signal173 -= OnPlayerDataLoaded;
            hub.Signal174 -= OnItemAdded;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal148 -= OnBagExpanded;
            hub.Signal176 -= OnItemChanged;
            hub.Signal178 -= OnItemMoved;
        }

        void OnBagExpanded()
        {
            if (UnlockNewestCell(0) && tabGroup != null)
                tabGroup.NotifyTab(pageIndex);
        }

        // " <name>:<count>" per counted item while the text is at most 35 characters long.
        public void OnItemCountListChanged()
        {
            var summary = new StringBuilder();
            foreach (KeyedCount entry in Hub.dayCounts)
            {
                if (summary.Length > SummaryLimit)
                    break;
                var record = new ClientItemSeed();
                string name = record.Load(entry.key) ? record.GetName() : "";
                summary.Append(SummaryEntrySeparator).Append(name).Append(SummaryCountSeparator)
                    .Append(entry.value.ToString(CultureInfo.InvariantCulture));
            }
            summaryText = summary.ToString();
        }
    }
}
