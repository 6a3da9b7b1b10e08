// Two scene references the sign-in screen's other scripts read; no behaviour of its own.
using TarnuEngine;

namespace GameScripts.Screens.SignIn
{
    public class ReferenceHolder : MonoBehaviour
    {
        public GameObject first;
        public GameObject second;
    }
}
