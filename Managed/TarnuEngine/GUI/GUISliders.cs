// Sliders and scroll bars. A slider is a track with a draggable thumb (the SliderHandler does its
// events); a scroll bar is a slider whose thumb has a size, framed by two step buttons that move
// the value by the scroll step at the press and then, held, after 250 ms and every 30 ms.
namespace TarnuEngine
{
    public partial class GUI
    {
        // The name suffixes of a styled scroll bar's parts in the skin: "horizontalScrollbar" +
        // "Thumb" finds the skin's "horizontalScrollbarThumb".
        const string kScrollbarThumbSuffix = "Thumb";
        const string kScrollbarLeftSuffix = "LeftButton";
        const string kScrollbarRightSuffix = "RightButton";
        const string kScrollbarUpSuffix = "UpButton";
        const string kScrollbarDownSuffix = "DownButton";

        /// <summary>Draws a horizontal slider and returns its value as dragged.</summary>
        public static float HorizontalSliderControl(Rect position, float value, float leftValue, float rightValue)
        {
            return HorizontalSliderControl(position, value, leftValue, rightValue, s_Skin.HSliderStyleGetter(), s_Skin.HSliderThumbStyleGetter());
        }

        /// <summary>Draws a horizontal slider and returns its value as dragged.</summary>
        public static float HorizontalSliderControl(Rect position, float value, float leftValue, float rightValue, GUIStyle slider, GUIStyle thumb)
        {
            int id = GUIUtility.ControlIdForHintRect(s_SliderHint, ControlFocusKind.Pointer, position);
            return SliderCore(position, value, 0.0f, leftValue, rightValue, slider, thumb, true, id);
        }

        /// <summary>Draws a vertical slider and returns its value as dragged.</summary>
        public static float VerticalSliderControl(Rect position, float value, float topValue, float bottomValue)
        {
            return VerticalSliderControl(position, value, topValue, bottomValue, s_Skin.VSliderStyleGetter(), s_Skin.VSliderThumbStyleGetter());
        }

        /// <summary>Draws a vertical slider and returns its value as dragged.</summary>
        public static float VerticalSliderControl(Rect position, float value, float topValue, float bottomValue, GUIStyle slider, GUIStyle thumb)
        {
            int id = GUIUtility.ControlIdForHintRect(s_SliderHint, ControlFocusKind.Pointer, position);
            return SliderCore(position, value, 0.0f, topValue, bottomValue, slider, thumb, false, id);
        }

        /// <summary>Draws a slider or scroll bar thumb of the size in the range start to end and returns the value after this event.</summary>
        public static float SliderCore(Rect position, float value, float size, float start, float end, GUIStyle slider, GUIStyle thumb,
                                       bool horiz, int id)
        {
            GUIUtility.RequireGUIPass();
            return new SliderHandler(position, value, size, start, end, slider, thumb, horiz, id).HandleEvent();
        }

        /// <summary>Draws a horizontal scroll bar and returns its value as dragged.</summary>
        public static float HorizontalScrollbarControl(Rect position, float value, float size, float leftValue, float rightValue)
        {
            return ScrollbarCore(position, value, size, leftValue, rightValue, s_Skin.HScrollbarStyleGetter(), s_Skin.HScrollbarThumbStyleGetter(),
                                 s_Skin.HScrollbarLeftStyleGetter(), s_Skin.HScrollbarRightStyleGetter(), true);
        }

        // The thumb and buttons are the skin's styles named after style; missing ones are reported.
        // The skin's table is built first: until then its slot styles have no names.
        /// <summary>Draws a horizontal scroll bar and returns its value as dragged.</summary>
        public static float HorizontalScrollbarControl(Rect position, float value, float size, float leftValue, float rightValue, GUIStyle style)
        {
            GUISkin skin = SkinGetter();
            skin.EnsureStyleTable();
            string name = style.name;
            return ScrollbarCore(position, value, size, leftValue, rightValue, style, skin.StyleOrError(name + kScrollbarThumbSuffix),
                                 skin.StyleOrError(name + kScrollbarLeftSuffix), skin.StyleOrError(name + kScrollbarRightSuffix), true);
        }

