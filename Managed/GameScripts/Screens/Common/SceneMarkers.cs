// Scripts without fields or behaviour that scenes attach to objects as markers.
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class SceneMarkerOne : MonoBehaviour {}

    public class SceneMarkerTwo : MonoBehaviour {}

    public class SceneMarkerThree : MonoBehaviour {}

    public class SceneMarkerFour : MonoBehaviour {}
}
