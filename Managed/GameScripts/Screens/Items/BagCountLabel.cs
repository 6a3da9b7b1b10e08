// The main bag's occupied and total cell counts, kept up to date while the label is active by the
// bag events that touch the current bag (which the bag views and the sort button also read).
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class BagCountLabel : MonoBehaviour
    {
        public static int CurrentBagType;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static bool InCurrentBag(int position) { return position >= 0 && position >> ItemBag.SlotBits == CurrentBagType; }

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
            Hub.inventory.GetBag0Counts(out occupied, out cells);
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
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.Signal178 -= OnItemMoved;
            hub.Signal173 -= UpdateCount;
            hub.Signal174 -= OnItemAdded;
            hub.Signal175 -= OnItemRemoved;
            hub.Signal148 -= UpdateCount;
        }

        void OnItemMoved(object item, int previousPosition)
        {
            if (InCurrentBag(previousPosition) || InCurrentBag(PositionOf(item)))
                UpdateCount();
        }

        void OnItemAdded(object item)
        {
            if (InCurrentBag(PositionOf(item)))
                UpdateCount();
        }

        void OnItemRemoved(object item, int position)
        {
            if (InCurrentBag(position))
                UpdateCount();
        }
    }
}
