// The two requests of the level reward panel's confirmation: a level's claim and the second request
// (its meaning is the server's).
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public class LevelRewardActions : MonoBehaviour
    {
        public static void SendClaim(int level) { MsgSender.Send12802(level); }
        public static void SendSecondRequest() { MsgSender.Send12801(); }
    }
}
