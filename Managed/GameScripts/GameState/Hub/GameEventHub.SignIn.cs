// The sign-in road's state on the hub: whether the gateway has answered (kept for the rest of the
// run, so a later entry of the entry scene goes straight to its window), whether the second start
// window is wanted, the sign-in stage (3 once the login reply opened the start window), the
// channel's reconnect request and user id, and the vibration setting the device calls read.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int SignedInStage = 3;

        public bool gatewayAnswered;
        public bool secondWindowWanted;
        public int signInStage;
        public bool channelReconnect;
        public static string channelUserId = string.Empty;
        // 1 = on.
        public static int vibrationOn = 1;
    }
}
