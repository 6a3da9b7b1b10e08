// The result record of a physics ray cast, written field by field by the engine in this order.
namespace TarnuEngine
{
    /// <summary>The result of a physics ray cast: the hit point, the surface normal, the distance and the collider hit.</summary>
    public struct RaycastHit
    {
#pragma warning disable 169, 649
        Vector3 m_Point;
        Vector3 m_Normal;
        int m_FaceID;
        float m_Distance;
        Vector2 m_UV;
        Collider m_Collider;
#pragma warning restore 169, 649

        /// <summary>The point hit, in world space.</summary>
        public Vector3 PointGetter() { return m_Point; }
        /// <summary>The collider that was hit.</summary>
        public Collider ColliderGetter() { return m_Collider; }
    }
}
