// The parts of a tip prefab that its spawner sizes: the background object and the text anchor.
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class TipParts : MonoBehaviour
    {
        public GameObject background;
        public GameObject textAnchor;
    }
}
