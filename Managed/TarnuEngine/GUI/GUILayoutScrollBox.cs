// The box of a scroll area: it measures its content without limit, reports a small minimum to its
// parent, lays the content out at its full size and takes room for the scroll bars it shows.
namespace TarnuEngine
{
    /// <summary>The box of a scroll area: its content may be larger than the room it gets, and scroll bars take room when needed.</summary>
    public sealed class GUILayoutScrollBox : GUILayoutBox
    {
        // The largest minimum a scroll area asks of its parent.
        const float kMinimumSize = 32;

        /// <summary>The style of the horizontal scroll bar; its fixed height and top margin take room.</summary>
        public GUIStyle hScrollbarStyle;
        /// <summary>The style of the vertical scroll bar; its fixed width and left margin take room.</summary>
        public GUIStyle vScrollbarStyle;
        /// <summary>The content's real minimum width, kept before the box reports capped values.</summary>
        public float measuredMinW;
        /// <summary>The content's real maximum width, kept before the box reports capped values.</summary>
        public float measuredMaxW;
        /// <summary>The content's real minimum height, kept before the box reports capped values.</summary>
        public float measuredMinH;
        /// <summary>The content's real maximum height, kept before the box reports capped values.</summary>
        public float measuredMaxH;
        /// <summary>The width of the scrollable content, passed to the scroll view.</summary>
        public float viewWidth;
        /// <summary>The height of the scrollable content, passed to the scroll view.</summary>
        public float viewHeight;
        /// <summary>Whether room is taken for the horizontal scroll bar.</summary>
        public bool showHScrollbar;
        /// <summary>Whether room is taken for the vertical scroll bar.</summary>
        public bool showVScrollbar;

        /// <summary>An empty scroll box, scrollable both ways.</summary>
        public GUILayoutScrollBox() { }

        /// <summary>Measures the content's width; the box itself may be narrower than the content.</summary>
        public override void MeasureWidth()
        {
            float savedMinW = minW, savedMaxW = maxW;
            minW = maxW = 0;
            base.MeasureWidth();
            measuredMinW = minW;
            measuredMaxW = maxW;
            if (minW > kMinimumSize)
                minW = kMinimumSize;
            if (savedMinW != 0)
                minW = savedMinW;
            if (savedMaxW != 0)
            {
                maxW = savedMaxW;
                stretchX = 0;
            }
        }

        /// <summary>Places the box at x with the width, making room for the vertical scroll bar when the content does not fit.</summary>
        public override void PlaceHorizontally(float x, float width)
        {
            float avail = width;
            if (showVScrollbar)
                avail -= vScrollbarStyle.fixedWidth + vScrollbarStyle.MarginOffsets().left;
            showHScrollbar = avail < measuredMinW;
            minW = measuredMinW;
            maxW = measuredMaxW;
            viewWidth = showHScrollbar ? measuredMinW : avail;
            base.PlaceHorizontally(x, viewWidth);
            rect.WidthSetter(width);
        }

        /// <summary>Measures the content's height; the box itself may be lower than the content.</summary>
        public override void MeasureHeight()
        {
            float savedMinH = minH, savedMaxH = maxH;
            minH = maxH = 0;
            base.MeasureHeight();
            measuredMinH = minH;
            measuredMaxH = maxH;
            if (showHScrollbar)
            {
                float bar = hScrollbarStyle.fixedHeight + hScrollbarStyle.MarginOffsets().top;
                minH += bar;
                maxH += bar;
            }
            if (minH > kMinimumSize)
                minH = kMinimumSize;
            if (savedMinH != 0)
                minH = savedMinH;
            if (savedMaxH != 0)
            {
                maxH = savedMaxH;
                stretchY = 0;
            }
        }

        /// <summary>Places the box at y with the height, making room for the horizontal scroll bar when the content does not fit.</summary>
        public override void PlaceVertically(float y, float height)
        {
            float avail = height;
            if (showHScrollbar)
                avail -= hScrollbarStyle.fixedHeight + hScrollbarStyle.MarginOffsets().top;
            if (avail < measuredMinH)
            {
                // The content is taller than the room: without a vertical bar yet, it gets narrower by
                // one, and wrapped text may then need more height.
                if (!showHScrollbar && !showVScrollbar)
                {
                    float width = rect.WidthGetter();
                    viewWidth = Mathf.Max(width - vScrollbarStyle.fixedWidth - vScrollbarStyle.MarginOffsets().left, measuredMinW);
                    PlaceHorizontally(rect.XGetter(), viewWidth);
                    MeasureHeight();
                    rect.WidthSetter(width);
                }
                float keptMinH = minH, keptMaxH = maxH;
                minH = measuredMinH;
                maxH = measuredMaxH;
                base.PlaceVertically(y, measuredMinH);
                minH = keptMinH;
                maxH = keptMaxH;
                rect.HeightSetter(height);
                viewHeight = measuredMinH;
            }
            else
            {
                minH = measuredMinH;
                maxH = measuredMaxH;
                base.PlaceVertically(y, avail);
                rect.HeightSetter(height);
                viewHeight = avail;
            }
        }
    }
}
