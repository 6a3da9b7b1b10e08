// One piece of equipment in a workbench list entry: its icon, its name in its quality colour and its
// enhancement level; the item goes to the entry's holder. An item without enhancement leaves the
// widgets as they were; an enhancement of the item redraws the level.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class EquipmentEntry : MonoBehaviour
    {
        public UIWidget iconWidget;
        public UITextWidget nameLabel;
        public UITextWidget levelLabel;
        public ClientItem item;
        public ItemHolder holder;
        public int iconDepth;

        public void SetItem(ClientItem value)
        {
            if (iconWidget != null)
                iconWidget.SetDepth(iconDepth);
            if (value == null)
            {
                WorkbenchIcons.ShowEmpty(iconWidget);
                WidgetSetters.TextOrKeep(nameLabel, "");
                WidgetSetters.TextOrKeep(levelLabel, "");
            }
            else if (value.enhance != null)
            {
                WorkbenchIcons.Show(iconWidget, value);
                if (nameLabel != null)
                {
                    nameLabel.SetText(value.GetName());
                    nameLabel.SetColor(value.GetQualityColor());
                }
                WidgetSetters.TextOrKeep(levelLabel, value.enhance.GetLevelText());
            }
            if (holder != null)
                holder.SetItem(value);
            item = value;
        }

        public ClientItem GetItem() { return item; }

        public void OnItemUpdated(object updated)
        {
            if (item != null && item.enhance != null)
                WidgetSetters.TextOrKeep(levelLabel, item.enhance.GetLevelText());
        }

        void OnEnable() { Singleton<GameEventHub>.instance.Signal179 += OnItemUpdated; }
        void OnDisable() { Singleton<GameEventHub>.instance.Signal179 -= OnItemUpdated; }
    }
}
