// One rectangle recorded by the automatic layout: its size limits, stretch weights and style.
// The layout event records items; measuring and placing fill in their rectangles; the events that
// follow hand the rectangles back in recording order.
using System;

namespace TarnuEngine
{
    public class GUILayoutItem
    {
        internal GUIStyle m_Style;
        public float minW;
        public float maxW;
        public float minH;
        public float maxH;
        public Rect rect = new Rect(0, 0, 0, 0);
        public int stretchX;
        public int stretchY;

        static int s_Indent;

        // A null style becomes the empty style.
        public GUILayoutItem(float minW, float maxW, float minH, float maxH, GUIStyle style)
        {
            this.minW = minW;
            this.maxW = maxW;
            this.minH = minH;
            this.maxH = maxH;
            StyleSetter(style ?? GUIStyle.NoneStyleGetter());
        }

        public GUILayoutItem(float minW, float maxW, float minH, float maxH, GUIStyle style, GUILayoutParam[] options)
        {
            this.minW = minW;
            this.maxW = maxW;
            this.minH = minH;
            this.maxH = maxH;
            StyleSetter(style);
            TakeParams(options);
        }

        public GUIStyle StyleGetter() { return m_Style; }

        public void StyleSetter(GUIStyle value)
        {
            m_Style = value;
            TakeStyleSettings(value);
        }

        // Whether the item has a style of its own rather than the empty one.
        internal bool IsStyled { get { return !ReferenceEquals(m_Style, GUIStyle.NoneStyleGetter()); } }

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

        public virtual void TakeStyleSettings(GUIStyle style)
        {
            stretchX = style.fixedWidth == 0 && style.stretchWidth ? 1 : 0;
            stretchY = style.fixedHeight == 0 && style.stretchHeight ? 1 : 0;
            m_Style = style;
        }

        public virtual void PlaceVertically(float y, float height)
        {
            rect.YSetter(y);
            rect.HeightSetter(height);
        }

        public virtual void PlaceHorizontally(float x, float width)
        {
            rect.XSetter(x);
            rect.WidthSetter(width);
        }

        // The base item keeps the limits it was given.
        public virtual void MeasureHeight() { }
        public virtual void MeasureWidth() { }

        public virtual RectOffset MarginGetter() { return m_Style.MarginOffsets(); }

        internal static string Indentation() { return new string(' ', s_Indent); }
        internal static void Indent(int levels) { s_Indent += levels; }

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
