// A layout item that holds other items and stacks them from top to bottom. Measuring combines the
// items' limits, margins and stretch weights with the box's padding and gap; placing hands each
// item its share. An unstyled box passes its items' common margin outwards as its own.
using System;
using System.Collections.Generic;
using System.Text;

namespace TarnuEngine
{
    /// <summary>A box of the automatic layout: a row or column of items that it measures and places together.</summary>
    public class GUILayoutBox : GUILayoutItem
    {
        /// <summary>The recorded items, in recording order.</summary>
        public List<GUILayoutItem> items = new List<GUILayoutItem>();
        /// <summary>The box's own outer margin, reported to its parent.</summary>
        public RectOffset edgeMargin = new RectOffset();
        /// <summary>True when the items are placed from (0, 0) instead of the box's position (areas and scroll areas, drawn in their own clipped space).</summary>
        public bool fromOrigin;
        /// <summary>Extra space between consecutive items.</summary>
        public float gap;
        /// <summary>The id of the window whose top box this is; -1 for every other box.</summary>
        public int windowId = -1;
        /// <summary>The index of the next item to hand out in an event after the layout event.</summary>
        public int cursor;
        /// <summary>The sum of the items' horizontal stretch weights, recomputed by measuring.</summary>
        public int stretchCountX = 100;
        /// <summary>The sum of the items' vertical stretch weights, recomputed by measuring.</summary>
        public int stretchCountY = 100;
        /// <summary>When true, width measuring pads the edges as for a styled box even with the empty style; set by height parameters.</summary>
        public bool padHorizontalEdges;
        /// <summary>When true, height measuring pads the edges as for a styled box even with the empty style; set by width parameters.</summary>
        public bool padVerticalEdges;
        /// <summary>The items' combined minimum width, recomputed by measuring.</summary>
        public float childMinW = 100;
        /// <summary>The items' combined maximum width, recomputed by measuring.</summary>
        public float childMaxW = 100;
        /// <summary>The items' combined minimum height, recomputed by measuring.</summary>
        public float childMinH = 100;
        /// <summary>The items' combined maximum height, recomputed by measuring.</summary>
        public float childMaxH = 100;

        /// <summary>An empty box with the empty style.</summary>
        public GUILayoutBox() : base(0, 0, 0, 0, GUIStyle.NoneStyleGetter()) { }

        /// <summary>The box's own outer margin.</summary>
        public override RectOffset MarginGetter() { return edgeMargin; }

        /// <summary>Starts handing out the items from the first again.</summary>
        public void RewindCursor() { cursor = 0; }

        /// <summary>The next recorded item, for an event after the layout event; more requests than recorded items raise ArgumentException.</summary>
        public GUILayoutItem NextItem()
        {
            if (cursor < items.Count)
                return items[cursor++];
            Event current = Event.CurrentGetter();
            throw new ArgumentException("Getting control " + cursor + "'s position in a group with only " + items.Count
                                        + " controls when doing " + (current != null ? current.rawType.ToString() : "no event")
                                        + "\nAborting");
        }

        /// <summary>Appends the item.</summary>
        public void AddItem(GUILayoutItem item) { items.Add(item); }

        /// <summary>Applies the layout parameters; width parameters also make height measuring pad the edges, height parameters width measuring, and Gap sets the gap.</summary>
        public override void TakeParams(GUILayoutParam[] options)
        {
            base.TakeParams(options);
            if (options == null)
                return;
            foreach (GUILayoutParam option in options)
            {
                switch (option.kind)
                {
                    case GUILayoutParam.Kind.ExactWidth:
                    case GUILayoutParam.Kind.WidthAtLeast:
                    case GUILayoutParam.Kind.WidthAtMost:
                        padVerticalEdges = true;
                        break;
                    case GUILayoutParam.Kind.ExactHeight:
                    case GUILayoutParam.Kind.HeightAtLeast:
                    case GUILayoutParam.Kind.HeightAtMost:
                        padHorizontalEdges = true;
                        break;
                    case GUILayoutParam.Kind.Gap:
                        gap = (int)option.value;
                        break;
                }
            }
        }

