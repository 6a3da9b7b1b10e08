// Moves the interface's keyboard selection between elements: the arrow keys to the neighbour on
// that side, tab to the right (else the one below), a click to a chosen element.
using TarnuEngine;

namespace UIKit
{
    public class UIKeyNavigator : MonoBehaviour
    {
        const int KeyTab = 9;
        const int KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;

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
                case KeyUp: MoveTo(onUp); break;
                case KeyDown: MoveTo(onDown); break;
                case KeyRight: MoveTo(onRight); break;
                case KeyLeft: MoveTo(onLeft); break;
                case KeyTab: MoveTo(onRight != null ? onRight : onDown); break;
            }
        }

        static void MoveTo(UIKeyNavigator target)
        {
            if (target != null)
                UICamera.selection = target.GameObjectGetter();
        }
    }
}
