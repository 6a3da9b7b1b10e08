// The result record of a physics ray cast, written field by field by the engine in this order.
namespace TarnuEngine
{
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

        public Vector3 PointGetter() { return m_Point; }
        public Collider ColliderGetter() { return m_Collider; }
    }
}
