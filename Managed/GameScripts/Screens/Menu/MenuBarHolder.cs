// The main interface's menu parts that its relay finds: the guide button strip and the two notice
// badge bars.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class MenuBarHolder : MonoBehaviour
    {
        public MonoBehaviour buttonStrip;
        public NoticeBadgeBar firstBar;
        public NoticeBadgeBar secondBar;
    }
}
