// Keeps the message button of its own object, looked up once on awake.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ComponentLink : MonoBehaviour
    {
        public UIButtonMessage linked;

        void Awake() { linked = GetComponent<UIButtonMessage>(); }
    }
}
