// GUI controls without rectangles: each asks the automatic layout for room for its content in its
// style, then runs the ordinary control in the rectangle it gets (the placeholder in the layout
// event, the solved rectangle after it). Columns, fixed screen areas and scroll areas open and
// close the layout's boxes. No state of its own.
using System;

namespace TarnuEngine
{
    /// <summary>GUI controls with automatic layout: each asks the layout for room for its content in its style, then runs the ordinary control in the rectangle it gets; columns, screen areas and scroll areas open and close the layout's boxes.</summary>
    public static class GUIAutoLayout
    {
        /// <summary>A label of the text, in the skin's label style.</summary>
        public static void LabelText(string text, params GUILayoutParam[] options)
        {
            LabelCore(GUIContent.TempText(text), GUI.SkinGetter().LabelStyleGetter(), options);
        }

        /// <summary>A label of the content, in the skin's label style.</summary>
        public static void LabelContent(GUIContent content, params GUILayoutParam[] options)
        {
            LabelCore(content, GUI.SkinGetter().LabelStyleGetter(), options);
        }

        /// <summary>A label of the content in the style.</summary>
        public static void LabelCore(GUIContent content, GUIStyle style, GUILayoutParam[] options)
        {
            GUI.LabelControl(GUILayoutUtility.RequestRect(content, style, options), content, style);
        }

        /// <summary>A button of the text, in the skin's button style; true when it was clicked.</summary>
        public static bool ButtonText(string text, params GUILayoutParam[] options)
        {
            return ButtonCore(GUIContent.TempText(text), GUI.SkinGetter().ButtonStyleGetter(), options);
        }

        /// <summary>A button of the content in the style; true when it was clicked.</summary>
        public static bool ButtonCore(GUIContent content, GUIStyle style, GUILayoutParam[] options)
        {
            return GUI.ButtonControl(GUILayoutUtility.RequestRect(content, style, options), content, style);
        }

        /// <summary>A one-line text field of the text, in the skin's text-field style; the text as edited.</summary>
        public static string TextInput(string text, params GUILayoutParam[] options)
        {
            return TextInputCore(text, -1, false, GUI.SkinGetter().TextFieldStyleGetter(), options);
        }

        /// <summary>A text field of the text in the style, cut to maxLength (-1 for no limit); while composing, it is measured with the composition appended but edits and returns the text alone.</summary>
        public static string TextInputCore(string text, int maxLength, bool multiline, GUIStyle style, GUILayoutParam[] options)
        {
            int id = GUIUtility.ControlIdForFocus(ControlFocusKind.Keyboard);
            bool focused = GUIUtility.keyboardControl == id;
            GUIContent content = GUIContent.TempText(focused ? text + Input.compositionString : text);
            Rect position = GUILayoutUtility.RequestRect(content, style, options);
            if (focused)
                content = GUIContent.TempText(text);
            GUI.TextFieldCore(position, id, content, multiline, maxLength, style, null);
            return content.TextGetter();
        }

        /// <summary>Opens a column: the controls until CloseColumn are laid out one below the other.</summary>
        public static void OpenColumn(params GUILayoutParam[] options)
        {
            OpenColumnStyled(GUIContent.none, GUIStyle.NoneStyleGetter(), options);
        }

        /// <summary>Opens a column that draws the style behind its items.</summary>
        public static void OpenColumnStyled(GUIContent content, GUIStyle style, params GUILayoutParam[] options)
        {
            GUILayoutBox box = GUILayoutUtility.OpenBox(style, options, typeof(GUILayoutBox));
            if (!ReferenceEquals(style, GUIStyle.NoneStyleGetter()))
                GUI.BoxControl(box.rect, content, style);
        }

        /// <summary>Closes the innermost open column.</summary>
        public static void CloseColumn() { GUILayoutUtility.CloseBox("CloseColumn"); }

        /// <summary>Opens a fixed area of the screen in the style; its controls are laid out inside it from (0, 0).</summary>
        public static void OpenArea(Rect screenRect, GUIStyle style) { OpenAreaStyled(screenRect, GUIContent.none, style); }

