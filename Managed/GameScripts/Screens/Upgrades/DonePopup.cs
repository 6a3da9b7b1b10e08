// The small popup the detail panel puts up beside its entry after an upgrade; shown is cleared
// whenever the panel is enabled.
using TarnuEngine;

namespace GameScripts.Screens.Upgrades
{
    public class DonePopup : MonoBehaviour
    {
        public bool shown;
    }
}
