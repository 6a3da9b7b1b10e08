// Windows declared from scripts: each pass a script declares its windows by id, rectangle, callback
// and title; the engine's window manager keeps, orders, focuses and drags them and calls the
// callbacks back through CallWindowDelegate. The window pass keeps the scripts' own layout groups.
namespace TarnuEngine
{
    public partial class GUI
    {
        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, string text)
        {
            return WindowControl(id, clientRect, func, GUIContent.TempText(text), SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, Texture image)
        {
            return WindowControl(id, clientRect, func, GUIContent.TempImage(image), SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, GUIContent content)
        {
            return WindowControl(id, clientRect, func, content, SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, string text, GUIStyle style)
        {
            return WindowControl(id, clientRect, func, GUIContent.TempText(text), style);
        }

        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, Texture image, GUIStyle style)
        {
            return WindowControl(id, clientRect, func, GUIContent.TempImage(image), style);
        }

        /// <summary>Draws a window whose contents the callback draws, and returns its rectangle as dragged (GUI.Window).</summary>
        public static Rect WindowControl(int id, Rect clientRect, GUIWindowCallback func, GUIContent title, GUIStyle style)
        {
            return DoWindow(id, clientRect, func, title, style, SkinGetter(), true);
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, string text)
        {
            return ModalWindowControl(id, clientRect, func, GUIContent.TempText(text), SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, Texture image)
        {
            return ModalWindowControl(id, clientRect, func, GUIContent.TempImage(image), SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, GUIContent content)
        {
            return ModalWindowControl(id, clientRect, func, content, SkinGetter().WindowStyleGetter());
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, string text, GUIStyle style)
        {
            return ModalWindowControl(id, clientRect, func, GUIContent.TempText(text), style);
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, Texture image, GUIStyle style)
        {
            return ModalWindowControl(id, clientRect, func, GUIContent.TempImage(image), style);
        }

        /// <summary>Draws a modal window: while it is shown, the controls outside it take no input.</summary>
        public static Rect ModalWindowControl(int id, Rect clientRect, GUIWindowCallback func, GUIContent title, GUIStyle style)
        {
            return DoModalWindow(id, clientRect, func, title, style, SkinGetter());
        }

        /// <summary>Declares the window; the result is its current rectangle, moved when the user dragged it.</summary>
        public static Rect DoWindow(int id, Rect clientRect, GUIWindowCallback func, GUIContent title, GUIStyle style, GUISkin skin,
                                    bool forceRectOnLayout)
        {
            Rect windowRect;
            INTERNAL_CALL_DoWindow(id, ref clientRect, func, title, style, skin, forceRectOnLayout, out windowRect);
            return windowRect;
        }

        /// <summary>Declares a modal window, which takes all input while shown; the result is its current rectangle.</summary>
        public static Rect DoModalWindow(int id, Rect clientRect, GUIWindowCallback func, GUIContent title, GUIStyle style, GUISkin skin)
        {
            Rect windowRect;
            INTERNAL_CALL_DoModalWindow(id, ref clientRect, func, title, style, skin, out windowRect);
            return windowRect;
        }

        // Makes the rectangle, in the running window's coordinates, a drag handle of that window.
        /// <summary>Makes the rectangle of the current window's area (all of it by default) drag the window.</summary>
        public static void DragWindow(Rect position) { INTERNAL_CALL_DragWindow(ref position); }

        // The whole window is a drag handle.
        /// <summary>Makes the whole of the current window drag it.</summary>
        public static void DragWindow() { DragWindow(new Rect(0, 0, 10000, 10000)); }

        /// <summary>Starts the pass over the windows of the GUI callbacks; both arguments are accepted and not used.</summary>
        public static void OpenWindowsPass(int skinMode, int editorWindowInstanceId)
        {
            GUILayoutUtility.LayoutCache saved = SaveLayoutGroups();
            Matrix4x4 matrix = MatrixGetter();
            Internal_BeginWindows();
            MatrixSetter(matrix);
            GUILayoutUtility.Active.CopyFrom(saved);
        }

        /// <summary>Ends the pass over the windows; the layout's open boxes are kept around it.</summary>
        public static void CloseWindowsPass()
        {
            GUILayoutUtility.LayoutCache saved = SaveLayoutGroups();
            Internal_EndWindows();
            GUILayoutUtility.Active.CopyFrom(saved);
        }

        static GUILayoutUtility.LayoutCache SaveLayoutGroups()
        {
            GUILayoutUtility.LayoutCache saved = new GUILayoutUtility.LayoutCache();
            saved.CopyFrom(GUILayoutUtility.Active);
            return saved;
        }
    }
}
