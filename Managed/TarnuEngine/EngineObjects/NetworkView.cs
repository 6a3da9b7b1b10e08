// The network view component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The network view component.</summary>
    public class NetworkView : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public NetworkView() {}
    }
}
