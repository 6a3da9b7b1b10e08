// The script of one progress map page: its index among the pages and the tab group that shows it.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.ProgressMap
{
    public class MapPage : MonoBehaviour
    {
        public int index;
        public UITabGroup owner;
    }
}
