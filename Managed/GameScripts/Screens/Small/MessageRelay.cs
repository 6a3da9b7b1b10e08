// Passes its one-argument message on to a target object under a configured method name; a missing
// target or an empty name sends nothing.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class MessageRelay : MonoBehaviour
    {
        const int DontRequireReceiver = 1;

        public GameObject target;
        public string methodName;

        public void Relay(object argument)
        {
            if (target == null || string.IsNullOrEmpty(methodName))
                return;
            target.SendMessage(methodName, argument, DontRequireReceiver);
        }
    }
}
