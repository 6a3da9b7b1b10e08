// The channel glue's entry into the sign-in panel: the native channel messages name this script's
// methods, which hand the payload to the panel's channel callbacks (no message reaches those
// directly) and report the end of a guest binding.
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public class ChannelCallbackForwarder : MonoBehaviour
    {
        public SignInPanel signInPanel;

        public void OnChannelToken(string payload)
        {
            if (signInPanel != null)
                signInPanel.ChannelCallbacksGetter().OnTokenUnlessMarker(payload);
        }

        public void OnGuestBindingDone()
        {
            if (signInPanel != null)
                signInPanel.FinishGuestBinding();
        }
    }
}
