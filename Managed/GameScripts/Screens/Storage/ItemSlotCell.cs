// One slot of the storage window: unopened (a slot to buy), opened and empty, or holding an item
// with its animated icon, its name in the quality colour and a sub-icon; a cell with an item icon
// shows the item's icon in place of its name. Taps offer the slot, send
// the quick mark in the owner's quick mode or ask for the item tip; drags start here and drops land
// here (the owner screen keeps the dragged cell and the move record).
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class ItemSlotCell : MonoBehaviour
    {
        public const int OfferTextId = 318;
        public const int LevelTextId = 1005;
        public const int LevelsPerSlot = 10;
        public const int MaxPricedPurchases = 10;
        public const int UnitPrice = 2;
        public const int MaxPrice = 20;
        public static readonly Vector3 LevelLabelPosition = new Vector3(0f, -34f, 0f);
        public static readonly Vector3 LevelSubIconScale = new Vector3(70f, 70f, 1f);
        public static readonly Color LevelSecondColor = new Color(177f / 255f, 151f / 255f, 95f / 255f, 1f);
        public static readonly Color LevelThirdColor = new Color(108f / 255f, 78f / 255f, 27f / 255f, 1f);

        public UISpriteFrameAnimation icon;
        public ItemIcon itemIcon;
        public GameObject countObject;
        public Component frameObject;
        public UITextWidget nameLabel;
        public UIImageWidget subIcon;
        public EquipmentScreen owner;
        public ClientItem item;
        public string defaultSubIcon = ItemIconRecord.DefaultSubIcon;
        public int slotPrice = UnitPrice;
        public bool unopened = true;
        public int slotIndex = -1;
        public int slotId = -1;
        public bool locked;

        public int GetSlotIndex() { return slotIndex; }
        public void SetSlotIndex(int value) { slotIndex = value; }
        public int GetSlotId() { return slotId; }
        public void SetSlotId(int value) { slotId = value; }
        public void SetSlotIdFrom(int container, int index) { slotId = container << ItemBag.SlotBits | index; }
        public bool IsLocked() { return locked; }
        public void SetLocked(bool value) { locked = value; }
        public ClientItem GetItem() { return item; }

        // The price of the next slot after that many purchases.
        public static int PriceAfter(int purchases) { return purchases >= 0 && purchases < MaxPricedPurchases ? (purchases + 1) * UnitPrice : MaxPrice; }

        public void SetItem(ClientItem value)
        {
            unopened = false;
            item = value;
            WidgetSetters.ActiveTree(frameObject, false);
            if (countObject != null)
                countObject.active = false;
            ItemIcon.ShowOn(itemIcon, value != null ? ItemIconRecord.Prefix(value) : null);
            if (value == null)
            {
                if (icon != null)
                    icon.ShowIdle();
                WidgetSetters.ActiveTree(nameLabel, false);
                WidgetSetters.ActiveTree(subIcon, false);
                return;
            }
            if (icon != null)
                icon.Play(ItemIconRecord.Prefix(value), 0, ItemIconRecord.FrameRate(value));
            Transform parent = TransformGetter().parent;
            if (parent == null || parent.GameObjectGetter().activeSelf)
            {
                WidgetSetters.ActiveTree(frameObject, value.flag);
                WidgetSetters.ActiveTree(nameLabel, itemIcon == null);
            }
            if (nameLabel != null && ItemIconRecord.HasRecord(value))
            {
                nameLabel.SetText(value.GetName());
                nameLabel.SetColor(value.GetQualityColor());
            }
            ShowSubIcon(value);
        }

        void ShowSubIcon(ClientItem value)
        {
            if (subIcon == null)
                return;
            if (ItemIconRecord.Kind(value) == ItemIconRecord.PlainKind)
            {
                WidgetSetters.ActiveTree(subIcon, false);
                return;
            }
            string name = ItemIconRecord.SubIcon(value);
            if (string.IsNullOrEmpty(name))
            {
                WidgetSetters.ActiveTree(subIcon, false);
                return;
            }
            subIcon.SetSpriteName(name);
            WidgetSetters.ActiveTree(subIcon, name != defaultSubIcon);
        }

        public void Clear()
        {
            unopened = true;
            item = null;
            ItemIcon.ShowOn(itemIcon, null);
            if (icon != null)
                icon.ShowRest();
            WidgetSetters.ActiveTree(NameLabel(), false);
            ShowLevelBand();
            WidgetSetters.ActiveTree(frameObject, false);
            WidgetSetters.ActiveTree(subIcon, false);
        }

        public void ClearQuiet()
        {
            unopened = false;
            item = null;
            ItemIcon.ShowOn(itemIcon, null);
            if (icon != null)
                icon.ShowIdle();
            WidgetSetters.ActiveTree(NameLabel(), false);
            if (countObject != null)
                countObject.active = false;
            WidgetSetters.ActiveTree(frameObject, false);
            WidgetSetters.ActiveTree(subIcon, false);
        }

        public void SetSelected(bool on)
        {
            if (nameLabel != null)
                nameLabel.GameObjectGetter().SetActiveRecursively(on);
            WidgetSetters.ActiveTree(frameObject, false);
        }

        void OnClick() { OnTap(); }

        // A drag that moves off the cell starts the item's drag.
        void OnDrag(Vector2 delta)
        {
            if (owner != null && owner.GetDragCell() != this)
                BeginDrag();
        }

        void OnDrop(GameObject dragged) { OnDropHere(); }

        public bool OnTap()
        {
            if (!locked && unopened)
                OfferSlot();
            if (item == null)
                return false;
            if (owner != null && owner.IsToggleOn() && !locked)
            {
                if (frameObject != null && frameObject.GameObjectGetter().activeSelf)
                    MsgSender.Send69(slotId);
                else
                    MsgSender.Send68(slotId);
                owner.NotifyToggleObject();
                return true;
            }
            GameObject iconObject = icon != null ? icon.GameObjectGetter() : GameObjectGetter();
            float half = iconObject.transform.LocalScaleGetter().x / 2f;
            GameEventHub.RaiseItemTip(GameObjectGetter(), item, TransformGetter().PositionGetter(), half);
            return true;
        }

        void OfferSlot()
        {
            slotPrice = PriceAfter(GameEventHub.GetSlotPurchaseCount());
            string text = GameDataText.Format(OfferTextId, slotPrice);
            new Toast().ShowWithOptions(text, GameObjectGetter(), () => MsgSender.Send73(), null, Toast.NoDepth);
        }

        public void BeginDrag()
        {
            if (item == null)
                return;
            if (owner != null)
                owner.SetDragCell(this);
            DragCursor.Show();
            DragCursor.PlayAnimation(ItemIconRecord.Prefix(item), 0, ItemIconRecord.FrameRate(item));
            DragCursor.SetChildSprites(ItemIconRecord.Kind(item) == ItemIconRecord.PlainKind ? null : ItemIconRecord.SubIcon(item));
        }

        public void OnDropHere()
        {
            ItemSlotCell dragged = owner != null ? owner.GetDragCell() : null;
            if (unopened || dragged == null)
                return;
            ItemMoveRecord move = owner.GetMoveRecord();
            move.sourceFlag = dragged.locked ? 1 : 0;
            move.targetFlag = locked ? 1 : 0;
            move.sourceSlotId = dragged.slotId;
            move.targetSlotId = slotId;
            StorageModel storage = Singleton<GameEventHub>.instance.storageModel;
            move.modeValue = storage != null ? storage.GetMoveMode() : 0;
            MsgSender.Send72(move.sourceFlag, move.targetFlag, move.sourceSlotId, move.targetSlotId, move.modeValue);
            owner.ResetSelection();
        }

        // The level band of this slot: shown while the player's level + 10 lies in its ten levels.
        public void ShowLevelBand()
        {
            if (countObject == null)
                return;
            int level = ItemPlayer.Level + LevelsPerSlot;
            countObject.active = LevelsPerSlot * slotId <= level && level < LevelsPerSlot * (slotId + 1);
        }

        public void ShowLevelLabel()
        {
            if (countObject == null)
                return;
            var label = countObject.GetComponent<UITextWidget>();
            if (label != null)
            {
                label.SetText(GameDataText.Format(LevelTextId, slotId * LevelsPerSlot));
                label.SetSecondColor(LevelSecondColor);
                label.EffectColor = LevelThirdColor;
                label.SetColor(Color.White);
            }
            countObject.transform.LocalPositionSetter(LevelLabelPosition);
            if (subIcon != null)
                subIcon.TransformGetter().LocalScaleSetter(LevelSubIconScale);
        }

        UITextWidget NameLabel()
        {
            if (nameLabel == null)
                nameLabel = SearchComponentInChildren<UITextWidget>();
            return nameLabel;
        }
    }
}
