// Flips one object's activity (telling it first when it leaves the screen).
using TarnuEngine;

namespace GameScripts.Screens.SceneScripts
{
    public class ObjectToggler : MonoBehaviour
    {
        public GameObject target;

        public void Toggle()
        {
            if (target != null)
                ObjectGroupSwitcher.Flip(target);
        }

        public void DisableSelf() { enabled = false; }
    }
}
