// The network view component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class NetworkView : Behaviour
    {
        public NetworkView() {}
    }
}
