// An origin and a direction, normalised when the ray is made (a direction of length at most 1e-5
// becomes zero).
namespace TarnuEngine
{
    public struct Ray
    {
        Vector3 m_Origin;
        Vector3 m_Direction;

        public Ray(Vector3 origin, Vector3 direction)
        {
            m_Origin = origin;
            m_Direction = direction.NormalizedGetter();
        }

        public Vector3 OriginGetter() { return m_Origin; }
        public Vector3 DirectionGetter() { return m_Direction; }

        public Vector3 PointAt(float distance) { return m_Origin + m_Direction * distance; }

        public override string ToString() { return TextFormatHelper.Format("Origin: {0}, Dir: {1}", m_Origin, m_Direction); }
    }
}
