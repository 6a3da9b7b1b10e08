// Sends the pointer and text notifications its object receives on to another object, each kind
// only while its flag is set.
using TarnuEngine;

namespace UIKit
{
    public class UIEventForwarder : MonoBehaviour
    {
        public GameObject target;
        public bool forwardInput;
        public bool forwardSubmit;
        public bool forwardDrag;
        public bool forwardDrop;
        public bool forwardClick;
        public bool forwardSelect;
        public bool forwardHover;
        public bool forwardPress;

        void Forward(bool on, string message, object argument)
        {
            if (on && target != null)
                target.SendMessage(message, argument, UIMessages.DontRequireReceiver);
        }

        void OnSubmit() { Forward(forwardSubmit, UIMessages.SubmitMessage, null); }
        void OnInput(string text) { Forward(forwardInput, UIMessages.InputMessage, text); }
        void OnDrop(GameObject dropped) { Forward(forwardDrop, UIMessages.DropMessage, dropped); }
        void OnDrag(Vector2 delta) { Forward(forwardDrag, UIMessages.DragMessage, delta); }
        void OnSelect(bool selected) { Forward(forwardSelect, UIMessages.SelectMessage, selected); }
        // The dispatcher's click carries the clicked object, and receivers of it expect one.
        void OnClick(GameObject clicked) { Forward(forwardClick, UIMessages.ClickMessage, clicked); }
        void OnPress(bool pressed) { Forward(forwardPress, UIMessages.PressMessage, pressed); }
        void OnHover(bool over) { Forward(forwardHover, UIMessages.HoverMessage, over); }
    }
}
