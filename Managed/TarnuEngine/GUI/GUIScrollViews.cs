// Groups and scroll views. A group opens a clip rectangle: controls until the matching close are
// placed relative to it and cut at its edges. A scroll view is a group over a larger view rectangle
// moved by a scroll position, with scroll bars where the view does not fit or where asked for; its
// state per control id lets the close handle the wheel and lets scripts reveal a rectangle.
namespace TarnuEngine
{
    public partial class GUI
    {
        // The wheel moves a scroll view by this many pixels per unit of delta.
        const float kScrollWheelStep = 20.0f;

        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position) { OpenGroup(position, GUIContent.none, GUIStyle.NoneStyleGetter()); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, string text) { OpenGroup(position, GUIContent.TempText(text), GUIStyle.NoneStyleGetter()); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, Texture image) { OpenGroup(position, GUIContent.TempImage(image), GUIStyle.NoneStyleGetter()); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, GUIContent content) { OpenGroup(position, content, GUIStyle.NoneStyleGetter()); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, GUIStyle style) { OpenGroup(position, GUIContent.none, style); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, string text, GUIStyle style) { OpenGroup(position, GUIContent.TempText(text), style); }
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, Texture image, GUIStyle style) { OpenGroup(position, GUIContent.TempImage(image), style); }

        // A group with content or a style draws it and counts as mouse use over its area.
        /// <summary>Begins a group: the controls until CloseGroup are placed relative to it and clipped to it (GUI.BeginGroup).</summary>
        public static void OpenGroup(Rect position, GUIContent content, GUIStyle style)
        {
            GUIUtility.RequireGUIPass();
            int id = GUIUtility.GetControlID(s_GroupHint, ControlFocusKind.Passive);
            if (!ReferenceEquals(content, GUIContent.none) || !ReferenceEquals(style, GUIStyle.NoneStyleGetter()))
            {
                Event current = Event.CurrentGetter();
                if (current.type == EventType.Repaint)
                    style.DrawForControl(position, content, id);
                else if (position.ContainsPoint(current.MousePositionGetter()))
                    GUIUtility.mouseUsed = true;
            }
            GUIClip.Push(position, new Vector2(0, 0), new Vector2(0, 0), false);
        }

        /// <summary>Ends the group begun by OpenGroup.</summary>
        public static void CloseGroup() { GUIClip.Pop(); }

        /// <summary>Begins a scroll view over viewRect shown in position; returns the scroll position as scrolled (GUI.BeginScrollView).</summary>
        public static Vector2 OpenScrollView(Rect position, Vector2 scrollPosition, Rect viewRect)
        {
            return OpenScrollView(position, scrollPosition, viewRect, false, false, s_Skin.HScrollbarStyleGetter(), s_Skin.VScrollbarStyleGetter(),
                                  s_Skin.ScrollViewStyleGetter());
        }

        /// <summary>Begins a scroll view over viewRect shown in position; returns the scroll position as scrolled (GUI.BeginScrollView).</summary>
        public static Vector2 OpenScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical)
        {
            return OpenScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, s_Skin.HScrollbarStyleGetter(),
                                  s_Skin.VScrollbarStyleGetter(), s_Skin.ScrollViewStyleGetter());
        }

        /// <summary>Begins a scroll view over viewRect shown in position; returns the scroll position as scrolled (GUI.BeginScrollView).</summary>
        public static Vector2 OpenScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return OpenScrollView(position, scrollPosition, viewRect, false, false, horizontalScrollbar, verticalScrollbar, s_Skin.ScrollViewStyleGetter());
        }

        /// <summary>Begins a scroll view over viewRect shown in position; returns the scroll position as scrolled (GUI.BeginScrollView).</summary>
        public static Vector2 OpenScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                             GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar)
        {
            return OpenScrollView(position, scrollPosition, viewRect, alwaysShowHorizontal, alwaysShowVertical, horizontalScrollbar, verticalScrollbar,
                                  GUIStyle.NoneStyleGetter());
        }

        // The new scroll position. Bar styles that are the empty style hide their bar; the layout
        // pass asks the six ids of both bars whether they show or not, so ids match the other passes.
        /// <summary>Begins a scroll view over viewRect shown in position; returns the scroll position as scrolled (GUI.BeginScrollView).</summary>
        public static Vector2 OpenScrollView(Rect position, Vector2 scrollPosition, Rect viewRect, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                             GUIStyle horizontalScrollbar, GUIStyle verticalScrollbar, GUIStyle background)
        {
            GUIUtility.RequireGUIPass();
            int id = GUIUtility.GetControlID(s_ScrollViewHint, ControlFocusKind.Passive);
            GUIScrollViewRecord state = (GUIScrollViewRecord)GUIUtility.StateObjectFor(typeof(GUIScrollViewRecord), id);
            if (state.apply)
            {
                scrollPosition = state.scrollPosition;
                state.apply = false;
            }
            state.position = position;
            state.scrollPosition = scrollPosition;
            state.viewRect = viewRect;
            state.visibleRect = new Rect(viewRect.XGetter(), viewRect.YGetter(), position.WidthGetter(), position.HeightGetter());
            s_ScrollViews.Push(state);

            Rect screenRect = position;
            Event current = Event.CurrentGetter();
            EventType type = current.type;
            if (type == EventType.Layout)
            {
                AskScrollbarIds();
                AskScrollbarIds();
            }
            else if (type != EventType.Used)
            {
                bool needsH = alwaysShowHorizontal, needsV = alwaysShowVertical;
                GUIStyle none = GUIStyle.NoneStyleGetter();
                if (needsH || viewRect.WidthGetter() > screenRect.WidthGetter())
                    MakeRoomForHorizontalBar(state, position, ref screenRect, horizontalScrollbar, ref needsH);
                if (needsV || viewRect.HeightGetter() > screenRect.HeightGetter())
                {
                    float barWidth = verticalScrollbar.fixedWidth, marginLeft = verticalScrollbar.MarginOffsets().left;
                    state.visibleRect.WidthSetter(position.WidthGetter() - barWidth + marginLeft);
                    screenRect.WidthSetter(screenRect.WidthGetter() - (barWidth + marginLeft));
                    needsV = true;
                    // The vertical bar made the view too narrow.
                    if (!needsH && viewRect.WidthGetter() > screenRect.WidthGetter())
                        MakeRoomForHorizontalBar(state, position, ref screenRect, horizontalScrollbar, ref needsH);
                }
                if (type == EventType.Repaint && !ReferenceEquals(background, none))
                    background.DrawStateOnly(position, position.ContainsPoint(current.MousePositionGetter()), false, needsH && needsV, false);

                if (needsH && !ReferenceEquals(horizontalScrollbar, none))
                {
                    float barHeight = horizontalScrollbar.fixedHeight;
                    Rect bar = new Rect(position.XGetter(), position.YGetter() + position.HeightGetter() - barHeight, screenRect.WidthGetter(), barHeight);
                    scrollPosition.x = HorizontalScrollbarControl(bar, scrollPosition.x, screenRect.WidthGetter(), 0, viewRect.WidthGetter(), horizontalScrollbar);
                }
                else
                {
                    AskScrollbarIds();
                    scrollPosition.x = !ReferenceEquals(horizontalScrollbar, none)
                        ? 0.0f : Mathf.Clamp(scrollPosition.x, 0, Mathf.Max(viewRect.WidthGetter() - position.WidthGetter(), 0));
                }
                if (needsV && !ReferenceEquals(verticalScrollbar, none))
                {
                    Rect bar = new Rect(screenRect.XGetter() + screenRect.WidthGetter() + verticalScrollbar.MarginOffsets().left, screenRect.YGetter(),
                                        verticalScrollbar.fixedWidth, screenRect.HeightGetter());
                    scrollPosition.y = VerticalScrollbarControl(bar, scrollPosition.y, screenRect.HeightGetter(), 0, viewRect.HeightGetter(), verticalScrollbar);
                }
                else
                {
                    AskScrollbarIds();
                    scrollPosition.y = !ReferenceEquals(verticalScrollbar, none)
                        ? 0.0f : Mathf.Clamp(scrollPosition.y, 0, Mathf.Max(viewRect.HeightGetter() - position.HeightGetter(), 0));
                }
            }
            Vector2 scrollOffset = new Vector2(Mathf.Round(-scrollPosition.x - viewRect.XGetter()), Mathf.Round(-scrollPosition.y - viewRect.YGetter()));
            GUIClip.Push(screenRect, scrollOffset, new Vector2(0, 0), false);
            return scrollPosition;
        }

        static void MakeRoomForHorizontalBar(GUIScrollViewRecord state, Rect position, ref Rect screenRect, GUIStyle horizontalScrollbar, ref bool needsH)
        {
            float barHeight = horizontalScrollbar.fixedHeight, marginTop = horizontalScrollbar.MarginOffsets().top;
            state.visibleRect.HeightSetter(position.HeightGetter() - barHeight + marginTop);
            screenRect.HeightSetter(screenRect.HeightGetter() - (barHeight + marginTop));
            needsH = true;
        }

        // The ids one scroll bar asks for (its slider, then its two step buttons), for a bar not shown.
        static void AskScrollbarIds()
        {
            GUIUtility.GetControlID(s_SliderHint, ControlFocusKind.Passive);
            GUIUtility.GetControlID(s_RepeatButtonHint, ControlFocusKind.Passive);
            GUIUtility.GetControlID(s_RepeatButtonHint, ControlFocusKind.Passive);
        }

        /// <summary>Ends the scroll view begun by OpenScrollView.</summary>
        public static void CloseScrollView() { CloseScrollView(true); }

        // A wheel event over the scroll view scrolls its state; the next open call returns the result.
        /// <summary>Ends the scroll view begun by OpenScrollView.</summary>
        public static void CloseScrollView(bool handleScrollWheel)
        {
            GUIScrollViewRecord state = (GUIScrollViewRecord)s_ScrollViews.Peek();
            GUIUtility.RequireGUIPass();
            GUIClip.Pop();
            s_ScrollViews.Pop();
            Event current = Event.CurrentGetter();
            if (!handleScrollWheel || current.type != EventType.ScrollWheel || !state.position.ContainsPoint(current.MousePositionGetter()))
                return;
            Vector2 delta = current.MouseDeltaGetter();
            state.scrollPosition.x = Mathf.Clamp(state.scrollPosition.x + delta.x * kScrollWheelStep, 0,
                                                 state.viewRect.WidthGetter() - state.visibleRect.WidthGetter());
            state.scrollPosition.y = Mathf.Clamp(state.scrollPosition.y + delta.y * kScrollWheelStep, 0,
                                                 state.viewRect.HeightGetter() - state.visibleRect.HeightGetter());
            state.apply = true;
            current.Use();
        }

        /// <summary>The innermost open scroll view's state, or null.</summary>
        public static GUIScrollViewRecord TopScrollViewRecord()
        {
            return s_ScrollViews.Count != 0 ? (GUIScrollViewRecord)s_ScrollViews.Peek() : null;
        }

        // Scrolls the innermost open scroll view so that position shows; none open raises NullReferenceException.
        /// <summary>Scrolls the enclosing scroll views so that the rectangle is seen.</summary>
        public static void RevealInScrollView(Rect position) { TopScrollViewRecord().RevealRect(GUIClip.Unclip(position)); }
    }
}
