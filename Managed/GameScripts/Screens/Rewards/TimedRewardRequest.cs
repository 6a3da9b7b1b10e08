// Beside the timed reward panel: once the panel's window is open, asks the server for the wait
// until the next timed reward (11805), which the server answers with the panel's progress text and
// countdown; the panel itself only follows the events.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public class TimedRewardRequest : MonoBehaviour
    {
        void Start() { MsgSender.Send11805(); }
    }
}
