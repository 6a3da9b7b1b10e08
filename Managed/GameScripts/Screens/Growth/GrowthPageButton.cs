// A page button of the kind panel: its marker shows the current page; its image shows the kind.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthPageButton : MonoBehaviour
    {
        public GameObject marker;
        public UIImageWidget image;
    }
}
