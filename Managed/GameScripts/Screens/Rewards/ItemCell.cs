// A reward cell: the item it shows, or the icon path of a currency, drawn on its icon widget, and its
// count label.
using GameScripts.GameData.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class ItemCell : MonoBehaviour
    {
        public UITextWidget countLabel;
        public UITextureWidget icon;
        public ClientItem item;
        public string iconPath;

        public void SetItem(ClientItem value)
        {
            item = value;
            iconPath = null;
            if (icon != null && value != null)
                icon.SetMaterial(ItemIcon.Materials.GetMaterial(value.GetIconName(), icon, false));
        }

        // A currency's icon by its resource path.
        public void SetIcon(string path)
        {
            iconPath = path;
            item = null;
            if (icon != null && !string.IsNullOrEmpty(path))
                icon.SetMaterial(ItemIcon.Materials.GetMaterial(path, icon, true));
        }

        public void SetCount(string text, int depth)
        {
            if (countLabel == null)
                return;
            countLabel.SetText(text);
            countLabel.SetDepth(depth);
        }
    }
}
