// An item slot: shows one item's icon sprite.
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemSlot : MonoBehaviour
    {
        public UIImageWidget icon;
        [System.NonSerialized] public ClientItemSeed item;

        public void Show(ClientItemSeed shown)
        {
            item = shown;
            Refresh();
        }

        void Refresh()
        {
            if (icon != null)
                icon.SetSpriteName(item != null && item.IsBound ? item.GetIconName() : null);
        }
    }
}
