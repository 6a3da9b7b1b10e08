// Hides one object, with its children, when it is active.
using TarnuEngine;

namespace GameScripts.Screens.Friends
{
    public class ObjectHider : MonoBehaviour
    {
        public GameObject target;

        public void Start()
        {
            if (target != null && target.activeSelf)
                target.SetActiveRecursively(false);
        }
    }
}
