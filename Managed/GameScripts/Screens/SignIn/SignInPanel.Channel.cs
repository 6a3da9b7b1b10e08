// The panel's channel callbacks, for the channel glue's forwarder only (no message reaches them).
namespace GameScripts.Screens.SignIn
{
    public partial class SignInPanel
    {
        ChannelCallbacks channelCallbacks;

        public ChannelCallbacks ChannelCallbacksGetter()
        {
            if (channelCallbacks == null)
                channelCallbacks = new ChannelCallbacks(this);
            return channelCallbacks;
        }
    }
}
