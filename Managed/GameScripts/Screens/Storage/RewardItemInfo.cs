// One reward cell of the reward screen: hidden (its empty frame only) or showing a reward record
// with its frame animation, name and sub-icon; a cell with an item icon shows the reward's icon in
// place of its name. A tap claims the reward unless the main bag is full;
// a reward of kind 8 is claimed when it is set, once per received record (a rebuild that shows the
// same record again does not claim it again).
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class RewardItemInfo : MonoBehaviour
    {
        public const int BagFullText = 5207;

        public Component emptyFrame;
        public UIImageWidget subIcon;
        public GameObject tapArea;
        public ClientItemInfo record;
        public UISpriteFrameAnimation frameAnimation;
        public UITextWidget nameLabel;
        public ItemIcon itemIcon;
        public int kind;
        public int index;
        // The kind-8 record whose claim this cell has sent.
        public ClientItemInfo claimedRecord;

        public ClientItemInfo GetRecord() { return record; }
        public int GetIndex() { return index; }
        public void SetIndex(int value) { index = value; }

        public UISpriteFrameAnimation GetFrameAnimation()
        {
            if (frameAnimation == null)
                frameAnimation = GetComponent<UISpriteFrameAnimation>();
            return frameAnimation;
        }

        public void Show(bool visible)
        {
            GameObject self = GameObjectGetter();
            if (visible)
            {
                self.SetActiveRecursively(true);
                return;
            }
            self.SetActiveRecursively(false);
            self.active = true;
            if (emptyFrame != null)
                emptyFrame.GameObjectGetter().SetActiveRecursively(true);
        }

        public void SetRecord(ClientItemInfo value)
        {
            record = value;
            ItemIcon.ShowOn(itemIcon, value != null ? ItemIconRecord.Prefix(value) : null);
            if (itemIcon != null)
                HideLabel();
            if (value == null)
            {
                if (GetFrameAnimation() != null)
                    frameAnimation.ShowIdle();
                return;
            }
            if (nameLabel != null && ItemIconRecord.HasRecord(value))
            {
                nameLabel.SetText(value.GetName());
                nameLabel.SetColor(value.GetQualityColor());
            }
            string sub = ItemIconRecord.Type(value) == ItemIconRecord.CounterType ? ItemIconRecord.OwnSprite(value) : ItemIconRecord.SubIcon(value);
            if (subIcon != null)
            {
                if (sub != ItemIconRecord.DefaultSubIcon)
                    subIcon.SetSpriteName(sub);
                else
                    subIcon.GameObjectGetter().SetActiveRecursively(false);
            }
            kind = ItemIconRecord.Kind(value);
            if (kind == ItemIconRecord.ClaimAtOnceKind && !ReferenceEquals(value, claimedRecord))
            {
                claimedRecord = value;
                OnClick();
            }
        }

        public void OnClick()
        {
            if (tapArea == null || !tapArea.activeSelf || record == null)
                return;
            if (kind != ItemIconRecord.ClaimAtOnceKind)
            {
                Inventory inventory = Singleton<GameEventHub>.instance.inventory;
                ItemBag bag = inventory != null ? inventory.GetBag0() : null;
                if (bag != null && bag.GetFreeSlotCount() == 0)
                {
                    GameEventHub.RaiseTextMessage(BagFullText, new object[0]);
                    return;
                }
            }
            MsgSender.Send10304(index);
        }

        public void HideLabel()
        {
            if (frameAnimation == null)
            {
                GetFrameAnimation();
                if (nameLabel == null)
                    nameLabel = SearchComponentInChildren<UITextWidget>();
            }
            if (nameLabel != null)
                nameLabel.GameObjectGetter().SetActiveRecursively(false);
        }

        public void ShowLabelHere()
        {
            if (nameLabel == null)
                return;
            nameLabel.GameObjectGetter().SetActiveRecursively(true);
            nameLabel.TransformGetter().LocalPositionSetter(TransformGetter().LocalPositionGetter());
        }
    }
}
