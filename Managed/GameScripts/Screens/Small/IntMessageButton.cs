// A button that sends its integer to a target by a named message, and shows an object on request.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class IntMessageButton : MonoBehaviour
    {
        public const string ValueMessage = "OnIntValue";

        public GameObject target;
        public GameObject shownObject;
        public int value;

        public void OnClick()
        {
            if (target != null)
                target.SendMessage(ValueMessage, value, UIMessages.DontRequireReceiver);
        }

        public void Show()
        {
            WidgetSetters.ActiveTree(shownObject, true);
        }
    }
}
