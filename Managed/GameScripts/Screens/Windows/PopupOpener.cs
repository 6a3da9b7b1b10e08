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
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            var stack = root != null ? root.GetComponent<WindowStack>() : null;
            if (stack != null)
                stack.OpenWindow(popupPath);
        }
    }
}
