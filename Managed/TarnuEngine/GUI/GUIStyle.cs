// How a GUI control looks and how much room its content needs: the managed face of a native style
// record, created by the constructor and freed by the finalizer. The engine reads the record by
// position (the first field) when a script field of this type is serialized. Views of the
// record's normal state, margin and padding are made once and kept.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    public class GUIStyle
    {
        internal IntPtr m_Ptr;
        GUIStyleState m_Normal;
        RectOffset m_Padding;
        RectOffset m_Margin;

        static GUIStyle s_None;

        [StructLayout(LayoutKind.Sequential)]
        struct DrawArguments
        {
            public IntPtr style;
            public Rect position;
            public int isHover, isActive, on, hasKeyboardFocus;
        }

        [StructLayout(LayoutKind.Sequential)]
        struct SelectionArguments
        {
            public IntPtr style;
            public Rect position;
            public int firstPosition, lastPosition;
            public Color cursorColor, selectionColor;
            public int isHover, isActive, on, hasKeyboardFocus, drawSelectionAsComposition;
        }

        public GUIStyle() { Init(); }

        ~GUIStyle() { Cleanup(); }

        // The shared empty style, compared by reference throughout the GUI.
        public static GUIStyle NoneStyleGetter()
        {
            if (s_None == null)
                s_None = new GUIStyle();
            return s_None;
        }

        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public GUIStyleState NormalStateGetter()
        {
            if (m_Normal == null)
                m_Normal = new GUIStyleState(this, GetStyleStatePtr(0));
            return m_Normal;
        }

        public RectOffset MarginOffsets()
        {
            if (m_Margin == null)
                m_Margin = new RectOffset(this, GetRectOffsetPtr(1));
            return m_Margin;
        }

        public RectOffset PaddingOffsets()
        {
            if (m_Padding == null)
                m_Padding = new RectOffset(this, GetRectOffsetPtr(2));
            return m_Padding;
        }

        public extern ImagePosition imagePosition { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern TextAnchor alignment { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern bool wordWrap { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public Vector2 ContentOffsetGetter()
        {
            Vector2 value;
            INTERNAL_get_contentOffset(out value);
            return value;
        }

        public void ContentOffsetSetter(Vector2 value) { INTERNAL_set_contentOffset(ref value); }

        internal void ClipOffsetSetter(Vector2 value) { INTERNAL_set_Internal_clipOffset(ref value); }

        public extern float fixedWidth { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern float fixedHeight { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern bool stretchWidth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern bool stretchHeight
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The font's line height for the style, in whole units.
        public float LineHeightGetter() { return Mathf.Round(Internal_GetLineHeight(m_Ptr)); }

        // Wrapped text whose height the layout must ask for once the width is known.
        public bool HeightFollowsWidth() { return fixedHeight == 0 && wordWrap && imagePosition != ImagePosition.ImageOnly; }

        public void DrawStateOnly(Rect position, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            DrawCore(m_Ptr, position, GUIContent.none, isHover, isActive, on, hasKeyboardFocus);
        }

        public void DrawContentState(Rect position, GUIContent content, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            DrawCore(m_Ptr, position, content, isHover, isActive, on, hasKeyboardFocus);
        }

        public void DrawForControl(Rect position, GUIContent content, int controlID) { DrawForControlOn(position, content, controlID, false); }

        // Hover, active and focus follow from the control id, the mouse and the hot and keyboard controls.
        public void DrawForControlOn(Rect position, GUIContent content, int controlID, bool on)
        {
            if (content == null)
            {
                Debug.LogErrorMessage("GUIStyle.DrawForControl: the content is null.");
                return;
            }
            INTERNAL_CALL_Internal_Draw2(m_Ptr, ref position, content, controlID, on);
        }

        // The text cursor, in the repaint event only.
        public void DrawCursor(Rect position, GUIContent content, int controlID, int characterIndex)
        {
            if (Event.CurrentGetter().type != EventType.Repaint)
                return;
            Color color = CursorColorNow(GUI.SkinGetter().SettingsGetter());
            INTERNAL_CALL_Internal_DrawCursor(m_Ptr, ref position, content, characterIndex, ref color);
        }

        // The cursor blinks: visible for the first half of each period after its last restart,
        // always visible with a period of 0.
        static Color CursorColorNow(GUISettings settings)
        {
            double speed = settings.CursorFlashSpeedGetter();
            double phase = ((Time.realtimeSinceStartup - (double)Internal_GetCursorFlashOffset()) % speed) / speed;
            if (speed == 0 || phase < 0.5)
                return settings.CursorColorGetter();
            return new Color(0, 0, 0, 0);
        }

        public void DrawWithSelection(Rect position, GUIContent content, int controlID, int firstSelected, int lastSelected,
                                      bool selectionAsComposition)
        {
            GUISettings settings = GUI.SkinGetter().SettingsGetter();
            SelectionArguments arguments = new SelectionArguments();
            arguments.style = m_Ptr;
            arguments.position = position;
            arguments.firstPosition = firstSelected;
            arguments.lastPosition = lastSelected;
            arguments.cursorColor = CursorColorNow(settings);
            arguments.selectionColor = settings.SelectionColorGetter();
            arguments.isHover = position.ContainsPoint(Event.CurrentGetter().MousePositionGetter()) ? 1 : 0;
            arguments.isActive = controlID == GUIUtility.HotControlGetter() ? 1 : 0;
            arguments.hasKeyboardFocus = controlID == GUIUtility.keyboardControl ? 1 : 0;
            arguments.drawSelectionAsComposition = selectionAsComposition ? 1 : 0;
            Internal_DrawWithTextSelection(content, ref arguments);
        }

        public void DrawWithSelectionPlain(Rect position, GUIContent content, int controlID, int firstSelected, int lastSelected)
        {
            DrawWithSelection(position, content, controlID, firstSelected, lastSelected, false);
        }

        static void DrawCore(IntPtr record, Rect position, GUIContent content, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            DrawArguments arguments = new DrawArguments();
            arguments.style = record;
            arguments.position = position;
            arguments.isHover = isHover ? 1 : 0;
            arguments.isActive = isActive ? 1 : 0;
            arguments.on = on ? 1 : 0;
            arguments.hasKeyboardFocus = hasKeyboardFocus ? 1 : 0;
            Internal_Draw(content, ref arguments);
        }

        public Vector2 CursorPixelPosition(Rect position, GUIContent content, int cursorStringIndex)
        {
            Vector2 result;
            INTERNAL_CALL_Internal_GetCursorPixelPosition(m_Ptr, ref position, content, cursorStringIndex, out result);
            return result;
        }

        public int CursorStringIndex(Rect position, GUIContent content, Vector2 cursorPixelPosition)
        {
            return INTERNAL_CALL_Internal_GetCursorStringIndex(m_Ptr, ref position, content, ref cursorPixelPosition);
        }

        public Vector2 MeasureContent(GUIContent content)
        {
            Vector2 size;
            Internal_CalcSize(m_Ptr, content, out size);
            return size;
        }

        public float HeightForWidth(GUIContent content, float width) { return Internal_CalcHeight(m_Ptr, content, width); }

        public void WidthRange(GUIContent content, out float minWidth, out float maxWidth)
        {
            Internal_CalcMinMaxWidth(m_Ptr, content, out minWidth, out maxWidth);
        }

        // The font that styles without their own use; null selects the built-in one.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetDefaultFont(Font font);

        public override string ToString()
        {
            return TextFormatHelper.Format("GUIStyle '{0}'", name);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Init();
        [MethodImpl(MethodImplOptions.InternalCall)] extern void Cleanup();
        [MethodImpl(MethodImplOptions.InternalCall)] extern IntPtr GetStyleStatePtr(int index);
        [MethodImpl(MethodImplOptions.InternalCall)] extern IntPtr GetRectOffsetPtr(int index);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_contentOffset(out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_contentOffset(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_Internal_clipOffset(ref Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern float Internal_GetLineHeight(IntPtr target);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_Draw(GUIContent content, ref DrawArguments arguments);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_Draw2(IntPtr style, ref Rect position, GUIContent content, int controlID, bool on);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_GetCursorPixelPosition(IntPtr target, ref Rect position, GUIContent content, int cursorStringIndex, out Vector2 value);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern int INTERNAL_CALL_Internal_GetCursorStringIndex(IntPtr target, ref Rect position, GUIContent content, ref Vector2 cursorPixelPosition);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_Internal_DrawCursor(IntPtr style, ref Rect position, GUIContent content, int characterIndex, ref Color cursorColor);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_DrawWithTextSelection(GUIContent content, ref SelectionArguments arguments);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern float Internal_GetCursorFlashOffset();
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CalcSize(IntPtr target, GUIContent content, out Vector2 ret);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern float Internal_CalcHeight(IntPtr target, GUIContent content, float width);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CalcMinMaxWidth(IntPtr target, GUIContent content, out float minWidth, out float maxWidth);
    }

    public enum ImagePosition
    {
        ImageLeft = 0,
        ImageAbove = 1,
        ImageOnly = 2,
        TextOnly = 3
    }

    public enum TextAnchor
    {
        UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
        MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
        LowerLeft = 6, LowerCenter = 7, LowerRight = 8
    }
}
