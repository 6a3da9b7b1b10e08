// The visible part of the battle: centred on its object's x, width units wide and height units high.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ViewBounds : MonoBehaviour
    {
        public float width;
        public float height;

        public float GetCentreX() { return TransformGetter().PositionGetter().x; }
    }
}
