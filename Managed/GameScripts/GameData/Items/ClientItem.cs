// The item held in the inventory and the item map: an owned item with its server unique id and its
// packed position (bag x 4096 + slot; -1 in no bag). Its extra tip text is the button group of the
// actions that the item window offers.
using System.Collections.Generic;
using System.Text;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public class ClientItem : ClientItemInfo
    {
        public const int ActionTextBase = 200;

        public bool flag;
        public long uniqueId;
        public int position;
        public int sourceMode;
        // The server record linked to the item (message 10220); the item's views read it when the
        // hub announces the change.
        public object linkedData;

        public ClientItem() { position = ItemBag.NoPosition; }

        public void SetLinkedData(object data) { linkedData = data; }

        public void InitFrom(ClientItemInfo template, long uid)
        {
            CopyFrom(template);
            uniqueId = uid;
        }

        public ClientItem Clone()
        {
            var copy = new ClientItem();
            copy.Init(GetId(), valueA, expiryTime, extraText, true);
            copy.uniqueId = uniqueId;
            copy.position = position;
            copy.contents = contents;
            copy.linkedData = linkedData;
            return copy;
        }

        public int GetPosition() { return position; }

        // An update's value is the item's new stack count.
        public void ApplyUpdate(int value) { valueA = value; }

        public override void Reset()
        {
            base.Reset();
            position = ItemBag.NoPosition;
            uniqueId = 0;
            flag = false;
        }

        public override string GetTipBody() { return base.GetTipBody(); }

        public override string GetExtraTipText()
        {
            ItemAction[] actions = Singleton<ItemActionTable>.instance.Lookup(GetActionContext(), GetItemType());
            if (actions == null)
                return "";
            var buttons = new StringBuilder();
            foreach (ItemAction action in actions)
                if (ItemActions.IsActionAllowed(this, action))
                    buttons.Append(ItemTipMarkup.FormatButton(ExlTableSet.GetText(ActionTextBase + (int)action), (int)action));
            return ItemTipMarkup.FrameButtons(buttons.ToString());
        }

        // The item window's context: from the bag the item lies in, then from its parts; a hidden
        // value line of 1, 2 or 3 takes that line's context instead.
        public ItemActionContext GetActionContext()
        {
            ItemActionContext context = ItemActionContext.None;
            int bag = position < 0 ? -1 : position >> ItemBag.SlotBits;
            if (bag == 0)
                context = ItemActionContext.MainBag;
            else if (bag == Inventory.EquippedBag || (bag >= Inventory.FirstEquipmentSet && bag <= Inventory.LastEquipmentSet))
            {
                int mode = enhance != null ? enhance.stateFlag : 0;
                context = mode == 1 ? ItemActionContext.EquippedMode1 : mode == 3 ? ItemActionContext.EquippedMode3 : ItemActionContext.None;
            }
            else if (bag == 4)
                context = ItemActionContext.Bag4;
            else if (growthState != null && growthState.serverFlag)
                context = ItemActionContext.Growth;
            else if (gemState != null)
                context = gemState.flag ? ItemActionContext.Gem1 : ItemActionContext.Gem0;
            else if (attachRecord != null && attachState != null && (attachState.state == 1 || attachState.state == 2))
                context = attachState.state == 1 ? ItemActionContext.Attachment1 : ItemActionContext.Attachment2;
            if (hideValueLine == 1 || hideValueLine == 2)
                context = ItemActionContext.HiddenValue12;
            else if (hideValueLine == 3)
                context = ItemActionContext.HiddenValue3;
            return context;
        }
    }

    public class ClientItemMap
    {
        public readonly Dictionary<long, ClientItem> items = new Dictionary<long, ClientItem>();

        public bool Remove(long uid) { return items.Remove(uid); }
        public void Add(long uid, ClientItem item) { items[uid] = item; }
        public bool TryGetItem(long uid, out ClientItem item) { return items.TryGetValue(uid, out item); }
    }
}