        /// <summary>Takes the style's fixed sizes and stretch flags, and its margin as the edge margin.</summary>
        public override void TakeStyleSettings(GUIStyle style)
        {
            base.TakeStyleSettings(style);
            RectOffset margin = style.MarginOffsets();
            edgeMargin.left = margin.left;
            edgeMargin.right = margin.right;
            edgeMargin.top = margin.top;
            edgeMargin.bottom = margin.bottom;
        }

        /// <summary>Measures the items' widths and combines them into the box's width limits.</summary>
        public override void MeasureWidth()
        {
            RectOffset padding = m_Style.PaddingOffsets();
            if (items.Count == 0)
            {
                minW = maxW = padding.horizontal;
                return;
            }
            childMinW = childMaxW = 0;
            stretchCountX = 0;
            int leftMin = 0, rightMin = 0;
            bool first = true;
            foreach (GUILayoutItem item in items)
            {
                item.MeasureWidth();
                RectOffset m = item.MarginGetter();
                int left = m.left, right = m.right;
                if (first)
                {
                    leftMin = left;
                    rightMin = right;
                    first = false;
                }
                else
                {
                    leftMin = Mathf.Min(left, leftMin);
                    rightMin = Mathf.Min(right, rightMin);
                }
                childMinW = Mathf.Max(item.minW + left + right, childMinW);
                childMaxW = Mathf.Max(item.maxW + left + right, childMaxW);
                stretchCountX += item.stretchX;
            }
            childMinW -= leftMin + rightMin;
            childMaxW -= leftMin + rightMin;
            float padL = 0, padR = 0;
            if (IsStyled || padHorizontalEdges)
            {
                padL = Mathf.Max(padding.left, leftMin);
                padR = Mathf.Max(padding.right, rightMin);
            }
            else
            {
                edgeMargin.left = leftMin;
                edgeMargin.right = rightMin;
            }
            SizeAxisFromChildren(ref minW, ref maxW, ref stretchX, childMinW, childMaxW, padL + padR, stretchCountX,
                                 m_Style.stretchWidth, m_Style.fixedWidth);
        }

        // The box's size on one axis from its children's sizes and its padding: a box without its own
        // maximum stretches with its children (and its style); a fixed style size wins.
        static void SizeAxisFromChildren(ref float min, ref float max, ref int stretch, float childMin, float childMax,
                                         float padding, int childStretch, bool styleStretches, float fixedSize)
        {
            min = Mathf.Max(min, childMin + padding);
            if (max == 0)
            {
                stretch += childStretch + (styleStretches ? 1 : 0);
                max = childMax + padding;
            }
            else
                stretch = 0;
            max = Mathf.Max(max, min);
            if (fixedSize != 0)
            {
                min = max = fixedSize;
                stretch = 0;
            }
        }

        /// <summary>Places the box at x with the width and shares it out among the items by their stretch weights.</summary>
        public override void PlaceHorizontally(float x, float width)
        {
            base.PlaceHorizontally(x, width);
            if (fromOrigin)
                x = 0;
            if (IsStyled)
            {
                RectOffset padding = m_Style.PaddingOffsets();
                int padLeft = padding.left, padRight = padding.right;
                foreach (GUILayoutItem item in items)
                {
                    RectOffset m = item.MarginGetter();
                    int leftMar = Mathf.Max(m.left, padLeft);
                    int rightMar = Mathf.Max(m.right, padRight);
                    PlaceItemHorizontally(item, x + leftMar, width - rightMar - leftMar);
                }
            }
            else
            {
                float x0 = x - edgeMargin.left;
                float w0 = width + edgeMargin.horizontal;
                foreach (GUILayoutItem item in items)
                {
                    RectOffset m = item.MarginGetter();
                    PlaceItemHorizontally(item, x0 + m.left, w0 - m.horizontal);
                }
            }
        }

