// A GUI skin: the styles the GUI draws with when a control is given none (one per kind of
// control), further named styles, a default font and the text-editing settings. The engine fills
// the serialized fields from a skin asset. Styles are found by name, ignoring case; a custom style
// named like an earlier one or like a slot replaces it.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    /// <summary>A GUI skin: a style for each kind of control, further named styles, a default font and the text-editing settings; styles are found by name, ignoring case.</summary>
    public sealed class GUISkin : ScriptableObject
    {
        [SerializeField] Font m_Font;
        [SerializeField] GUIStyle m_box;
        [SerializeField] GUIStyle m_button;
        [SerializeField] GUIStyle m_toggle;
        [SerializeField] GUIStyle m_label;
        [SerializeField] GUIStyle m_textField;
        [SerializeField] GUIStyle m_textArea;
        [SerializeField] GUIStyle m_window;
        [SerializeField] GUIStyle m_horizontalSlider;
        [SerializeField] GUIStyle m_horizontalSliderThumb;
        [SerializeField] GUIStyle m_verticalSlider;
        [SerializeField] GUIStyle m_verticalSliderThumb;
        [SerializeField] GUIStyle m_horizontalScrollbar;
        [SerializeField] GUIStyle m_horizontalScrollbarThumb;
        [SerializeField] GUIStyle m_horizontalScrollbarLeftButton;
        [SerializeField] GUIStyle m_horizontalScrollbarRightButton;
        [SerializeField] GUIStyle m_verticalScrollbar;
        [SerializeField] GUIStyle m_verticalScrollbarThumb;
        [SerializeField] GUIStyle m_verticalScrollbarUpButton;
        [SerializeField] GUIStyle m_verticalScrollbarDownButton;
        [SerializeField] GUIStyle m_scrollView;
        [SerializeField] GUIStyle[] m_CustomStyles;
        [SerializeField] GUISettings m_Settings;

        Dictionary<string, GUIStyle> m_Styles;

        static GUIStyle s_Error;

        // The names under which the slots are found, in slot order.
        static readonly string[] s_SlotNames = { "box", "button", "toggle", "label", "textField", "textArea", "window", "horizontalSlider", "horizontalSliderThumb", "verticalSlider", "verticalSliderThumb", "horizontalScrollbar", "horizontalScrollbarThumb", "horizontalScrollbarLeftButton", "horizontalScrollbarRightButton", "verticalScrollbar", "verticalScrollbarThumb", "verticalScrollbarUpButton", "verticalScrollbarDownButton", "scrollView" };

        /// <summary>An empty skin; the engine fills its fields from a skin asset.</summary>
        public GUISkin()
        {
            m_Settings = new GUISettings();
            m_CustomStyles = new GUIStyle[1];
        }

        /// <summary>The font of styles without their own.</summary>
        public Font FontGetter() { return m_Font; }
        /// <summary>The style of boxes.</summary>
        public GUIStyle BoxStyleGetter() { return m_box; }
        /// <summary>The style of buttons.</summary>
        public GUIStyle ButtonStyleGetter() { return m_button; }
        /// <summary>The style of toggles.</summary>
        public GUIStyle ToggleStyleGetter() { return m_toggle; }
        /// <summary>The style of labels.</summary>
        public GUIStyle LabelStyleGetter() { return m_label; }
        /// <summary>The style of one-line text fields.</summary>
        public GUIStyle TextFieldStyleGetter() { return m_textField; }
        /// <summary>The style of multi-line text areas.</summary>
        public GUIStyle TextAreaStyleGetter() { return m_textArea; }
        /// <summary>The style of windows.</summary>
        public GUIStyle WindowStyleGetter() { return m_window; }
        /// <summary>The style of horizontal slider troughs.</summary>
        public GUIStyle HSliderStyleGetter() { return m_horizontalSlider; }
        /// <summary>The style of horizontal slider thumbs.</summary>
        public GUIStyle HSliderThumbStyleGetter() { return m_horizontalSliderThumb; }
        /// <summary>The style of vertical slider troughs.</summary>
        public GUIStyle VSliderStyleGetter() { return m_verticalSlider; }
        /// <summary>The style of vertical slider thumbs.</summary>
        public GUIStyle VSliderThumbStyleGetter() { return m_verticalSliderThumb; }
        /// <summary>The style of horizontal scroll bar troughs.</summary>
        public GUIStyle HScrollbarStyleGetter() { return m_horizontalScrollbar; }
        /// <summary>The style of horizontal scroll bar thumbs.</summary>
        public GUIStyle HScrollbarThumbStyleGetter() { return m_horizontalScrollbarThumb; }
        /// <summary>The style of the left buttons of horizontal scroll bars.</summary>
        public GUIStyle HScrollbarLeftStyleGetter() { return m_horizontalScrollbarLeftButton; }
        /// <summary>The style of the right buttons of horizontal scroll bars.</summary>
        public GUIStyle HScrollbarRightStyleGetter() { return m_horizontalScrollbarRightButton; }
        /// <summary>The style of vertical scroll bar troughs.</summary>
        public GUIStyle VScrollbarStyleGetter() { return m_verticalScrollbar; }
        /// <summary>The style of vertical scroll bar thumbs.</summary>
        public GUIStyle VScrollbarThumbStyleGetter() { return m_verticalScrollbarThumb; }
        /// <summary>The style of the up buttons of vertical scroll bars.</summary>
        public GUIStyle VScrollbarUpStyleGetter() { return m_verticalScrollbarUpButton; }
        /// <summary>The style of the down buttons of vertical scroll bars.</summary>
        public GUIStyle VScrollbarDownStyleGetter() { return m_verticalScrollbarDownButton; }
        /// <summary>The style of scroll views.</summary>
        public GUIStyle ScrollViewStyleGetter() { return m_scrollView; }
        /// <summary>The text-editing settings: cursor and selection colours, cursor blink period.</summary>
        public GUISettings SettingsGetter() { return m_Settings; }

        /// <summary>Returned for a style that cannot be found: red text that stretches vertically.</summary>
        public static GUIStyle ErrorStyleGetter()
        {
            if (s_Error == null)
                s_Error = new GUIStyle();
            return s_Error;
        }

        GUIStyle[] Slots()
        {
            return new GUIStyle[] { m_box, m_button, m_toggle, m_label, m_textField, m_textArea, m_window, m_horizontalSlider, m_horizontalSliderThumb, m_verticalSlider, m_verticalSliderThumb, m_horizontalScrollbar, m_horizontalScrollbarThumb, m_horizontalScrollbarLeftButton, m_horizontalScrollbarRightButton, m_verticalScrollbar, m_verticalScrollbarThumb, m_verticalScrollbarUpButton, m_verticalScrollbarDownButton, m_scrollView };
        }

        void FillEmptySlots()
        {
            if (m_box == null) m_box = new GUIStyle();
            if (m_button == null) m_button = new GUIStyle();
            if (m_toggle == null) m_toggle = new GUIStyle();
            if (m_label == null) m_label = new GUIStyle();
            if (m_textField == null) m_textField = new GUIStyle();
            if (m_textArea == null) m_textArea = new GUIStyle();
            if (m_window == null) m_window = new GUIStyle();
            if (m_horizontalSlider == null) m_horizontalSlider = new GUIStyle();
            if (m_horizontalSliderThumb == null) m_horizontalSliderThumb = new GUIStyle();
            if (m_verticalSlider == null) m_verticalSlider = new GUIStyle();
            if (m_verticalSliderThumb == null) m_verticalSliderThumb = new GUIStyle();
            if (m_horizontalScrollbar == null) m_horizontalScrollbar = new GUIStyle();
            if (m_horizontalScrollbarThumb == null) m_horizontalScrollbarThumb = new GUIStyle();
            if (m_horizontalScrollbarLeftButton == null) m_horizontalScrollbarLeftButton = new GUIStyle();
            if (m_horizontalScrollbarRightButton == null) m_horizontalScrollbarRightButton = new GUIStyle();
            if (m_verticalScrollbar == null) m_verticalScrollbar = new GUIStyle();
            if (m_verticalScrollbarThumb == null) m_verticalScrollbarThumb = new GUIStyle();
            if (m_verticalScrollbarUpButton == null) m_verticalScrollbarUpButton = new GUIStyle();
            if (m_verticalScrollbarDownButton == null) m_verticalScrollbarDownButton = new GUIStyle();
            if (m_scrollView == null) m_scrollView = new GUIStyle();
        }

        /// <summary>Fills empty slots with new styles and builds the table of styles by name: the slots under their names, then the custom styles (a later one replaces an earlier one of the same name).</summary>
        public void BuildStyleTable()
        {
            FillEmptySlots();
            m_Styles = new Dictionary<string, GUIStyle>(StringComparer.OrdinalIgnoreCase);
            GUIStyle[] slots = Slots();
            for (int k = 0; k < slots.Length; ++k)
            {
                m_Styles[s_SlotNames[k]] = slots[k];
                slots[k].name = s_SlotNames[k];
            }
            if (m_CustomStyles != null)
            {
                foreach (GUIStyle style in m_CustomStyles)
                {
                    if (style != null)
                        m_Styles[style.name] = style;
                }
            }
            GUIStyle error = ErrorStyleGetter();
            error.stretchHeight = true;
            error.NormalStateGetter().TextColorSetter(new Color(1, 0, 0, 1));
        }

        // The slots' styles carry their slot names from here on; lookups by a style's name plus a
        // suffix make sure of it before they read the name.
        internal void EnsureStyleTable()
        {
            if (m_Styles == null)
                BuildStyleTable();
        }

        /// <summary>The style of that name (any letter case), or null. A null name raises ArgumentNullException.</summary>
        public GUIStyle FindStyleOrNull(string name)
        {
            if (this == null)
            {
                Debug.LogErrorMessage("GUISkin is NULL");
                return null;
            }
            EnsureStyleTable();
            GUIStyle style;
            m_Styles.TryGetValue(name, out style);
            return style;
        }

        /// <summary>The style of that name, or the error style with a warning naming what was asked for.</summary>
        public GUIStyle StyleOrError(string name)
        {
            GUIStyle style = FindStyleOrNull(name);
            if (style != null)
                return style;
            Event current = Event.CurrentGetter();
            Debug.LogWarningMessage("Unable to find style '" + name + "' in skin '" + this.name + "' " + (current != null ? current.type.ToString() : "outside an event"));
            return ErrorStyleGetter();
        }

        /// <summary>Makes the skin's font the one styles without a font of their own draw with.</summary>
        public void MakeCurrent() { GUIStyle.SetDefaultFont(m_Font); }
    }
}
