// The friend list request: once the list has arrived (11003) the list event is raised at once and
// nothing is sent.
using GameScripts.GameState;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        public static void SendFriendListRequest()
        {
            if (GameEventHub.FriendListHeld)
                Hub.RaiseRosterChanged();
            else
                Send11003();
        }
    }
}
