// An axis-aligned box stored as centre and half-extents, read natively as "AABB". Extents are not
// forced to be non-negative.
namespace TarnuEngine
{
    public struct Bounds
    {
        Vector3 m_Center;
        Vector3 m_Extents;

        public Bounds(Vector3 center, Vector3 size)
        {
            m_Center = center;
            m_Extents = size * 0.5f;
        }

        public override int GetHashCode() { return m_Center.GetHashCode() ^ (m_Extents.GetHashCode() << 2); }

        public override bool Equals(object other)
        {
            if (!(other is Bounds))
                return false;
            Bounds box = (Bounds)other;
            return m_Center.Equals(box.m_Center) && m_Extents.Equals(box.m_Extents);
        }

        public Vector3 CentreGetter() { return m_Center; }
        public void CentreSetter(Vector3 value) { m_Center = value; }
        public Vector3 SizeGetter() { return m_Extents * 2.0f; }
        public Vector3 ExtentsGetter() { return m_Extents; }
        public void ExtentsSetter(Vector3 value) { m_Extents = value; }
        public Vector3 MinGetter() { return m_Center - m_Extents; }
        public void MinSetter(Vector3 value) { SetFromCorners(value, MaxGetter()); }
        public Vector3 MaxGetter() { return m_Center + m_Extents; }
        public void MaxSetter(Vector3 value) { SetFromCorners(MinGetter(), value); }

        // No ordering is enforced: a max below min gives negative extents.
        public void SetFromCorners(Vector3 min, Vector3 max)
        {
            m_Extents = (max - min) * 0.5f;
            m_Center = min + m_Extents;
        }

        public void GrowToPoint(Vector3 point) { SetFromCorners(Vector3.Min(MinGetter(), point), Vector3.Max(MaxGetter(), point)); }

        public void GrowToBounds(Bounds other)
        {
            GrowToPoint(other.m_Center - other.m_Extents);
            GrowToPoint(other.m_Center + other.m_Extents);
        }

        public override string ToString() { return TextFormatHelper.Format("Center: {0}, Extents: {1}", m_Center, m_Extents); }
    }
}
