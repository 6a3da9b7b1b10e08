// A plane: the points x with dot(normal, x) + distance = 0.
namespace TarnuEngine
{
    public struct Plane
    {
        Vector3 m_Normal;
        float m_Distance;

        // The distance comes from the normalised normal, so the point lies on the plane.
        public Plane(Vector3 inNormal, Vector3 inPoint)
        {
            m_Normal = inNormal.NormalizedGetter();
            m_Distance = -Vector3.Dot(m_Normal, inPoint);
        }

        public Vector3 NormalGetter() { return m_Normal; }
        public float DistanceGetter() { return m_Distance; }

        // enter is the ray distance to the plane, also when the result is false (parallel: 0,
        // behind the origin: negative).
        public bool RaycastPlane(Ray ray, out float enter)
        {
            float a = Vector3.Dot(ray.DirectionGetter(), m_Normal);
            float b = -Vector3.Dot(ray.OriginGetter(), m_Normal) - m_Distance;
            if (Mathf.NearlyEqual(a, 0.0f))
            {
                enter = 0.0f;
                return false;
            }
            enter = b / a;
            return enter > 0.0f;
        }
    }
}