        /// <summary>Draws a vertical scroll bar and returns its value as dragged.</summary>
        public static float VerticalScrollbarControl(Rect position, float value, float size, float topValue, float bottomValue)
        {
            return ScrollbarCore(position, value, size, topValue, bottomValue, s_Skin.VScrollbarStyleGetter(), s_Skin.VScrollbarThumbStyleGetter(),
                                 s_Skin.VScrollbarUpStyleGetter(), s_Skin.VScrollbarDownStyleGetter(), false);
        }

        /// <summary>Draws a vertical scroll bar and returns its value as dragged.</summary>
        public static float VerticalScrollbarControl(Rect position, float value, float size, float topValue, float bottomValue, GUIStyle style)
        {
            GUISkin skin = SkinGetter();
            skin.EnsureStyleTable();
            string name = style.name;
            return ScrollbarCore(position, value, size, topValue, bottomValue, style, skin.StyleOrError(name + kScrollbarThumbSuffix),
                                 skin.StyleOrError(name + kScrollbarUpSuffix), skin.StyleOrError(name + kScrollbarDownSuffix), false);
        }

        /// <summary>The value, clamped into the range less the thumb's size (its lower end when size exceeds the range).</summary>
        public static float ScrollbarCore(Rect position, float value, float size, float leftValue, float rightValue, GUIStyle slider,
                                          GUIStyle thumb, GUIStyle leftButton, GUIStyle rightButton, bool horiz)
        {
            GUIUtility.RequireGUIPass();
            int id = GUIUtility.ControlIdForHintRect(s_SliderHint, ControlFocusKind.Passive, position);
            float x = position.XGetter(), y = position.YGetter(), width = position.WidthGetter(), height = position.HeightGetter();
            Rect sliderRect, firstRect, secondRect;
            if (horiz)
            {
                float l = leftButton.fixedWidth, r = rightButton.fixedWidth;
                sliderRect = new Rect(x + l, y, width - l - r, height);
                firstRect = new Rect(x, y, l, height);
                secondRect = new Rect(x + width - r, y, r, height);
            }
            else
            {
                float u = leftButton.fixedHeight, d = rightButton.fixedHeight;
                sliderRect = new Rect(x, y + u, width, height - u - d);
                firstRect = new Rect(x, y, width, u);
                secondRect = new Rect(x, y + height - d, width, d);
            }
            value = SliderCore(sliderRect, value, size, leftValue, rightValue, slider, thumb, horiz, id);
            bool wasRelease = Event.CurrentGetter().type == EventType.MouseUp;
            float direction = leftValue < rightValue ? 1.0f : -1.0f;
            if (ScrollbarStepButton(id, firstRect, leftButton))
                value -= s_ScrollStep * direction;
            if (ScrollbarStepButton(id, secondRect, rightButton))
                value += s_ScrollStep * direction;
            if (wasRelease && Event.CurrentGetter().type == EventType.Used)
                s_ScrollbarButtonOwner = 0;
            if (leftValue < rightValue)
                return Mathf.Clamp(value, leftValue, rightValue - size);
            return Mathf.Clamp(value, rightValue, leftValue - size);
        }

        /// <summary>True when the held button steps in this event: at once for a new press, then after the repeat delay.</summary>
        public static bool ScrollbarStepButton(int scrollerId, Rect rect, GUIStyle style)
        {
            if (!RepeatButtonCore(rect, GUIContent.none, style, ControlFocusKind.Passive))
                return false;
            bool first = s_ScrollbarButtonOwner != scrollerId;
            s_ScrollbarButtonOwner = scrollerId;
            bool stepped = false;
            System.DateTime now = WallClock.NowGetter();
            if (first)
            {
                stepped = true;
                s_NextRepeatTime = now.AddMilliseconds(250);
            }
            else if (now > s_NextRepeatTime)
            {
                stepped = true;
                s_NextRepeatTime = now.AddMilliseconds(30);
            }
            if (Event.CurrentGetter().type == EventType.Repaint)
                InternalRepaintEditorWindow();
            return stepped;
        }
    }
}
