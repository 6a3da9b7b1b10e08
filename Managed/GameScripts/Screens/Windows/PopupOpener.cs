// Opens a popup prefab by its resource path through the window stack on the interface root
// (reached by message).
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class PopupOpener : MonoBehaviour
    {
        public string popupPath;

        public void Open()
        {
            if (string.IsNullOrEmpty(popupPath))
                return;
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.OpenWindow(popupPath);
        }
    }
}
