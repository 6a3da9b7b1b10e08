// An axis-aligned rectangle (x, y, width, height), the unit of GUI placement; y grows downwards in
// GUI coordinates. Nothing normalises a negative width or height. Compared exactly, no tolerance.
namespace TarnuEngine
{
    /// <summary>A rectangle given by its left (x), top (y), width and height, in GUI or screen units.</summary>
    public struct Rect
    {
        float m_XMin;
        float m_YMin;
        float m_Width;
        float m_Height;

        /// <summary>A rectangle from the left and top edges, width and height.</summary>
        public Rect(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        /// <summary>A copy of the source.</summary>
        public Rect(Rect source)
        {
            m_XMin = source.m_XMin;
            m_YMin = source.m_YMin;
            m_Width = source.m_Width;
            m_Height = source.m_Height;
        }

        /// <summary>A rectangle from its four edges: width right - left, height bottom - top.</summary>
        public static Rect FromEdges(float left, float top, float right, float bottom) { return new Rect(left, top, right - left, bottom - top); }

        /// <summary>The left edge.</summary>
        public float XGetter() { return m_XMin; }
        /// <summary>Moves the rectangle's left edge; the width stays.</summary>
        public void XSetter(float value) { m_XMin = value; }
        /// <summary>The top edge.</summary>
        public float YGetter() { return m_YMin; }
        /// <summary>Moves the rectangle's top edge; the height stays.</summary>
        public void YSetter(float value) { m_YMin = value; }
        /// <summary>The width.</summary>
        public float WidthGetter() { return m_Width; }
        /// <summary>Sets the width; the left edge stays.</summary>
        public void WidthSetter(float value) { m_Width = value; }
        /// <summary>The height.</summary>
        public float HeightGetter() { return m_Height; }
        /// <summary>Sets the height; the top edge stays.</summary>
        public void HeightSetter(float value) { m_Height = value; }

        /// <summary>The minimum x: the left edge.</summary>
        public float MinXGetter() { return m_XMin; }
        /// <summary>Moves the left edge and keeps the right edge.</summary>
        public void MinXSetter(float value)
        {
            m_Width = (m_XMin + m_Width) - value;
            m_XMin = value;
        }
        /// <summary>The minimum y: the top edge.</summary>
        public float MinYGetter() { return m_YMin; }
        /// <summary>Moves the top edge and keeps the bottom edge.</summary>
        public void MinYSetter(float value)
        {
            m_Height = (m_YMin + m_Height) - value;
            m_YMin = value;
        }
        /// <summary>The maximum x: x + width.</summary>
        public float MaxXGetter() { return m_XMin + m_Width; }
        /// <summary>Moves the right edge: width becomes value - x.</summary>
        public void MaxXSetter(float value) { m_Width = value - m_XMin; }
        /// <summary>The maximum y: y + height.</summary>
        public float MaxYGetter() { return m_YMin + m_Height; }
        /// <summary>Moves the bottom edge: height becomes value - y.</summary>
        public void MaxYSetter(float value) { m_Height = value - m_YMin; }

        /// <summary>The x, y, width and height in text.</summary>
        public override string ToString()
        {
            return TextFormatHelper.Format("(left:{0:F2}, top:{1:F2}, width:{2:F2}, height:{3:F2})", m_XMin, m_YMin, m_Width, m_Height);
        }

        /// <summary>True when the point lies inside: minimum edges inclusive, maximum edges exclusive.</summary>
        public bool ContainsPoint(Vector2 point)
        {
            return point.x >= m_XMin && point.x < m_XMin + m_Width && point.y >= m_YMin && point.y < m_YMin + m_Height;
        }

        /// <summary>True when the point's x and y lie inside (z is ignored): minimum edges inclusive, maximum edges exclusive.</summary>
        public bool ContainsPoint(Vector3 point)
        {
            return point.x >= m_XMin && point.x < m_XMin + m_Width && point.y >= m_YMin && point.y < m_YMin + m_Height;
        }

        /// <summary>A hash of x, width, y and height (in that order, not the storage order).</summary>
        public override int GetHashCode()
        {
            return ValueBits.Combine4(ValueBits.Of(m_XMin), ValueBits.Of(m_Width), ValueBits.Of(m_YMin), ValueBits.Of(m_Height));
        }

        /// <summary>True only for a boxed Rect with exactly equal x, y, width and height (NaN equals NaN).</summary>
        public override bool Equals(object other)
        {
            if (!(other is Rect))
                return false;
            Rect r = (Rect)other;
            return m_XMin.Equals(r.m_XMin) && m_YMin.Equals(r.m_YMin) && m_Width.Equals(r.m_Width) && m_Height.Equals(r.m_Height);
        }

        /// <summary>True when any of the four fields differs.</summary>
        public static bool operator !=(Rect a, Rect b)
        {
            return a.m_XMin != b.m_XMin || a.m_YMin != b.m_YMin || a.m_Width != b.m_Width || a.m_Height != b.m_Height;
        }

        /// <summary>True when all four fields are equal.</summary>
        public static bool operator ==(Rect a, Rect b)
        {
            return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
        }
    }
}
