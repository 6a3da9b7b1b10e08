// A reward cell: the item it shows, or the icon path of a currency, and its count label.
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class ItemCell : MonoBehaviour
    {
        public UITextWidget countLabel;
        public ClientItem item;
        public string iconPath;

        public void SetItem(ClientItem value) { item = value; iconPath = null; }

        public void SetIcon(string path) { iconPath = path; item = null; }

        public void SetCount(string text, int depth)
        {
            if (countLabel == null)
                return;
            countLabel.SetText(text);
            countLabel.SetDepth(depth);
        }
    }
}
