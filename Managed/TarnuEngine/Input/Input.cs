// The scripts' view of the engine's input manager: keys and pointer buttons held, pressed or
// released this frame, named axes, the pointer position, typed text, touches and the input
// method's composition state.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class Input
    {
        public Input() {}
        static Input() {}

        public static bool KeyHeld(KeyCode key) { return GetKeyInt((int)key); }
        public static bool KeyDown(KeyCode key) { return GetKeyDownInt((int)key); }
        public static bool KeyUp(KeyCode key) { return GetKeyUpInt((int)key); }
        public static bool KeyUpByName(string name) { return GetKeyUpString(name); }

        public static Vector3 mousePosition { get { Vector3 value; get_mousePosition(out value); return value; } }
        public static Touch GetTouch(int index) { Touch touch; GetTouch(out touch, index); return touch; }
        public static void CompositionCursorPosSetter(Vector2 position) { INTERNAL_set_compositionCursorPos(ref position); }

        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyInt(int key);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyDownInt(int key);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyUpInt(int key);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetKeyUpString(string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float GetAxis(string axisName);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButton(int button);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButtonDown(int button);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool GetMouseButtonUp(int button);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void get_mousePosition(out Vector3 value);
        public static extern string inputString { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void GetTouch(out Touch touch, int index);
        public static extern int touchCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern int imeCompositionMode { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public static extern string compositionString { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_compositionCursorPos(ref Vector2 position);
    }
}
