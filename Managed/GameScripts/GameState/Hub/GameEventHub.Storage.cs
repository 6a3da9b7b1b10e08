// The storage window's state on the hub: the storage model, the reward screen's pending record, the
// colour table of the frame animations, the slot-purchase count and the notice flags the storage
// screens set (HubNameMap.txt lists the events they follow). The storage model's record follows the
// inventory's storage bag: every change of that bag rebuilds it and announces StorageChanged; its
// reward list follows the progress book.
using GameScripts.GameData.Items;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The count-list id of the main bag's bought slots.
        public const int SlotPurchaseCountId = 4;

        // Made anew by ResetState.
        StorageModel storageModelMade;
        public StorageModel storageModel { get { return Made(ref storageModelMade); } set { storageModelMade = value; } }
        PendingRecord pendingRecordMade;
        public PendingRecord pendingRecord { get { return Made(ref pendingRecordMade); } set { pendingRecordMade = value; } }
        public ColorTable colourTable = ColorTable.Standard();
        // Set while a text notice panel is up; the reward screen's rising text shows once until the
        // view flags are reset.
        public bool noticeShowing;
        public bool rewardNoticeShown;

        // The inventory's bag that the server keeps as the storage.
        public const int StorageBag = 4;

        // The slots bought so far; an absent entry means none.
        public static int GetSlotPurchaseCount() { return System.Math.Max(0, Hub.GetPlayerCount(SlotPurchaseCountId)); }

        void FollowStorageBag()
        {
            Signal173 += RebuildStorage;
            Signal148 += RebuildStorage;
            Signal178 += (item, oldSlotId) => RebuildStorageFor(item, oldSlotId);
            Signal175 += (item, slotId) => RebuildStorageFor(null, slotId);
        }

        // The storage's reward list is the progress book's item entries, taken anew whenever the
        // book is loaded or rebuilt.
        public void TakeRewardBook()
        {
            if (storageModel != null)
                storageModel.TakeRewards(progressBook.itemIds);
        }

        // Only a change that touches the storage bag rebuilds it.
        void RebuildStorageFor(object item, int slotId)
        {
            var moved = item as ClientItem;
            if (IsStorageSlot(slotId) || (moved != null && IsStorageSlot(moved.position)))
                RebuildStorage();
        }

        static bool IsStorageSlot(int slotId) { return slotId >= 0 && slotId >> ItemBag.SlotBits == StorageBag; }

        public void RebuildStorage()
        {
            ItemBag bag = inventory != null ? inventory.GetBag(StorageBag) : null;
            if (storageModel == null || bag == null)
                return;
            storageModel.TakeBag(bag);
            InvokeStorageChanged();
        }
    }
}
