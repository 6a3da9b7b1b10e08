// A tab button: a click asks the target to select the button's page.
using TarnuEngine;

namespace UIKit
{
    public class UITabButton : MonoBehaviour
    {
        public Component target;
        public int index;

        protected void OnClick(GameObject clicked)
        {
            if (!enabled || target == null)
                return;
            target.SendMessage(UIMessages.SelectPageMessage, index, UIMessages.DontRequireReceiver);
        }
    }
}
