// A window's close button: a tap closes the window stack's windows (and shows the players again).
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class WindowCloseButton : MonoBehaviour
    {
        void OnClick()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.CloseAll(GameObjectGetter());
        }
    }
}
