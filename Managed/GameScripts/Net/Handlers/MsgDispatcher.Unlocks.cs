// Unlocks: one opened (12811, its id kept even when already there; its rewards are the level reward
// panel's notice) and one ended (12810). Both hide the waiting mask, recount the pending unlocks and
// redraw the scene's unlock panel when there is one.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(12811)]
        void On12811(Message_kx message)
        {
            var unlock = message.GetBody<S2CStructGotFundReward>();
            GameEventHub hub = Hub;
            hub.UnlockIds.Add(unlock.Field1);
            hub.RecountUnlocks();
            OverlayRequests.HideWait();
            GameEventHub.RaiseSignal031(unlock.Field2);
            GameEventHub.RaiseLevelRewardNotice(unlock.Field2);
            GameEventHub.RaiseSignal003();
        }

        // The count is made before the panel hears of it (Signal003), so the panel shows the new one.
        [MsgIds(12810)]
        void On12810(Message_kx message)
        {
            OverlayRequests.HideWait();
            Hub.RecountUnlocks();
            Hub.RaiseUnlockEnded();
            GameEventHub.RaiseSignal003();
        }
    }
}
