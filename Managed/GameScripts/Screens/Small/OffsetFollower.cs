// Moves its target to a fixed offset from where this object stood when it started: 1.7 left and 4
// below, in local coordinates.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class OffsetFollower : MonoBehaviour
    {
        public static readonly Vector3 Offset = new Vector3(-1.7f, -4f, 0f);

        public Transform target;
        public float baseX, baseY, baseZ;

        void Start()
        {
            Vector3 start = TransformGetter().LocalPositionGetter();
            baseX = start.x;
            baseY = start.y;
            baseZ = start.z;
        }

        public void PlaceTarget()
        {
            if (target != null)
                target.LocalPositionSetter(new Vector3(baseX, baseY, baseZ) + Offset);
        }
    }
}
