// Put on a window that must come in front of the interface: shows its object and moves forward.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class FrontPlacer : MonoBehaviour
    {
        public const float FrontZ = -300f;

        public GameObject shownObject;

        void Start()
        {
            WidgetSetters.ActiveTree(shownObject, true);
            GameObjectGetter().transform.LocalPositionSetter(new Vector3(0f, 0f, FrontZ));
        }

        void OnEnable() {}

        void OnDisable() {}
    }
}
