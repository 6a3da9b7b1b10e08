// The managed front of the immediate-mode GUI: the GUI state that scripts read and set from their
// GUI callbacks (tints, flags, depth, tooltips, matrix, skin, named focus) and the window callback
// that the engine's window manager calls. The state itself lives in the native GUI state; this
// class keeps only the statics below. The controls are in the other GUI*.cs parts of the class.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Draws the contents of a window; called with the window's id.</summary>
    public delegate void GUIWindowCallback(int windowId);

    /// <summary>The immediate-mode GUI, called from scripts' OnGUI: controls drawn and handled in one call each (labels, boxes, buttons, text fields, sliders, scroll views, windows), styled by the current skin.</summary>
    public partial class GUI
    {
        static float s_ScrollStep;
        static int s_ScrollbarButtonOwner;
        static int s_HotTextField;
        static GUISkin s_Skin;
        static Rect s_StoredRect;

        // Control-id hints of the control kinds that ask with one, so that their ids stay put when
        // controls of other kinds come and go between passes.
        internal static readonly int s_BoxHint;
        internal static readonly int s_RepeatButtonHint;
        internal static readonly int s_ToggleHint;
        internal static readonly int s_ButtonGridHint;
        internal static readonly int s_SliderHint;
        internal static readonly int s_GroupHint;
        internal static readonly int s_ScrollViewHint;

        internal static readonly PlainStack s_ScrollViews;
        static DateTime s_NextRepeatTime;
        static int s_PressSide;

        /// <summary>Does nothing; the members are static.</summary>
        public GUI() { }

        static GUI()
        {
            s_ScrollStep = 10.0f;
            s_HotTextField = -1;
            s_BoxHint = "GUI box".GetHashCode();
            s_RepeatButtonHint = "GUI repeat button".GetHashCode();
            s_ToggleHint = "GUI toggle".GetHashCode();
            s_ButtonGridHint = "GUI button grid".GetHashCode();
            s_SliderHint = "GUI slider".GetHashCode();
            s_GroupHint = "GUI group".GetHashCode();
            s_ScrollViewHint = "GUI scroll view".GetHashCode();
            s_ScrollViews = new PlainStack();
            s_NextRepeatTime = WallClock.NowGetter();
        }

        internal static float ScrollStep { get { return s_ScrollStep; } }
        internal static int ScrollbarButtonOwner { get { return s_ScrollbarButtonOwner; } set { s_ScrollbarButtonOwner = value; } }
        internal static int HotTextField { get { return s_HotTextField; } set { s_HotTextField = value; } }

        /// <summary>The tint of backgrounds and text of the controls drawn next.</summary>
        public static Color ColorGetter()
        {
            Color value;
            INTERNAL_get_color(out value);
            return value;
        }

        /// <summary>Sets the tint of backgrounds and text of the controls drawn next.</summary>
        public static void ColorSetter(Color value) { INTERNAL_set_color(ref value); }

        /// <summary>The tint of the backgrounds of the controls drawn next.</summary>
        public static Color BackgroundColorGetter()
        {
            Color value;
            INTERNAL_get_backgroundColor(out value);
            return value;
        }

        /// <summary>Sets the tint of the backgrounds of the controls drawn next.</summary>
        public static void BackgroundColorSetter(Color value) { INTERNAL_set_backgroundColor(ref value); }

        /// <summary>The tint of the text of the controls drawn next.</summary>
        public static Color ContentColorGetter()
        {
            Color value;
            INTERNAL_get_contentColor(out value);
            return value;
        }

        /// <summary>Sets the tint of the text of the controls drawn next.</summary>
        public static void ContentColorSetter(Color value) { INTERNAL_set_contentColor(ref value); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_color(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_color(ref Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_backgroundColor(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_backgroundColor(ref Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_get_contentColor(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_set_contentColor(ref Color value);

        // Set by a control whose value changed in this event.
        /// <summary>Whether a control changed its value since this was last cleared.</summary>
        public static extern bool changed
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Whether the controls drawn next take input.</summary>
        public static extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The order of the scripts' GUI: lower depths are drawn above higher ones.
        /// <summary>The order of the script's GUI against other scripts': lower depths draw on top.</summary>
        public static extern int depth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The tooltip of the control under the mouse.</summary>
        public static string TooltipGetter()
        {
            string tooltip = Internal_GetTooltip();
            return tooltip ?? string.Empty;
        }

        /// <summary>Sets the tooltip of the control being declared.</summary>
        public static void TooltipSetter(string value) { Internal_SetTooltip(value); }

        /// <summary>The tooltip of the control under the mouse.</summary>
        public static string MouseTooltipGetter() { return Internal_GetMouseTooltip(); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern string Internal_GetTooltip();
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_SetTooltip(string value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern string Internal_GetMouseTooltip();

        /// <summary>The transform applied to the GUI's coordinates.</summary>
        public static Matrix4x4 MatrixGetter() { return GUIClip.GetMatrix(); }
        /// <summary>Sets the transform applied to the GUI's coordinates (to scale a GUI laid out for another screen size).</summary>
        public static void MatrixSetter(Matrix4x4 value) { GUIClip.SetMatrix(value); }

        /// <summary>The skin whose styles the controls use.</summary>
        public static GUISkin SkinGetter()
        {
            GUIUtility.RequireGUIPass();
            return s_Skin;
        }

        // Null or a destroyed skin selects the built-in one; the skin's font becomes the styles' default.
        /// <summary>Sets the skin whose styles the controls use (null: the built-in skin).</summary>
        public static void SkinSetter(GUISkin value)
        {
            GUIUtility.RequireGUIPass();
            if (!Object.ExistsOperator(value))
                value = GUIUtility.DefaultSkin();
            s_Skin = value;
            if (value != null)
                value.MakeCurrent();
        }

        /// <summary>A rectangle kept for scripts; the GUI itself does not use it.</summary>
        public static Rect StoredRectGetter() { return s_StoredRect; }
        /// <summary>Sets the rectangle kept for scripts.</summary>
        public static void StoredRectSetter(Rect value) { s_StoredRect = value; }
        /// <summary>The earliest time of the next automatic step of a held scroll-bar button or slider trough.</summary>
        public static DateTime RepeatTimeGetter() { return s_NextRepeatTime; }
        /// <summary>Sets the earliest time of the next automatic step of a held button or trough.</summary>
        public static void RepeatTimeSetter(DateTime value) { s_NextRepeatTime = value; }
        /// <summary>Which side of a slider thumb a held trough press is on: -1 before it, 1 after it, 0 none.</summary>
        public static int PressSideGetter() { return s_PressSide; }
        /// <summary>Sets which side of a slider thumb a held trough press is on.</summary>
        public static void PressSideSetter(int value) { s_PressSide = value; }

        /// <summary>Creates the texture the native GUI uses for clipping, once.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void InitializeGUIClipTexture();

        /// <summary>The material GUI textures are drawn with when alpha-blended.</summary>
        public static extern Material blendMaterial { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The material GUI textures are drawn with when not blended.</summary>
        public static extern Material blitMaterial { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Names the next control, for FocusControl and GetNameOfFocusedControl.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetNextControlName(string name);

        /// <summary>The name of the control that has the keyboard focus.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetNameOfFocusedControl();

        /// <summary>Gives the keyboard focus to the named control.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void FocusControl(string name);

        /// <summary>True when a press in a slider or scroll bar trough pages toward the pointer; always true.</summary>
        public static extern bool usePageScrollbars { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void InternalRepaintEditorWindow();

        // The natively computed controls: the style argument is the style's native record.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void INTERNAL_CALL_DoLabel(ref Rect position, GUIContent content, IntPtr style);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool INTERNAL_CALL_DoButton(ref Rect position, GUIContent content, IntPtr style);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool INTERNAL_CALL_DoToggle(ref Rect position, int id, bool value, GUIContent content, IntPtr style);

        // Windows: declared in every pass, kept and ordered by the engine's window manager.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void INTERNAL_CALL_DoWindow(int id, ref Rect clientRect, GUIWindowCallback func, GUIContent title,
                                                           GUIStyle style, GUISkin skin, bool forceRectOnLayout, out Rect windowRect);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void INTERNAL_CALL_DoModalWindow(int id, ref Rect clientRect, GUIWindowCallback func, GUIContent title,
                                                                GUIStyle style, GUISkin skin, out Rect windowRect);
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void INTERNAL_CALL_DragWindow(ref Rect position);
        /// <summary>Puts the window with the id in front of the others.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void BringWindowToFront(int windowId);
        /// <summary>Puts the window with the id behind the others.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void BringWindowToBack(int windowId);
        /// <summary>Gives the window with the id the focus.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void FocusWindow(int windowId);
        /// <summary>Takes the focus from every window.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void UnfocusWindow();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_BeginWindows();
        [MethodImpl(MethodImplOptions.InternalCall)] internal static extern void Internal_EndWindows();

        // Runs a window's callback inside the window's own layout cache and skin; the window manager
        // calls it by name. A throwing callback leaves the window's skin current: the pass end handles it.
        static void CallWindowDelegate(GUIWindowCallback func, int id, GUISkin skin, int forceRect, float width, float height, GUIStyle style)
        {
            GUILayoutUtility.SelectCache(id, true);
            GUISkin oldSkin = SkinGetter();
            if (Event.CurrentGetter().type == EventType.Layout)
            {
                GUILayoutParam[] size = null;
                if (forceRect != 0)
                    size = new GUILayoutParam[] { GUIAutoLayout.ExactWidthParam(width), GUIAutoLayout.ExactHeightParam(height) };
                GUILayoutUtility.BeginWindowPass(id, style, size);
            }
            SkinSetter(skin);
            func(id);
            if (Event.CurrentGetter().type == EventType.Layout)
                GUILayoutUtility.LayoutScreen();
            SkinSetter(oldSkin);
        }
    }
}
