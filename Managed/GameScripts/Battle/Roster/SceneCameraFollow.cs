// Keeps its object over the transform it follows in x and y (its own z stays); the shared scene's
// camera follows the local player's actor this way.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SceneCameraFollow : MonoBehaviour
    {
        public Transform target;

        void LateUpdate()
        {
            if (target == null)
                return;
            Transform own = TransformGetter();
            Vector3 at = target.PositionGetter();
            Vector3 position = own.PositionGetter();
            own.PositionSetter(new Vector3(at.x, at.y, position.z));
        }
    }
}
