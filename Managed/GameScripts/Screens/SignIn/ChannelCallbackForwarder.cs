// The channel glue's entry into the sign-in panel: the native channel messages name this script's
// methods, which hand the payload to the panel's channel callbacks (no message reaches those
// directly) and report the end of a guest binding. Only the native message queue's deliveries are
// taken: another script's SendMessage of these names is refused.
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public class ChannelCallbackForwarder : MonoBehaviour
    {
        public SignInPanel signInPanel;

        public void OnChannelToken(string payload)
        {
            if (Accepted("OnChannelToken") && signInPanel != null)
                signInPanel.ChannelCallbacksGetter().OnTokenUnlessMarker(payload);
        }

        public void OnGuestBindingDone()
        {
            if (Accepted("OnGuestBindingDone") && signInPanel != null)
                signInPanel.FinishGuestBinding();
        }

        static bool Accepted(string callback)
        {
            if (Application.isDeliveringNativeMessage)
                return true;
            Debug.LogWarningMessage("The channel callback " + callback + " did not come from the channel and is ignored");
            return false;
        }
    }
}
