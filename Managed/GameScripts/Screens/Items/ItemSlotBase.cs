// One cell of an item grid: the item it shows (null for nothing), its icon and count text (found
// once among the cell's objects), the item's name where the cell has a name line, and whether the cell is locked (not bought yet). A new cell is
// locked; showing anything, null included, unlocks it; clearing locks it again. An empty cell shows
// its hint (what a cell of its kind holds), if it has one.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemSlotBase : MonoBehaviour
    {
        public ClientItemSeed data;
        public ItemIcon icon;
        public UITextWidget countText;
        // The item's name under the cell, where the cell shows one (a drop or a reward).
        public UITextWidget nameText;
        // Written before the count ("x" makes "x5" where a bare number would not read as a count).
        public string countPrefix = "";
        public bool locked = true;
        public GameObject emptyHint;

        public void SetData(ClientItemSeed value)
        {
            data = value;
            locked = false;
            // A record without its table row has no icon: the empty one.
            SetIcon(value != null && value.IsBound ? value.GetIconName() : null);
            WidgetSetters.Text(nameText, value != null && value.IsBound ? value.GetName() : "");
            WidgetSetters.ActiveTree(emptyHint, value == null);
        }

        // A record of the item table's row (unbound when the row is missing).
        public void SetDataById(int templateId)
        {
            var record = new ClientItemSeed();
            record.Load(templateId);
            SetData(record);
        }

        // A cell without an icon object shows no icon.
        public void SetIcon(string iconName)
        {
            if (GetIcon() != null)
                icon.SetIcon(iconName);
        }

        public void SetCountText(int count)
        {
            UITextWidget text = GetCountText();
            if (text != null)
                text.SetText(countPrefix + count.ToString(CultureInfo.InvariantCulture));
        }

        public ClientItemSeed GetData() { return data; }

        public ItemIcon GetIcon()
        {
            if (icon == null)
                icon = SearchComponentInChildren<ItemIcon>();
            return icon;
        }

        public UITextWidget GetCountText()
        {
            if (countText == null)
                countText = SearchComponentInChildren<UITextWidget>();
            return countText;
        }

        public virtual void Clear()
        {
            if (GetIcon() != null)
                icon.ShowDefault();
            data = null;
            locked = true;
            WidgetSetters.ActiveTree(emptyHint, true);
        }

        // The hub's item tip beside the cell, sized by the icon's widget; false for an empty cell.
        public bool ShowTip()
        {
            if (data == null)
                return false;
            GameObject iconObject = GetIcon() != null ? icon.GameObjectGetter() : GameObjectGetter();
            UIWidget widget = iconObject.GetComponent<UIImageWidget>();
            if (widget == null)
                widget = iconObject.GetComponent<UITextureWidget>();
            float half = widget != null ? widget.TransformGetter().LocalScaleGetter().x / 2f : 0f;
            GameEventHub.RaiseItemTip(GameObjectGetter(), data, TransformGetter().PositionGetter(), half);
            return true;
        }

        public void OnTipMessage() { ShowTip(); }
    }
}
