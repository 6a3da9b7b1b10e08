// How a GUI control looks and how much room its content needs: the managed face of a native style
// record, created by the constructor and freed by the finalizer. The engine reads the record by
// position (the first field) when a script field of this type is serialized. Views of the
// record's normal state, margin and padding are made once and kept.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>How a GUI control looks and how much room its content needs: the managed face of a native style record (states, offsets, font, alignment, sizes).</summary>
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

        /// <summary>A new style with all defaults.</summary>
        public GUIStyle() { Init(); }

        /// <summary>Frees the style's native record.</summary>
        ~GUIStyle() { Cleanup(); }

        /// <summary>The shared empty style, compared by reference throughout the GUI.</summary>
        public static GUIStyle NoneStyleGetter()
        {
            if (s_None == null)
                s_None = new GUIStyle();
            return s_None;
        }

        /// <summary>The style's name, by which skins find it.</summary>
        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The normal state: background and text colour when the control is neither hovered, active, focused nor on.</summary>
        public GUIStyleState NormalStateGetter()
        {
            if (m_Normal == null)
                m_Normal = new GUIStyleState(this, GetStyleStatePtr(0));
            return m_Normal;
        }

        /// <summary>The margin: the space kept between this control and its neighbours in automatic layout.</summary>
        public RectOffset MarginOffsets()
        {
            if (m_Margin == null)
                m_Margin = new RectOffset(this, GetRectOffsetPtr(1));
            return m_Margin;
        }

        /// <summary>The padding: the space between the control's border and its content.</summary>
        public RectOffset PaddingOffsets()
        {
            if (m_Padding == null)
                m_Padding = new RectOffset(this, GetRectOffsetPtr(2));
            return m_Padding;
        }

        /// <summary>Where the image of a content goes relative to its text.</summary>
        public extern ImagePosition imagePosition { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Sets how the content is aligned within the control.</summary>
        public extern TextAnchor alignment { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>True when text wraps at the control's width.</summary>
        public extern bool wordWrap { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>The offset of the content from where the alignment puts it.</summary>
        public Vector2 ContentOffsetGetter()
        {
            Vector2 value;
            INTERNAL_get_contentOffset(out value);
            return value;
        }

        /// <summary>Sets the offset of the content from where the alignment puts it.</summary>
        public void ContentOffsetSetter(Vector2 value) { INTERNAL_set_contentOffset(ref value); }

        internal void ClipOffsetSetter(Vector2 value) { INTERNAL_set_Internal_clipOffset(ref value); }

        /// <summary>The fixed width of the control; 0 when not fixed.</summary>
        public extern float fixedWidth { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The fixed height of the control; 0 when not fixed.</summary>
        public extern float fixedHeight { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>True when automatic layout may stretch the control horizontally.</summary>
        public extern bool stretchWidth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>True when automatic layout may stretch the control vertically.</summary>
        public extern bool stretchHeight
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The font's line height for the style, in whole units.</summary>
        public float LineHeightGetter() { return Mathf.Round(Internal_GetLineHeight(m_Ptr)); }

        /// <summary>True for wrapped text without a fixed height or image-only position: its height the layout must ask for once the width is known.</summary>
        public bool HeightFollowsWidth() { return fixedHeight == 0 && wordWrap && imagePosition != ImagePosition.ImageOnly; }

        /// <summary>Draws the style's background for the state, without content.</summary>
        public void DrawStateOnly(Rect position, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            DrawCore(m_Ptr, position, GUIContent.none, isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws the style's background and the content for the state.</summary>
        public void DrawContentState(Rect position, GUIContent content, bool isHover, bool isActive, bool on, bool hasKeyboardFocus)
        {
            DrawCore(m_Ptr, position, content, isHover, isActive, on, hasKeyboardFocus);
        }

        /// <summary>Draws the style and content for the control (not on); hover, active and focus follow from the control id.</summary>
        public void DrawForControl(Rect position, GUIContent content, int controlID) { DrawForControlOn(position, content, controlID, false); }

        /// <summary>Draws the style and content for the control; hover, active and focus follow from the control id, the mouse and the hot and keyboard controls. A null content is logged and draws nothing.</summary>
        public void DrawForControlOn(Rect position, GUIContent content, int controlID, bool on)
        {
            if (content == null)
            {
                Debug.LogErrorMessage("GUIStyle.DrawForControl: the content is null.");
                return;
            }
            INTERNAL_CALL_Internal_Draw2(m_Ptr, ref position, content, controlID, on);
        }

        /// <summary>Draws the blinking text cursor before the character index, in the repaint event only; the skin's cursor colour and flash speed apply.</summary>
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

        /// <summary>Draws the content with the characters from firstSelected to lastSelected selected and the cursor, in the skin's selection and cursor colours; selectionAsComposition marks input still being composed.</summary>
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

        /// <summary>Draws the content with the characters from firstSelected to lastSelected selected and the cursor.</summary>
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

        /// <summary>The pixel position of the cursor before the character index, when the content is drawn in the rectangle.</summary>
        public Vector2 CursorPixelPosition(Rect position, GUIContent content, int cursorStringIndex)
        {
            Vector2 result;
            INTERNAL_CALL_Internal_GetCursorPixelPosition(m_Ptr, ref position, content, cursorStringIndex, out result);
            return result;
        }

        /// <summary>The index of the character nearest to the pixel position, when the content is drawn in the rectangle.</summary>
        public int CursorStringIndex(Rect position, GUIContent content, Vector2 cursorPixelPosition)
        {
            return INTERNAL_CALL_Internal_GetCursorStringIndex(m_Ptr, ref position, content, ref cursorPixelPosition);
        }

        /// <summary>The size the content needs with this style, padding included, without wrapping.</summary>
        public Vector2 MeasureContent(GUIContent content)
        {
            Vector2 size;
            Internal_CalcSize(m_Ptr, content, out size);
            return size;
        }

        /// <summary>The height the content needs with this style at the width, wrapping included.</summary>
        public float HeightForWidth(GUIContent content, float width) { return Internal_CalcHeight(m_Ptr, content, width); }

        /// <summary>The narrowest and widest the content can be drawn with this style.</summary>
        public void WidthRange(GUIContent content, out float minWidth, out float maxWidth)
        {
            Internal_CalcMinMaxWidth(m_Ptr, content, out minWidth, out maxWidth);
        }

        /// <summary>The font that styles without their own use; null selects the built-in one.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetDefaultFont(Font font);

        /// <summary>The style's name in text.</summary>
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

    /// <summary>Where the image of a content goes relative to its text.</summary>
    public enum ImagePosition
    {
        /// <summary>The image left of the text.</summary>
        ImageLeft = 0,
        /// <summary>The image above the text.</summary>
        ImageAbove = 1,
        /// <summary>The image only, no text.</summary>
        ImageOnly = 2,
        /// <summary>The text only, no image.</summary>
        TextOnly = 3
    }

    /// <summary>Where content is aligned within a control.</summary>
    public enum TextAnchor
    {
        /// <summary>At the top, to the left.</summary>
        UpperLeft = 0,
        /// <summary>At the top, centred.</summary>
        UpperCenter = 1,
        /// <summary>At the top, to the right.</summary>
        UpperRight = 2,
        /// <summary>Vertically centred, to the left.</summary>
        MiddleLeft = 3,
        /// <summary>Centred both ways.</summary>
        MiddleCenter = 4,
        /// <summary>Vertically centred, to the right.</summary>
        MiddleRight = 5,
        /// <summary>At the bottom, to the left.</summary>
        LowerLeft = 6,
        /// <summary>At the bottom, centred.</summary>
        LowerCenter = 7,
        /// <summary>At the bottom, to the right.</summary>
        LowerRight = 8
    }
}
