// Keeps the root object of a panel, for the scripts that hide the panel from outside it.
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class PanelHolder : MonoBehaviour
    {
        public GameObject panelRoot;
    }
}
