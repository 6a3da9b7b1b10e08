// An axis-aligned rectangle (x, y, width, height), the unit of GUI placement; y grows downwards in
// GUI coordinates. Nothing normalises a negative width or height. Compared exactly, no tolerance.
namespace TarnuEngine
{
    public struct Rect
    {
        float m_XMin;
        float m_YMin;
        float m_Width;
        float m_Height;

        public Rect(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        public Rect(Rect source)
        {
            m_XMin = source.m_XMin;
            m_YMin = source.m_YMin;
            m_Width = source.m_Width;
            m_Height = source.m_Height;
        }

        public static Rect FromEdges(float left, float top, float right, float bottom) { return new Rect(left, top, right - left, bottom - top); }

        public float XGetter() { return m_XMin; }
        public void XSetter(float value) { m_XMin = value; }
        public float YGetter() { return m_YMin; }
        public void YSetter(float value) { m_YMin = value; }
        public float WidthGetter() { return m_Width; }
        public void WidthSetter(float value) { m_Width = value; }
        public float HeightGetter() { return m_Height; }
        public void HeightSetter(float value) { m_Height = value; }

        public float MinXGetter() { return m_XMin; }
        // Keeps the right edge.
        public void MinXSetter(float value)
        {
            m_Width = (m_XMin + m_Width) - value;
            m_XMin = value;
        }
        public float MinYGetter() { return m_YMin; }
        // Keeps the bottom edge.
        public void MinYSetter(float value)
        {
            m_Height = (m_YMin + m_Height) - value;
            m_YMin = value;
        }
        public float MaxXGetter() { return m_XMin + m_Width; }
        public void MaxXSetter(float value) { m_Width = value - m_XMin; }
        public float MaxYGetter() { return m_YMin + m_Height; }
        public void MaxYSetter(float value) { m_Height = value - m_YMin; }

        public override string ToString()
        {
            return TextFormatHelper.Format("(left:{0:F2}, top:{1:F2}, width:{2:F2}, height:{3:F2})", m_XMin, m_YMin, m_Width, m_Height);
        }

        // Minimum edges inclusive, maximum edges exclusive.
        public bool ContainsPoint(Vector2 point)
        {
            return point.x >= m_XMin && point.x < m_XMin + m_Width && point.y >= m_YMin && point.y < m_YMin + m_Height;
        }

        public bool ContainsPoint(Vector3 point)
        {
            return point.x >= m_XMin && point.x < m_XMin + m_Width && point.y >= m_YMin && point.y < m_YMin + m_Height;
        }

        // The order x, width, y, height differs from the storage order.
        public override int GetHashCode()
        {
            return ValueBits.Combine4(ValueBits.Of(m_XMin), ValueBits.Of(m_Width), ValueBits.Of(m_YMin), ValueBits.Of(m_Height));
        }

        public override bool Equals(object other)
        {
            if (!(other is Rect))
                return false;
            Rect r = (Rect)other;
            return m_XMin.Equals(r.m_XMin) && m_YMin.Equals(r.m_YMin) && m_Width.Equals(r.m_Width) && m_Height.Equals(r.m_Height);
        }

        public static bool operator !=(Rect a, Rect b)
        {
            return a.m_XMin != b.m_XMin || a.m_YMin != b.m_YMin || a.m_Width != b.m_Width || a.m_Height != b.m_Height;
        }

        public static bool operator ==(Rect a, Rect b)
        {
            return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
        }
    }
}
