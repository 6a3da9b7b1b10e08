// A collision as a collision message hands it to a script: filled by the engine, no members.
namespace TarnuEngine
{
    /// <summary>A collision as the collision messages hand it to a script: filled by the engine (relative velocity, rigidbody, collider, contacts); it has no public members.</summary>
    public class Collision
    {
#pragma warning disable 169, 649
        Vector3 m_RelativeVelocity;
        Rigidbody m_Rigidbody;
        Collider m_Collider;
        ContactPoint[] m_Contacts;
#pragma warning restore 169, 649
    }

    /// <summary>One contact of a collision: its point and normal and the two colliders; filled by the engine, no public members.</summary>
    public struct ContactPoint
    {
#pragma warning disable 169, 649
        Vector3 m_Point;
        Vector3 m_Normal;
        Collider m_ThisCollider;
        Collider m_OtherCollider;
#pragma warning restore 169, 649
    }
}
