// An item entry's link: closes the current window and opens the item information window for the
// entry's item, whose id goes to the window stack's panel argument.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class ItemLinkButton : MonoBehaviour
    {
        public const int DefaultValue = 24;
        public const string ItemInfoPanel = "ui/items/item info";
        public const string ArgumentPrefix = "item:";

        public ClientItemSeed item;
        public GameObject target;
        public int value = DefaultValue;

        public void Init(ClientItemSeed linked, int linkedValue, GameObject linkedTarget)
        {
            item = linked;
            value = linkedValue;
            target = linkedTarget;
        }

        public void OnClick()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack == null || item == null)
                return;
            stack.CloseAll(null);
            stack.OpenWindow(ItemInfoPanel);
            stack.SetPanelArgument(ArgumentPrefix + item.GetId().ToString(CultureInfo.InvariantCulture));
        }

        public void Reset()
        {
            item = null;
            value = DefaultValue;
        }

        void OnDisable() { Reset(); }
        void OnDestroy() { Reset(); }
    }
}
