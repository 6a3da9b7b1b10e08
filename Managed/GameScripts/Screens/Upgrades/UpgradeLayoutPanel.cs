// What the upgrade page's two layouts share: the hub events they follow while enabled (an entry
// change refreshes, an experience change only on a level-up, a full reload refreshes and selects
// again) and the count line shown on enable. The layouts keep their own fields.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public abstract class UpgradeLayoutPanel : MonoBehaviour
    {
        protected static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public abstract void Refresh();

        public abstract void RefreshAndSelect();

        // The layout's count line.
        protected abstract UITextWidget CountLine { get; }

        // A layout's own events, followed before the shared ones.
        protected virtual void FollowOwn(GameEventHub hub, bool on) {}

        public void OnEntryChanged(int id) { Refresh(); }

        public void OnExperienceChanged(bool flag)
        {
            if (flag)
                Refresh();
        }

        // The click that opens the detail panel on a slot's entry.
        protected static void Click(UpgradeSlot slot)
        {
            slot.GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
        }

        void OnEnable()
        {
            RefreshAndSelect();
            GameEventHub hub = Hub;
            FollowOwn(hub, true);
            hub.UpgradeEntryChanged += OnEntryChanged;
            hub.Signal140 += OnExperienceChanged;
            hub.Signal173 += RefreshAndSelect;
            UpgradeCountLine.Show(CountLine);
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            FollowOwn(hub, false);
            hub.UpgradeEntryChanged -= OnEntryChanged;
            hub.Signal140 -= OnExperienceChanged;
            hub.Signal173 -= RefreshAndSelect;
        }
    }
}