        /// <summary>A fixed area of the screen: its box is placed at the area's corner with the area's size, and its controls are drawn inside a group, so they start at (0, 0).</summary>
        public static void OpenAreaStyled(Rect screenRect, GUIContent content, GUIStyle style)
        {
            GUIUtility.RequireGUIPass();
            GUILayoutBox box = GUILayoutUtility.OpenFloatingBox(style, typeof(GUILayoutBox));
            if (Event.CurrentGetter().type == EventType.Layout)
            {
                box.fromOrigin = true;
                box.minW = box.maxW = screenRect.WidthGetter();
                box.minH = box.maxH = screenRect.HeightGetter();
                box.rect = Rect.FromEdges(screenRect.XGetter(), screenRect.YGetter(), box.rect.MaxXGetter(), box.rect.MaxYGetter());
            }
            GUI.OpenGroup(box.rect, content, style);
        }

        /// <summary>Closes the innermost open area; a used event leaves the area open.</summary>
        public static void CloseArea()
        {
            GUIUtility.RequireGUIPass();
            if (Event.CurrentGetter().type == EventType.Used)
                return;
            GUILayoutUtility.CloseBox("CloseArea");
            GUI.CloseGroup();
        }

        /// <summary>Opens a scroll area at the scroll position, in the skin's styles; returns the scroll position as the user moved it.</summary>
        public static Vector2 OpenScrollArea(Vector2 scrollPosition, params GUILayoutParam[] options)
        {
            GUISkin skin = GUI.SkinGetter();
            return OpenScrollAreaStyled(scrollPosition, false, false, skin.HScrollbarStyleGetter(), skin.VScrollbarStyleGetter(),
                                        skin.ScrollViewStyleGetter(), options);
        }

        /// <summary>Opens a scroll area at the scroll position with the scroll bar and background styles; it takes spare room both ways unless a parameter fixes its size. Returns the scroll position as moved.</summary>
        public static Vector2 OpenScrollAreaStyled(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                                   GUIStyle hScrollbar, GUIStyle vScrollbar, GUIStyle background,
                                                   params GUILayoutParam[] options)
        {
            GUIUtility.RequireGUIPass();
            GUILayoutScrollBox box = (GUILayoutScrollBox)GUILayoutUtility.OpenBox(background, null, typeof(GUILayoutScrollBox));
            if (Event.CurrentGetter().type == EventType.Layout)
            {
                box.fromOrigin = true;
                box.stretchX = 1;
                box.stretchY = 1;
                box.vScrollbarStyle = vScrollbar;
                box.hScrollbarStyle = hScrollbar;
                box.showVScrollbar = alwaysShowVertical;
                box.showHScrollbar = alwaysShowHorizontal;
                if (options != null)
                    box.TakeParams(options);
            }
            return GUI.OpenScrollView(box.rect, scrollPosition, new Rect(0, 0, box.viewWidth, box.viewHeight), alwaysShowHorizontal,
                                      alwaysShowVertical, hScrollbar, vScrollbar, background);
        }

        /// <summary>Closes the innermost scroll area; the scroll wheel scrolls it.</summary>
        public static void CloseScrollArea() { CloseScrollAreaWheel(true); }

        /// <summary>Closes the innermost scroll area; handleScrollWheel says whether the wheel scrolls it.</summary>
        public static void CloseScrollAreaWheel(bool handleScrollWheel)
        {
            GUILayoutUtility.CloseBox("CloseScrollArea");
            GUI.CloseScrollView(handleScrollWheel);
        }

        /// <summary>A layout parameter of an exact width.</summary>
        public static GUILayoutParam ExactWidthParam(float width) { return new GUILayoutParam(GUILayoutParam.Kind.ExactWidth, width); }

        /// <summary>A layout parameter of an exact height.</summary>
        public static GUILayoutParam ExactHeightParam(float height) { return new GUILayoutParam(GUILayoutParam.Kind.ExactHeight, height); }
    }
}