        static void PlaceItemHorizontally(GUILayoutItem item, float x, float width)
        {
            if (item.stretchX == 0)
                width = Mathf.Clamp(width, item.minW, item.maxW);
            item.PlaceHorizontally(x, width);
        }

        /// <summary>Measures the items' heights and combines them into the box's height limits.</summary>
        public override void MeasureHeight()
        {
            RectOffset padding = m_Style.PaddingOffsets();
            if (items.Count == 0)
            {
                minH = maxH = padding.vertical;
                return;
            }
            childMinH = childMaxH = 0;
            stretchCountY = 0;
            int lastBottom = 0, topEdge = 0;
            bool first = true;
            foreach (GUILayoutItem item in items)
            {
                item.MeasureHeight();
                RectOffset m = item.MarginGetter();
                int top = m.top;
                float between = 0;
                if (first)
                {
                    topEdge = top;
                    first = false;
                }
                else
                    between = Mathf.Max(lastBottom, top);
                childMinH += item.minH + gap + between;
                childMaxH += item.maxH + gap + between;
                lastBottom = m.bottom;
                stretchCountY += item.stretchY;
            }
            childMinH -= gap;
            childMaxH -= gap;
            float padT = 0, padB = 0;
            if (IsStyled || padVerticalEdges)
            {
                padT = Mathf.Max(padding.top, topEdge);
                padB = Mathf.Max(padding.bottom, lastBottom);
            }
            else
            {
                edgeMargin.top = topEdge;
                edgeMargin.bottom = lastBottom;
            }
            SizeAxisFromChildren(ref minH, ref maxH, ref stretchY, childMinH, childMaxH, padT + padB, stretchCountY,
                                 m_Style.stretchHeight, m_Style.fixedHeight);
        }

        /// <summary>Places the box at y with the height and shares it out among the items by their stretch weights.</summary>
        public override void PlaceVertically(float y, float height)
        {
            base.PlaceVertically(y, height);
            if (items.Count == 0)
                return;
            if (fromOrigin)
                y = 0;
            if (IsStyled)
            {
                RectOffset padding = m_Style.PaddingOffsets();
                float padT = Mathf.Max(padding.top, items[0].MarginGetter().top);
                float padB = Mathf.Max(padding.bottom, items[items.Count - 1].MarginGetter().bottom);
                y += padT;
                height -= padB + padT;
            }
            float free = height - gap * (items.Count - 1);
            float t = 0;
            if (childMinH != childMaxH)
                t = Mathf.Clamp((free - childMinH) / (childMaxH - childMinH), 0, 1);
            float extra = 0;
            if (free > childMaxH && stretchCountY > 0)
                extra = (free - childMaxH) / stretchCountY;
            int lastBottom = 0;
            bool first = true;
            foreach (GUILayoutItem item in items)
            {
                float h = Mathf.LerpClamped(item.minH, item.maxH, t) + extra * item.stretchY;
                RectOffset m = item.MarginGetter();
                int top = first ? 0 : m.top;
                first = false;
                y += lastBottom > top ? lastBottom : top;
                lastBottom = m.bottom;
                item.PlaceVertically(Mathf.Round(y), Mathf.Round(h));
                y += h + gap;
            }
        }

        /// <summary>The box and its items in text, indented by depth, for debugging.</summary>
        public override string ToString()
        {
            StringBuilder text = new StringBuilder();
            text.Append(base.ToString()).Append(" {").Append(childMinH).Append("}\n");
            Indent(4);
            foreach (GUILayoutItem item in items)
                text.Append(item.ToString()).Append('\n');
            text.Append(Indentation()).Append(']');
            Indent(-4);
            return text.ToString();
        }
    }
}
