// Holds the content object a panel switches on and off.
using TarnuEngine;

namespace GameScripts.Screens.Upgrades
{
    public class PanelContentHolder : MonoBehaviour
    {
        public GameObject content;
    }
}
