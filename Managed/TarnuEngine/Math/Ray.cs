// An origin and a direction, normalised when the ray is made (a direction of length at most 1e-5
// becomes zero).
namespace TarnuEngine
{
    /// <summary>A ray: an origin and a unit direction.</summary>
    public struct Ray
    {
        Vector3 m_Origin;
        Vector3 m_Direction;

        /// <summary>A ray from the origin along the direction, normalised (a direction of length at most 1e-5 becomes zero).</summary>
        public Ray(Vector3 origin, Vector3 direction)
        {
            m_Origin = origin;
            m_Direction = direction.NormalizedGetter();
        }

        /// <summary>The ray's origin.</summary>
        public Vector3 OriginGetter() { return m_Origin; }
        /// <summary>The ray's unit direction (zero when made from a near-zero direction).</summary>
        public Vector3 DirectionGetter() { return m_Direction; }

        /// <summary>The point at the distance along the ray: origin + direction times distance.</summary>
        public Vector3 PointAt(float distance) { return m_Origin + m_Direction * distance; }

        /// <summary>The origin and the direction in text, each in the Vector3 text form.</summary>
        public override string ToString() { return TextFormatHelper.Format("Origin: {0}, Dir: {1}", m_Origin, m_Direction); }
    }
}
