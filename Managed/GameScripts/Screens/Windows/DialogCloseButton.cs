// The close button of a dialog that opens inside a window (not on the window stack): a tap
// destroys the dialog and leaves the window as it was. While the dialog is open it is the one
// close a player sees: the window's own close buttons are put away until the dialog goes, and the
// back key closes the dialog opened last before any window.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Windows
{
    public class DialogCloseButton : MonoBehaviour
    {
        public Component dialog;

        // The open dialogs' buttons, the one opened last at the end.
        static readonly List<DialogCloseButton> open = new List<DialogCloseButton>();
        readonly List<GameObject> hiddenWindowCloses = new List<GameObject>();

        void OnEnable()
        {
            open.Remove(this);
            open.Add(this);
            HideWindowCloses();
        }

        // A dialog made by instantiating its prefab is enabled before it is placed in its window.
        void Start() { HideWindowCloses(); }

        void OnDisable()
        {
            open.Remove(this);
            foreach (GameObject close in hiddenWindowCloses)
                if (close != null)
                    close.SetActive(true);
            hiddenWindowCloses.Clear();
        }

        void OnClick() { Close(); }

        public void Close()
        {
            if (dialog != null)
                Object.DestroyNoDelay(dialog.GameObjectGetter());
        }

        // The back key's close: the dialog opened last goes; false when none is open.
        public static bool CloseTopDialog()
        {
            for (int i = open.Count - 1; i >= 0; i--)
            {
                DialogCloseButton button = open[i];
                if (button == null || button.dialog == null || !button.GameObjectGetter().activeInHierarchy)
                {
                    open.RemoveAt(i);
                    continue;
                }
                button.Close();
                return true;
            }
            return false;
        }

        // The close buttons of the stacked window this dialog lies in, shown now.
        void HideWindowCloses()
        {
            GameObject window = EnclosingWindow();
            if (window == null)
                return;
            foreach (WindowCloseButton close in window.ComponentsInChildren<WindowCloseButton>())
            {
                GameObject holder = close.GameObjectGetter();
                if (!holder.activeSelf)
                    continue;
                holder.SetActive(false);
                hiddenWindowCloses.Add(holder);
            }
        }

        GameObject EnclosingWindow()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack == null)
                return null;
            for (Transform at = TransformGetter().parent; at != null; at = at.parent)
            {
                GameObject candidate = at.GameObjectGetter();
                if (stack.windows.Contains(candidate))
                    return candidate;
            }
            return null;
        }
    }
}
