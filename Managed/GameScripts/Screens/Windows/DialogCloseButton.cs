// The close button of a dialog that opens inside a window (not on the window stack): a tap
// destroys the dialog and leaves the window as it was.
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class DialogCloseButton : MonoBehaviour
    {
        public Component dialog;

        void OnClick()
        {
            if (dialog != null)
                Object.DestroyNoDelay(dialog.GameObjectGetter());
        }
    }
}
