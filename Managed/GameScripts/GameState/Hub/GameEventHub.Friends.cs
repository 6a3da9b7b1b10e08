// The hub's friend records: the own social record, the friend popups' flag, both made anew by every
// reset.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public SocialProfile socialProfile = new SocialProfile();
        public FriendPopupFlag friendPopupFlag = new FriendPopupFlag();

        // The friend list arrived (11003): later requests for it raise the list event instead.
        public static bool FriendListHeld { get { return staticFlagF; } set { staticFlagF = value; } }

        void ResetFriendRecords()
        {
            socialProfile = new SocialProfile();
            friendPopupFlag = new FriendPopupFlag();
        }
    }
}
