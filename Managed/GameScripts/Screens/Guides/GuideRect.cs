// An area of an object's own local frame for the guide mask: x and y from the object's top-left
// corner, and its width and height.
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    public class GuideRect
    {
        public GameObject target;
        public float x, y, width, height;
    }
}
