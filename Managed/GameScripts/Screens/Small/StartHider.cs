// Hides its target when it starts.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class StartHider : MonoBehaviour
    {
        public GameObject target;

        void Start()
        {
            if (target != null)
                target.SetActive(false);
        }
    }
}
