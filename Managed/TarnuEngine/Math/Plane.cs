// A plane: the points x with dot(normal, x) + distance = 0.
namespace TarnuEngine
{
    /// <summary>A plane given by its unit normal and its distance: a point x lies on it when dot(normal, x) + distance is 0.</summary>
    public struct Plane
    {
        Vector3 m_Normal;
        float m_Distance;

        /// <summary>The plane through the point with the normal, normalised; the distance comes from the normalised normal, so the point lies on the plane.</summary>
        public Plane(Vector3 inNormal, Vector3 inPoint)
        {
            m_Normal = inNormal.NormalizedGetter();
            m_Distance = -Vector3.Dot(m_Normal, inPoint);
        }

        /// <summary>The plane's unit normal.</summary>
        public Vector3 NormalGetter() { return m_Normal; }
        /// <summary>The plane's distance term: dot(normal, x) + distance is 0 on the plane.</summary>
        public float DistanceGetter() { return m_Distance; }

        /// <summary>True when the ray meets the plane in front of its origin; enter is the ray distance to the plane, also when false (parallel: 0, behind the origin: negative).</summary>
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
