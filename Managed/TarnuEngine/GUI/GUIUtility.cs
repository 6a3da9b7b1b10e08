// The managed GUI's way to the native GUI state: control ids, hot and keyboard control, the copy
// buffer, the built-in skin and the state objects of controls. The engine calls BeginGUI, EndGUI
// and EndGUIFromException by name around every script GUI callback.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class GUIUtility
    {
        static int s_SkinMode;
        static int s_BehaviourInstanceId;

        public static int ControlIdForFocus(ControlFocusKind focus) { return GetControlID(0, focus); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetControlID(int hint, ControlFocusKind focus);

        public static int ControlIdForContent(GUIContent content, ControlFocusKind focus) { return GetControlID(content.HashForId(), focus); }

        public static int ControlIdForRect(ControlFocusKind focus, Rect position) { return NextControlIdCore(0, focus, position); }

        public static int ControlIdForHintRect(int hint, ControlFocusKind focus, Rect position) { return NextControlIdCore(hint, focus, position); }

        public static int ControlIdForContentRect(GUIContent content, ControlFocusKind focus, Rect position)
        {
            return NextControlIdCore(content.HashForId(), focus, position);
        }

        static int NextControlIdCore(int hint, ControlFocusKind focus, Rect position)
        {
            return INTERNAL_CALL_Internal_GetNextControlID2(hint, focus, ref position);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int INTERNAL_CALL_Internal_GetNextControlID2(int hint, ControlFocusKind focus, ref Rect position);

        // A new id from the process-wide counter, never reused.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetPermanentControlID();

        public static object StateObjectFor(Type type, int controlId) { return GUIControlStates.GetOrCreate(type, controlId); }

        public static object StateObjectIfAny(Type type, int controlId) { return GUIControlStates.Peek(type, controlId); }

        public static int HotControlGetter() { return Internal_GetHotControl(); }
        public static void HotControlSetter(int value) { Internal_SetHotControl(value); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern int Internal_GetHotControl();
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_SetHotControl(int value);

        public static extern int keyboardControl
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UpdateUndoName();

        // Ends the running GUI callback at once; EndGUIFromException accepts the exception.
        public static void LeaveGUI() { throw new LeaveGUIPassException(); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetDidGUIWindowsEatLastEvent(bool value);

        public static extern string systemCopyBuffer
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern Object Internal_LoadSkin(int skinMode, Type type);

        public static GUISkin DefaultSkin() { return SkinForMode(s_SkinMode); }

        static GUISkin SkinForMode(int skinMode) { return Internal_LoadSkin(skinMode, typeof(GUISkin)) as GUISkin; }

        static void BeginGUI(int skinMode, int instanceId, int layoutMode)
        {
            s_SkinMode = skinMode;
            s_BehaviourInstanceId = instanceId;
            GUI.SkinSetter(null);
            if (layoutMode != 0)
            {
                GUILayoutUtility.SelectCache(instanceId, false);
                GUILayoutUtility.BeginPass(instanceId);
            }
            GUI.changed = false;
        }

        static void EndGUI(int layoutMode)
        {
            try
            {
                if (Event.CurrentGetter().type == EventType.Layout)
                {
                    if (layoutMode == 1)
                        GUILayoutUtility.LayoutScreen();
                    else if (layoutMode == 2)
                        GUILayoutUtility.LayoutFullScreen();
                }
                GUILayoutUtility.SelectCache(s_BehaviourInstanceId, false);
            }
            finally
            {
                Internal_ExitGUI();
            }
        }

        // True when the callback only left early through LeaveGUI: the engine then ends it normally.
        static bool EndGUIFromException(Exception exception)
        {
            if (exception == null)
                return false;
            if (!(exception is LeaveGUIPassException) && !(exception.InnerException is LeaveGUIPassException))
                return false;
            Internal_ExitGUI();
            return true;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_ExitGUI();

        // Every GUI entry point asks first: GUI controls called outside a GUI callback fail at once.
        public static void RequireGUIPass()
        {
            if (Internal_GetGUIDepth() <= 0)
                throw new ArgumentException("You can only call GUI functions from inside OnGUI.");
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern int Internal_GetGUIDepth();

        public static extern bool mouseUsed
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public static Vector2 GUIPointToScreen(Vector2 point) { return GUIClip.Unclip(point); }

        public static Rect GUIRectToScreen(Rect rect)
        {
            Vector2 corner = GUIPointToScreen(new Vector2(rect.XGetter(), rect.YGetter()));
            return new Rect(corner.x, corner.y, rect.WidthGetter(), rect.HeightGetter());
        }

        public static Vector2 ScreenPointToGUI(Vector2 point) { return GUIClip.Clip(point); }

        // The GUI matrix turned by angle degrees about the pivot, given in GUI coordinates.
        public static void RotateAroundPoint(float angle, Vector2 pivot)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            GUI.MatrixSetter(Matrix4x4.IdentityGetter());
            Vector3 p = GUIClip.Unclip(pivot);
            Matrix4x4 m = Matrix4x4.TRS(p, Quaternion.FromEulerDegrees(0, 0, angle), Vector3.One)
                          * Matrix4x4.TRS(new Vector3(-p.x, -p.y, 0), Quaternion.IdentityGetter(), Vector3.One);
            GUI.MatrixSetter(m * saved);
        }

        // The GUI matrix scaled about the pivot; unlike the rotation the pivot goes through the current matrix.
        public static void ScaleAroundPoint(Vector2 scale, Vector2 pivot)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            Vector3 p = GUIClip.Unclip(pivot);
            Matrix4x4 m = Matrix4x4.TRS(p, Quaternion.IdentityGetter(), new Vector3(scale.x, scale.y, 1))
                          * Matrix4x4.TRS(new Vector3(-p.x, -p.y, 0), Quaternion.IdentityGetter(), Vector3.One);
            GUI.MatrixSetter(m * saved);
        }

        public static extern bool hasModalWindow { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public static extern bool textFieldInput
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
