// A script that scenes attach whose steps have no effect: two empty steps and one that walks its
// objects and does nothing with them.
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class EmptyScript : MonoBehaviour
    {
        public Object[] objects;

        void Start() {}

        void OnDisable() {}

        void Update()
        {
            if (objects == null)
                return;
            foreach (Object unused in objects) {}
        }
    }
}
