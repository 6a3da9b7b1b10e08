// The hub's friend records: the own social record (its name, id, level and class taken from the
// player record at entry), the friend popups' flag, both made anew by every reset.
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        SocialProfile socialProfileMade;
        public SocialProfile socialProfile { get { return Made(ref socialProfileMade); } set { socialProfileMade = value; } }
        FriendPopupFlag friendPopupFlagMade;
        public FriendPopupFlag friendPopupFlag { get { return Made(ref friendPopupFlagMade); } set { friendPopupFlagMade = value; } }

        // The friend list arrived (11003): later requests for it raise the list event instead.
        public static bool FriendListHeld { get { return staticFlagF; } set { staticFlagF = value; } }

        public void FillSocialProfile(SocketStruct102 player)
        {
            socialProfile.name = player.Field2 ?? "";
            socialProfile.ownId = player.Field1;
            socialProfile.level = player.Field3;
            socialProfile.jobNumber = player.Field5;
        }

        void ResetFriendRecords()
        {
            socialProfileMade = null;
            friendPopupFlagMade = null;
        }
    }
}
