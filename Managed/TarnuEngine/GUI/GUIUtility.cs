// The managed GUI's way to the native GUI state: control ids, hot and keyboard control, the copy
// buffer, the built-in skin and the state objects of controls. The engine calls BeginGUI, EndGUI
// and EndGUIFromException by name around every script GUI callback.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>GUI control ids, hot and keyboard control, control state objects, GUI passes and conversions between GUI and screen coordinates.</summary>
    public static class GUIUtility
    {
        static int s_SkinMode;
        static int s_BehaviourInstanceId;

        /// <summary>The next control id for a control of the focus kind, without hint or rectangle.</summary>
        public static int ControlIdForFocus(ControlFocusKind focus) { return GetControlID(0, focus); }

        /// <summary>The next control id for a control with the hint and focus kind, without rectangle.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetControlID(int hint, ControlFocusKind focus);

        /// <summary>The next control id for a control with the content (its text as the hint) and focus kind.</summary>
        public static int ControlIdForContent(GUIContent content, ControlFocusKind focus) { return GetControlID(content.HashForId(), focus); }

        /// <summary>The next control id for a control of the focus kind at the rectangle.</summary>
        public static int ControlIdForRect(ControlFocusKind focus, Rect position) { return NextControlIdCore(0, focus, position); }

        /// <summary>The next control id for a control with the hint and focus kind at the rectangle.</summary>
        public static int ControlIdForHintRect(int hint, ControlFocusKind focus, Rect position) { return NextControlIdCore(hint, focus, position); }

        /// <summary>The next control id for a control with the content (its text as the hint) and focus kind at the rectangle.</summary>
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

        /// <summary>A new id from the process-wide counter, never reused.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetPermanentControlID();

        /// <summary>The state object of the type kept for the control id, created when there is none.</summary>
        public static object StateObjectFor(Type type, int controlId) { return GUIControlStates.GetOrCreate(type, controlId); }

        /// <summary>The state object kept for the control id when it is of the type, else null.</summary>
        public static object StateObjectIfAny(Type type, int controlId) { return GUIControlStates.Peek(type, controlId); }

        /// <summary>The id of the control that has the pointer (the hot control); 0 for none.</summary>
        public static int HotControlGetter() { return Internal_GetHotControl(); }
        /// <summary>Makes the control with the id the one that has the pointer; 0 releases it.</summary>
        public static void HotControlSetter(int value) { Internal_SetHotControl(value); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern int Internal_GetHotControl();
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_SetHotControl(int value);

        /// <summary>The id of the control that has the keyboard focus; 0 for none.</summary>
        public static extern int keyboardControl
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Does nothing in the player.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UpdateUndoName();

        /// <summary>Ends the running GUI callback at once; EndGUIFromException accepts the exception.</summary>
        public static void LeaveGUI() { throw new LeaveGUIPassException(); }

        /// <summary>Tells the engine's input handling whether GUI windows used the last event.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetDidGUIWindowsEatLastEvent(bool value);

        /// <summary>The system clipboard's text.</summary>
        public static extern string systemCopyBuffer
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern Object Internal_LoadSkin(int skinMode, Type type);

        /// <summary>The engine's built-in skin.</summary>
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

        /// <summary>Every GUI entry point asks first: GUI controls called outside a GUI callback raise ArgumentException.</summary>
        public static void RequireGUIPass()
        {
            if (Internal_GetGUIDepth() <= 0)
                throw new ArgumentException("You can only call GUI functions from inside OnGUI.");
        }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern int Internal_GetGUIDepth();

        /// <summary>The GUI's mouse-used flag, set while the pointer is inside a GUI group or window.</summary>
        public static extern bool mouseUsed
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The point converted from GUI space (the innermost clip) to screen space.</summary>
        public static Vector2 GUIPointToScreen(Vector2 point) { return GUIClip.Unclip(point); }

        /// <summary>The rectangle converted from GUI space to screen space (position only; the size stays).</summary>
        public static Rect GUIRectToScreen(Rect rect)
        {
            Vector2 corner = GUIPointToScreen(new Vector2(rect.XGetter(), rect.YGetter()));
            return new Rect(corner.x, corner.y, rect.WidthGetter(), rect.HeightGetter());
        }

        /// <summary>The point converted from screen space to GUI space (the innermost clip).</summary>
        public static Vector2 ScreenPointToGUI(Vector2 point) { return GUIClip.Clip(point); }

        /// <summary>The GUI matrix turned by angle degrees about the pivot, given in GUI coordinates.</summary>
        public static void RotateAroundPoint(float angle, Vector2 pivot)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            GUI.MatrixSetter(Matrix4x4.IdentityGetter());
            Vector3 p = GUIClip.Unclip(pivot);
            Matrix4x4 m = Matrix4x4.TRS(p, Quaternion.FromEulerDegrees(0, 0, angle), Vector3.One)
                          * Matrix4x4.TRS(new Vector3(-p.x, -p.y, 0), Quaternion.IdentityGetter(), Vector3.One);
            GUI.MatrixSetter(m * saved);
        }

        /// <summary>The GUI matrix scaled about the pivot; unlike the rotation the pivot goes through the current matrix.</summary>
        public static void ScaleAroundPoint(Vector2 scale, Vector2 pivot)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            Vector3 p = GUIClip.Unclip(pivot);
            Matrix4x4 m = Matrix4x4.TRS(p, Quaternion.IdentityGetter(), new Vector3(scale.x, scale.y, 1))
                          * Matrix4x4.TRS(new Vector3(-p.x, -p.y, 0), Quaternion.IdentityGetter(), Vector3.One);
            GUI.MatrixSetter(m * saved);
        }

        /// <summary>True while a modal window is shown.</summary>
        public static extern bool hasModalWindow { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>True while a text field takes the keyboard input.</summary>
        public static extern bool textFieldInput
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
