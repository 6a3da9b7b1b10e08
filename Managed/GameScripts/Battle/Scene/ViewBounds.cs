// The visible part of the battle: centred on its object's x, width units wide.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ViewBounds : MonoBehaviour
    {
        public float width;

        public float GetCentreX() { return TransformGetter().PositionGetter().x; }
    }
}
