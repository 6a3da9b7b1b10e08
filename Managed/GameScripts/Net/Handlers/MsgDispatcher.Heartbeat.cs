// The server's answer to the heartbeat request: the global controller counts it.
namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10118)]
        void On10118(Message_kx message)
        {
            if (GlobalController.Instance != null)
                GlobalController.Instance.OnHeartbeatReply();
        }
    }
}
