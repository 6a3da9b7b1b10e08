// A bag's occupied and total cell counts (the main bag's unless the label names another, as the gem
// bag's does), kept up to date while the label is active by the bag events that touch that bag and by
// the growth of either bag. The current bag type is the one the bag views and the sort button read.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class BagCountLabel : MonoBehaviour
    {
        public static int CurrentBagType;

        // The bag counted: 0, the main bag, unless set.
        public int bag;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        bool InCountedBag(int position) { return position >= 0 && position >> ItemBag.SlotBits == bag; }

        static int PositionOf(object item)
        {
            var owned = item as ClientItem;
            return owned != null ? owned.position : ItemBag.NoPosition;
        }

        public void UpdateCount()
        {
            // Before a role enters the game there is no inventory to count.
            if (Hub.inventory == null)
                return;
            int occupied, cells;
            Hub.inventory.GetBagCounts(bag, out occupied, out cells);
            var pair = TransformGetter().SearchComponentInChildren<CountPairText>();
            if (pair != null)
                pair.Show(occupied, cells);
        }

        void OnEnable() { Subscribe(); }
        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            UpdateCount();
            GameEventHub hub = Hub;
            hub.Signal178 += OnItemMoved;
            hub.Signal173 += UpdateCount;
            hub.Signal174 += OnItemAdded;
            hub.Signal175 += OnItemRemoved;
            hub.Signal148 += UpdateCount;
            hub.Signal149 += UpdateCount;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal178 -= OnItemMoved;
            hub.Signal173 -= UpdateCount;
            hub.Signal174 -= OnItemAdded;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal148 -= UpdateCount;
            hub.Signal149 -= UpdateCount;
        }

        void OnItemMoved(object item, int previousPosition)
        {
            if (InCountedBag(previousPosition) || InCountedBag(PositionOf(item)))
                UpdateCount();
        }

        void OnItemAdded(object item)
        {
            if (InCountedBag(PositionOf(item)))
                UpdateCount();
        }

        void OnItemRemoved(object item, int position)
        {
            if (InCountedBag(position))
                UpdateCount();
        }
    }
}
