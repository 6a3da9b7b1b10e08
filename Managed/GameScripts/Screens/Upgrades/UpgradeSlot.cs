// One upgradeable entry as an icon slot: its icon (locked look while it cannot be upgraded, dimmed
// at level 0), the lock marker, the hint that it can be raised now, and a touch that opens the
// detail panel on it.
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class UpgradeSlot : MonoBehaviour
    {
        public static readonly Color NormalTint = Color.White;
        public static readonly Color DimTint = new Color(0.25f, 0.25f, 0.25f, 1f);
        public const string LockedSprite = "locked";

        public UpgradeEntry entry;
        public UpgradeDetailPanel detailPanel;
        public UIImageWidget icon;
        public Component lockMarker;
        public GameObject readyHint;

        public void SetEntry(UpgradeEntry e)
        {
            entry = e;
            if (e == null)
                return;
            bool ready = e.CanUpgrade();
            if (lockMarker != null)
                lockMarker.GameObjectGetter().SetActive(!ready);
            WidgetSetters.Sprite(icon, ready ? e.GetIconName() : LockedSprite);
            if (icon != null)
                icon.SetColor(e.level > 0 ? NormalTint : DimTint);
            if (readyHint != null)
                readyHint.SetActiveRecursively(ready && GameEventHub.GetPlayerLevel() >= e.RequiredLevel());
        }

        // Locked, the slot cannot be raised now either: its ready hint (which a page shown again
        // with all its children may have brought up) goes.
        public void ShowLocked()
        {
            WidgetSetters.Sprite(icon, LockedSprite);
            if (icon != null)
                icon.SetColor(DimTint);
            WidgetSetters.ActiveTree(lockMarker, true);
            WidgetSetters.ActiveTree(readyHint, false);
        }

        public void Clear()
        {
            WidgetSetters.Sprite(icon, LockedSprite);
            entry = null;
        }

        public void SetEntryIcon(UpgradeEntry e)
        {
            entry = e;
            if (e != null)
                WidgetSetters.Sprite(icon, e.GetIconName());
        }

        public UpgradeEntry GetEntry() { return entry; }

        public void ShowDetail()
        {
            if (entry != null && detailPanel != null)
                detailPanel.Show(entry, TransformGetter().LocalPositionGetter());
        }

        // The kit's touch on the slot.
        void OnClick() { ShowDetail(); }
    }
}
