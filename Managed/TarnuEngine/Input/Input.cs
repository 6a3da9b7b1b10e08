// The scripts' view of the engine's input manager: keys and pointer buttons held, pressed or
// released this frame, named axes, the pointer position, typed text, touches and the input
// method's composition state.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Keys, mouse buttons, axes and touches, as they stand in this frame.</summary>
    public sealed class Input
    {
        /// <summary>Does nothing: Input's members are static.</summary>
        public Input() {}
        static Input() {}

        /// <summary>Whether the key is held down in this frame.</summary>
        public static bool KeyHeld(KeyCode key) { return GetKeyInt((int)key); }
        /// <summary>Whether the key went down in this frame.</summary>
        public static bool KeyDown(KeyCode key) { return GetKeyDownInt((int)key); }
        /// <summary>Whether the key was released in this frame.</summary>
        public static bool KeyUp(KeyCode key) { return GetKeyUpInt((int)key); }
        /// <summary>Whether the key of the given name ("a", "space", "escape", ...) was released in this frame.</summary>
        public static bool KeyUpByName(string name) { return GetKeyUpString(name); }

        /// <summary>The mouse position in pixels, from the bottom left corner of the screen.</summary>
        public static Vector3 mousePosition { get { Vector3 value; get_mousePosition(out value); return value; } }
        /// <summary>The touch at the given index (0 to touchCount - 1); the mouse counts as a touch on a desktop.</summary>
        public static Touch GetTouch(int index) { Touch touch; GetTouch(out touch, index); return touch; }
        /// <summary>Sets where the input method shows its composition window, in screen pixels.</summary>
        public static void CompositionCursorPosSetter(Vector2 position) { INTERNAL_set_compositionCursorPos(ref position); }

        /// <summary>Whether the key of the given code is held down.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyInt(int key);
        /// <summary>Whether the key of the given code went down in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyDownInt(int key);
        /// <summary>Whether the key of the given code was released in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyUpInt(int key);
        /// <summary>Whether the key of the given name was released in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyUpString(string name);
        /// <summary>The value, from -1 to 1, of the named axis of the input settings ("Horizontal", "Vertical", ...).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float GetAxis(string axisName);
        /// <summary>Whether the mouse button (0 left, 1 right, 2 middle) is held down.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButton(int button);
        /// <summary>Whether the mouse button went down in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButtonDown(int button);
        /// <summary>Whether the mouse button was released in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButtonUp(int button);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void get_mousePosition(out Vector3 value);
        /// <summary>The characters typed in this frame.</summary>
        public static extern string inputString { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void GetTouch(out Touch touch, int index);
        /// <summary>The number of touches in this frame.</summary>
        public static extern int touchCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Sets the input method's composition mode.</summary>
        public static extern int imeCompositionMode { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The text the input method is composing and has not yet committed.</summary>
        public static extern string compositionString { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_compositionCursorPos(ref Vector2 position);
    }
}
