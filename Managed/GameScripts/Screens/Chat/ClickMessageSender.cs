// A button that, when touched, sends its named message with its parameter to a target (each emoticon
// button sends its code to the input bar).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ClickMessageSender : MonoBehaviour
    {
        public object parameter;
        public GameObject target;
        public string methodName;

        public void OnClick()
        {
            if (target != null && !string.IsNullOrEmpty(methodName))
                target.SendMessage(methodName, parameter, UIMessages.DontRequireReceiver);
        }
    }
}
