// The message button: a touch sends the named message to every target object, with the parameter
// when one is set, else with the touched object.
using TarnuEngine;

namespace UIKit
{
    public class UIButtonMessage : MonoBehaviour
    {
        public GameObject[] targets;
        public string functionName;
        public object parameter;

        void OnClick() { Send(); }

        public void Send()
        {
            if (!enabled || string.IsNullOrEmpty(functionName) || targets == null)
                return;
            object argument = parameter ?? GameObjectGetter();
            foreach (GameObject target in targets)
                if (target != null)
                    target.SendMessage(functionName, argument, UIMessages.DontRequireReceiver);
        }
    }
}
