// One rectangle recorded by the automatic layout: its size limits, stretch weights and style.
// The layout event records items; measuring and placing fill in their rectangles; the events that
// follow hand the rectangles back in recording order.
using System;

namespace TarnuEngine
{
    /// <summary>One item of the automatic layout tree: its size limits, stretch weights, style and, once solved, its rectangle.</summary>
    public class GUILayoutItem
    {
        internal GUIStyle m_Style;
        /// <summary>The minimum width; for a box, a maxW of 0 means no parameter has limited it.</summary>
        public float minW;
        /// <summary>The maximum width.</summary>
        public float maxW;
        /// <summary>The minimum height.</summary>
        public float minH;
        /// <summary>The maximum height.</summary>
        public float maxH;
        /// <summary>The placed rectangle; (0, 0, 0, 0) until the layout is solved.</summary>
        public Rect rect = new Rect(0, 0, 0, 0);
        /// <summary>The horizontal stretch weight: 0 keeps the measured width, a larger value takes a larger share of spare room.</summary>
        public int stretchX;
        /// <summary>The vertical stretch weight: 0 keeps the measured height, a larger value takes a larger share of spare room.</summary>
        public int stretchY;

        static int s_Indent;

        /// <summary>An item with the size limits that follows the style; a null style becomes the empty style.</summary>
        public GUILayoutItem(float minW, float maxW, float minH, float maxH, GUIStyle style)
        {
            this.minW = minW;
            this.maxW = maxW;
            this.minH = minH;
            this.maxH = maxH;
            StyleSetter(style ?? GUIStyle.NoneStyleGetter());
        }

        /// <summary>An item with the size limits that follows the style, then the layout parameters.</summary>
        public GUILayoutItem(float minW, float maxW, float minH, float maxH, GUIStyle style, GUILayoutParam[] options)
        {
            this.minW = minW;
            this.maxW = maxW;
            this.minH = minH;
            this.maxH = maxH;
            StyleSetter(style);
            TakeParams(options);
        }

        /// <summary>The style whose margins, padding, fixed sizes and stretch flags the item follows.</summary>
        public GUIStyle StyleGetter() { return m_Style; }

        /// <summary>Sets the style and takes its fixed sizes and stretch flags.</summary>
        public void StyleSetter(GUIStyle value)
        {
            m_Style = value;
            TakeStyleSettings(value);
        }

        // Whether the item has a style of its own rather than the empty one.
        internal bool IsStyled { get { return !ReferenceEquals(m_Style, GUIStyle.NoneStyleGetter()); } }

        /// <summary>Applies the layout parameters: exact, minimum and maximum sizes and stretch weights.</summary>
        public virtual void TakeParams(GUILayoutParam[] options)
        {
            if (options == null)
                return;
            foreach (GUILayoutParam option in options)
            {
                switch (option.kind)
                {
                    case GUILayoutParam.Kind.ExactWidth:
                        minW = maxW = (float)option.value;
                        stretchX = 0;
                        break;
                    case GUILayoutParam.Kind.ExactHeight:
                        minH = maxH = (float)option.value;
                        stretchY = 0;
                        break;
                    case GUILayoutParam.Kind.WidthAtLeast:
                        minW = (float)option.value;
                        if (maxW < minW)
                            maxW = minW;
                        break;
                    case GUILayoutParam.Kind.WidthAtMost:
                        maxW = (float)option.value;
                        if (minW > maxW)
                            minW = maxW;
                        stretchX = 0;
                        break;
                    case GUILayoutParam.Kind.HeightAtLeast:
                        minH = (float)option.value;
                        if (maxH < minH)
                            maxH = minH;
                        break;
                    case GUILayoutParam.Kind.HeightAtMost:
                        maxH = (float)option.value;
                        if (minH > maxH)
                            minH = maxH;
                        stretchY = 0;
                        break;
                    case GUILayoutParam.Kind.StretchX:
                        stretchX = (int)option.value;
                        break;
                    case GUILayoutParam.Kind.StretchY:
                        stretchY = (int)option.value;
                        break;
                }
            }
            if (maxW != 0 && maxW < minW)
                maxW = minW;
            if (maxH != 0 && maxH < minH)
                maxH = minH;
        }

        /// <summary>Takes the style's fixed sizes and stretch flags into the limits and stretch weights.</summary>
        public virtual void TakeStyleSettings(GUIStyle style)
        {
            stretchX = style.fixedWidth == 0 && style.stretchWidth ? 1 : 0;
            stretchY = style.fixedHeight == 0 && style.stretchHeight ? 1 : 0;
            m_Style = style;
        }

        /// <summary>Places the item at y with the height.</summary>
        public virtual void PlaceVertically(float y, float height)
        {
            rect.YSetter(y);
            rect.HeightSetter(height);
        }

        /// <summary>Places the item at x with the width.</summary>
        public virtual void PlaceHorizontally(float x, float width)
        {
            rect.XSetter(x);
            rect.WidthSetter(width);
        }

        /// <summary>Measures the item's height limits; the base item keeps the limits it was given.</summary>
        public virtual void MeasureHeight() { }
        /// <summary>Measures the item's width limits; the base item keeps the limits it was given.</summary>
        public virtual void MeasureWidth() { }

        /// <summary>The margin kept around the item: its style's margin.</summary>
        public virtual RectOffset MarginGetter() { return m_Style.MarginOffsets(); }

        internal static string Indentation() { return new string(' ', s_Indent); }
        internal static void Indent(int levels) { s_Indent += levels; }

        /// <summary>The item's limits, stretch weights and rectangle in text, for debugging.</summary>
        public override string ToString()
        {
            string styleName = m_Style != null ? m_Style.name : "NULL";
            return Indentation() + TextFormatHelper.Format("{0} {1} x: {2}-{3}, y: {4}-{5}", styleName, GetType().Name,
                       rect.XGetter(), rect.MaxXGetter(), rect.YGetter(), rect.MaxYGetter())
                   + "   -   W: " + minW + "-" + maxW + (stretchX != 0 ? "+" : "")
                   + ", H: " + minH + "-" + maxH + (stretchY != 0 ? "+" : "");
        }
    }
}
