// A hit area of the battle scene: an object, its foot point and its extent (width, height). A position
// is inside from half the width left to half the width right of the point, and from the point up by
// the height, edges included. The four words nothing reads keep the record's layout.
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class BattlePointRecord
    {
        public int reserved0;
        public GameObject sceneObject;
        public Vector2 point;
        public int reserved1, reserved2, reserved3;
        public Vector2 extent;

        public bool Contains(float x, float y)
        {
            float halfWidth = extent.x / 2f;
            return point.x - halfWidth <= x && x <= point.x + halfWidth && point.y <= y && y <= point.y + extent.y;
        }
    }
}
