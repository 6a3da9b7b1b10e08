// An axis-aligned box stored as centre and half-extents, read natively as "AABB". Extents are not
// forced to be non-negative.
namespace TarnuEngine
{
    /// <summary>An axis-aligned box given by its centre and its extents (half its size).</summary>
    public struct Bounds
    {
        Vector3 m_Center;
        Vector3 m_Extents;

        /// <summary>A box at the centre with the size (extents are half the size).</summary>
        public Bounds(Vector3 center, Vector3 size)
        {
            m_Center = center;
            m_Extents = size * 0.5f;
        }

        /// <summary>The centre's hash XOR the extents' hash shifted left by 2.</summary>
        public override int GetHashCode() { return m_Center.GetHashCode() ^ (m_Extents.GetHashCode() << 2); }

        /// <summary>True only for a boxed Bounds whose centre and extents are exactly equal, component by component (NaN equals NaN).</summary>
        public override bool Equals(object other)
        {
            if (!(other is Bounds))
                return false;
            Bounds box = (Bounds)other;
            return m_Center.Equals(box.m_Center) && m_Extents.Equals(box.m_Extents);
        }

        /// <summary>The centre of the box.</summary>
        public Vector3 CentreGetter() { return m_Center; }
        /// <summary>Moves the box to the centre; the extents stay.</summary>
        public void CentreSetter(Vector3 value) { m_Center = value; }
        /// <summary>The size of the box: twice the extents.</summary>
        public Vector3 SizeGetter() { return m_Extents * 2.0f; }
        /// <summary>The extents of the box: half its size along each axis.</summary>
        public Vector3 ExtentsGetter() { return m_Extents; }
        /// <summary>Replaces the extents; the centre stays.</summary>
        public void ExtentsSetter(Vector3 value) { m_Extents = value; }
        /// <summary>The minimum corner: centre minus extents.</summary>
        public Vector3 MinGetter() { return m_Center - m_Extents; }
        /// <summary>Moves the minimum corner; the maximum corner stays.</summary>
        public void MinSetter(Vector3 value) { SetFromCorners(value, MaxGetter()); }
        /// <summary>The maximum corner: centre plus extents.</summary>
        public Vector3 MaxGetter() { return m_Center + m_Extents; }
        /// <summary>Moves the maximum corner; the minimum corner stays.</summary>
        public void MaxSetter(Vector3 value) { SetFromCorners(MinGetter(), value); }

        /// <summary>Sets the box from its two corners. No ordering is enforced: a max below min gives negative extents.</summary>
        public void SetFromCorners(Vector3 min, Vector3 max)
        {
            m_Extents = (max - min) * 0.5f;
            m_Center = min + m_Extents;
        }

        /// <summary>Grows the box to hold the point; a NaN component of the point makes that component of the box NaN.</summary>
        public void GrowToPoint(Vector3 point) { SetFromCorners(Vector3.Min(MinGetter(), point), Vector3.Max(MaxGetter(), point)); }

        /// <summary>Grows the box to hold the other box's minimum and then its maximum corner.</summary>
        public void GrowToBounds(Bounds other)
        {
            GrowToPoint(other.m_Center - other.m_Extents);
            GrowToPoint(other.m_Center + other.m_Extents);
        }

        /// <summary>The centre and the extents in text, each in the Vector3 text form.</summary>
        public override string ToString() { return TextFormatHelper.Format("Center: {0}, Extents: {1}", m_Center, m_Extents); }
    }
}
