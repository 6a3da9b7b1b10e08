// The state component of the network-state object: one flag, cleared before a reconnection.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class NetworkStateMarker : MonoBehaviour
    {
        public bool flag;
    }
}
