// The item window's actions: which are allowed, what each does, and using an item.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public static class ItemActions
    {
        public const int NotRequestableTextId = 105;
        public const int ConfirmTextId = 194;
        public const int SellConfirmTextId = 195;
        public const int LevelTooLowTextId = 1100;
        public const int WrongClassTextId = 1103;
        public const int NotUsableTextId = 1105;
        public const int NotAvailableTextId = 9553;
        public const int UseStateValue = 10;
        // The use request's 64-bit value: -1 (both 32-bit halves -1).
        public const long UseRequestValue = -1;
        // The upgrade panel's origin of an item picked from the main bag.
        public const int MainBagOrigin = 0;

        static IItemScreens Views { get { return ItemScreens.current; } }

        // Action 0 needs the item's request switch, 2 and 7 its value line; every other is allowed.
        public static bool IsActionAllowed(ClientItem item, ItemAction action)
        {
            switch (action)
            {
            case ItemAction.Action0: return item.AllowsRequest();
            case ItemAction.Action2:
            case ItemAction.Action7: return item.ShowsValueLine();
            default: return true;
            }
        }

        public static bool ExecuteAction(object target, ItemAction action)
        {
            var item = target as ClientItem;
            if (item == null)
                return false;
            switch (action)
            {
            case ItemAction.Action0:
                return MsgSender.Send10211(item.uniqueId);
            case ItemAction.Action1:
            case ItemAction.Action3:
            case ItemAction.Action4:
            case ItemAction.Action23:
            case ItemAction.Action24:
                return UseItem(item, null, true, 0);
            case ItemAction.Action22:
                return UseItem(item, null, true, 1);
            case ItemAction.Action2:
            case ItemAction.Action7:
                Views.ShowConfirm(ConfirmText(item, action), () => Views.OnConfirmed(action, item));
                return true;
            case ItemAction.Action5:
                return MsgSender.Send10209(item.uniqueId, -1);
            case ItemAction.Action6:
            case ItemAction.Action8:
                SendSlotRecord(item, action);
                return true;
            case ItemAction.Action10:
            case ItemAction.Action11:
                Views.HandOver(action, item);
                return true;
            case ItemAction.Action13:
                Views.HandOver(action, item);
                Views.RaiseItemEvent(1, 0);
                return true;
            case ItemAction.Action12:
                MsgSender.Send10804(item.uniqueId, item.gemState != null ? item.gemState.value : 0);
                return true;
            case ItemAction.Action14:
                ItemRequestSenders.Send10901(item.uniqueId, UseRequestValue, AttachValue(item));
                return true;
            case ItemAction.Action17:
                MsgSender.Send10902(item.uniqueId, item.attachState != null ? item.attachState.state : 0, AttachValue(item));
                return true;
            case ItemAction.Action15:
                Views.RaiseItemEvent(1, 0);
                return true;
            case ItemAction.Action16:
                Views.RaiseItemEvent(2, 2);
                return true;
            case ItemAction.Action18:
                Views.RaiseItemEvent(2, 1);
                return true;
            case ItemAction.Action9:
            case ItemAction.Action19:
            case ItemAction.Action21:
                return true;
            default:
                return false;
            }
        }

        // A sale names the item and the gold the whole stack brings, so the player knows what is given
        // up and for what; the hand-over keeps the plain question.
        static string ConfirmText(ClientItem item, ItemAction action)
        {
            if (action != ItemAction.Action2)
                return ExlTableSet.GetText(ConfirmTextId);
            long gold = (long)item.GetSellPrice() * item.valueA;
            return GameEventHub.FormatOrRaw(ExlTableSet.GetText(SellConfirmTextId) ?? "", new object[] { item.GetName(), gold });
        }

        static int AttachValue(ClientItem item) { return item.attachState != null ? item.attachState.value : 0; }

        static void SendSlotRecord(ClientItem item, ItemAction action)
        {
            int value;
            if (!Views.TryGetSlotRecord(item, out value))
                return;
            if (action == ItemAction.Action6)
                ItemRequestSenders.Send10306(value);
            else
                ItemRequestSenders.Send10307(value);
        }

        // Usable now: the item upgrade panel or else the use window (types 40, 41), or the use request. Otherwise, when asked to,
        // says why: the level, then the class, then that it cannot be used here.
        public static bool UseItem(ClientItem item, object ignored, bool explain, int option)
        {
            if (item.IsUsableNow())
            {
                int type = item.GetItemType();
                if (type == 40 || type == 41)
                {
                    if (ItemUpgradeModel.HasRecipe(item.GetId()) && Views.OpenItemUpgrade())
                        GameEventHub.RaiseItemPicked(new ItemPick(MainBagOrigin, item));
                    else
                        Views.ShowUseWindow(() => MsgSender.Send10208(item.uniqueId, UseRequestValue, option));
                    return true;
                }
                if (type == 600 || type == 601)
                {
                    int state = Views.GetUseState();
                    if (state == 0)
                        ItemTexts.Show(NotAvailableTextId);
                    else if (state == 1)
                        Views.ApplyUseState(UseStateValue);
                }
                MsgSender.Send10208(item.uniqueId, UseRequestValue, option);
                return true;
            }
            if (!explain)
                return false;
            if (!item.MeetsLevel())
                ItemTexts.Show(LevelTooLowTextId);
            if (!item.MeetsClass())
                ItemTexts.Show(WrongClassTextId);
            if (!item.HasUseFlag())
                ItemTexts.Show(NotUsableTextId);
            return false;
        }

        public static void RequestIfAllowed(ClientItem item)
        {
            if (item.AllowsRequest())
                MsgSender.Send10211(item.uniqueId);
            else
                ItemTexts.Show(NotRequestableTextId);
        }

        // The first main-bag item of the id that the row index gives for the key, when it is usable now.
        public static ClientItem FindUsableByKey(int key)
        {
            ExlRow_kx row;
            if (!ExlTableSet.RowIndex.TryGetRow(key, out row))
                return null;
            var items = Singleton<GameEventHub>.instance.inventory.FindItemsById(0, (int)row.GetCell(0));
            return items.Count > 0 && items[0].IsUsableNow() ? items[0] : null;
        }
    }
}
