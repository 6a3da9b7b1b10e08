// The staged gift: the current stage id (-1 without one) and its state. A new stage starts in state
// 0; state 2 means its gift was claimed (GiftClaimed), any other change is GiftStageChanged.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int NoGiftStage = -1;
        public const int GiftClaimedState = 2;

        public static int giftStageId = NoGiftStage;
        public static int giftStageState;

        public static void SetGiftStage(int stageId)
        {
            giftStageId = stageId;
            giftStageState = 0;
            Hub.InvokeGiftStageChanged();
        }

        public static void SetGiftStageState(int state)
        {
            giftStageState = state;
            if (state == GiftClaimedState)
                Hub.InvokeGiftClaimed();
            else
                Hub.InvokeGiftStageChanged();
        }
    }
}
