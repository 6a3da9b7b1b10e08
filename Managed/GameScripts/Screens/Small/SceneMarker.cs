// Marks an object of a scene or prefab for scripts that look for it; it has no behaviour.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class SceneMarker : MonoBehaviour
    {
    }
}
