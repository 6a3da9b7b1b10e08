// Moves the interface's keyboard selection between elements: the arrow keys to the neighbour on
// that side, tab to the right (else the one below), a click to a chosen element.
using TarnuEngine;

namespace UIKit
{
    public class UIKeyNavigator : MonoBehaviour
    {
        public UIKeyNavigator onRight;
        public UIKeyNavigator onLeft;
        public UIKeyNavigator onDown;
        public UIKeyNavigator onUp;
        public UIKeyNavigator onClick;
        public bool startsSelected;

        void Start()
        {
            GameObject selected = UICamera.selection;
            if (startsSelected && (selected == null || !selected.activeInHierarchy))
                UICamera.selection = GameObjectGetter();
        }

        bool Responds() { return enabled && GameObjectGetter().activeInHierarchy; }

        void OnClick()
        {
            if (Responds() && onClick != null)
                UICamera.selection = onClick.GameObjectGetter();
        }

        void OnKey(int key)
        {
            if (!Responds())
                return;
            switch (key)
            {
                case UIKeyCodes.UpArrow: MoveTo(onUp); break;
                case UIKeyCodes.DownArrow: MoveTo(onDown); break;
                case UIKeyCodes.RightArrow: MoveTo(onRight); break;
                case UIKeyCodes.LeftArrow: MoveTo(onLeft); break;
                case UIKeyCodes.Tab: MoveTo(onRight != null ? onRight : onDown); break;
            }
        }

        static void MoveTo(UIKeyNavigator target)
        {
            if (target != null)
                UICamera.selection = target.GameObjectGetter();
        }
    }
}
