// Keeps two objects at the horizontal world position of a reference object, every frame.
using TarnuEngine;

namespace GameScripts.Screens.Lists
{
    public class XFollower : MonoBehaviour
    {
        public Transform reference;
        public Transform firstFollower;
        public Transform secondFollower;
        public float lastX;

        public void Follow()
        {
            lastX = reference.PositionGetter().x;
            MoveToX(firstFollower, lastX);
            MoveToX(secondFollower, lastX);
        }

        static void MoveToX(Transform follower, float x)
        {
            Vector3 position = follower.PositionGetter();
            follower.PositionSetter(new Vector3(x, position.y, position.z));
        }

        void Update() { Follow(); }
    }
}
