// The account text the channel hands over through the scene message receiver: an empty text or
// the cancelled marker is ignored; any other becomes the channel token and the sign-in goes on
// under the waiting mask.
using GameScripts.Net;

namespace GameScripts.Screens.SignIn
{
    public partial class SignInPanel
    {
        public void SubmitAccountText(string text)
        {
            if (string.IsNullOrEmpty(text) || text == GlobalController.CancelledTicketPrefix)
                return;
            channelToken = text;
            WaitMask.Show(WaitSeconds, true);
            BeginGameSignIn();
        }
    }
}
