// The storage window's state on the hub: the storage model, the reward screen's pending record, the
// colour table of the frame animations, the slot-purchase count and the notice flags the storage
// screens set (HubNameMap.txt lists the events they follow).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The count-list id of the main bag's bought slots.
        public const int SlotPurchaseCountId = 4;

        // Made anew by ResetState.
        public StorageModel storageModel = new StorageModel();
        public PendingRecord pendingRecord = new PendingRecord();
        public ColorTable colourTable = ColorTable.Standard();
        // Set while a text notice panel is up; the reward screen's rising text shows once until the
        // view flags are reset.
        public bool noticeShowing;
        public bool rewardNoticeShown;

        // The slots bought so far; an absent entry means none.
        public static int GetSlotPurchaseCount() { return System.Math.Max(0, Hub.GetPlayerCount(SlotPurchaseCountId)); }
    }
}
