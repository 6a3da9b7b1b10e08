// The main interface's holder of its menu bars: the guide's button strip and the two notice badge
// bars, which the main interface relay takes from it. A bar is reached only by its ShowBadge message.
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    public class MenuBarHolder : MonoBehaviour
    {
        public GuideButtonStrip buttonStrip;
        public MonoBehaviour firstBar;
        public MonoBehaviour secondBar;
    }
}
