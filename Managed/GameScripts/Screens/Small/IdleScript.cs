// A placeholder that prefabs carry; its message handler does nothing.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class IdleScript : MonoBehaviour
    {
        void Update() {}
    }
}
