// Shows the details of the item of the entry it sits on: its extra attribute text and its icon.
using GameScripts.GameData.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class SelectionDetails : MonoBehaviour
    {
        public Component marker;
        public UIWidget iconWidget;
        public UITextWidget attributesLabel;
        public ItemHolder holder;
        public int iconDepth;

        public void OnPress() { Apply(); }

        public void Apply()
        {
            ClientItem item = ListSelection.SelectedItem(this, marker, ref holder);
            if (item == null)
                return;
            WidgetSetters.TextOrKeep(attributesLabel, item.GetEquipAttrText());
            WorkbenchIcons.Show(iconWidget, item, iconDepth);
        }
    }
}
