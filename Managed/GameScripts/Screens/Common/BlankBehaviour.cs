// A component that scenes attach whose two steps do nothing.
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public class BlankBehaviour : MonoBehaviour
    {
        void Start() {}

        void Update() {}
    }
}
