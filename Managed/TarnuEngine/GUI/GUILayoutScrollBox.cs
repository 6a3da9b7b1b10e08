// The box of a scroll area: it measures its content without limit, reports a small minimum to its
// parent, lays the content out at its full size and takes room for the scroll bars it shows.
namespace TarnuEngine
{
    public sealed class GUILayoutScrollBox : GUILayoutBox
    {
        // The largest minimum a scroll area asks of its parent.
        const float kMinimumSize = 32;

        public GUIStyle hScrollbarStyle;
        public GUIStyle vScrollbarStyle;
        public float measuredMinW;
        public float measuredMaxW;
        public float measuredMinH;
        public float measuredMaxH;
        public float viewWidth;
        public float viewHeight;
        public bool showHScrollbar;
        public bool showVScrollbar;

        public GUILayoutScrollBox() { }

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
