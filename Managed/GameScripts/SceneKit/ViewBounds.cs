// On the view bounds object: the highest top edge the view area may reach.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class ViewBounds : MonoBehaviour
    {
        public int top;
    }
}
