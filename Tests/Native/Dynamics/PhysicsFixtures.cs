// Scripts that receive the physics messages: each appends what it received to one log the tests
// take. The collision object has no public members, so its fields are read by reflection.
using System.Reflection;
using TarnuEngine;

namespace PhysicsFixtures
{
    public static class MessageLog
    {
        public static string text = "";
        public static string Take() { string taken = text; text = ""; return taken; }
        public static void Add(string entry) { text += entry + ";"; }

        static object Field(object target, string name)
        {
            return target.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance).GetValue(target);
        }

        static string Number(float f) { return (f + 0f).ToString("0.##", System.Globalization.CultureInfo.InvariantCulture); }
        static string Text(Vector3 v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

        static string NameOf(Object o) { return o == null ? "null" : o.name; }

        // Receiver, message, the other side's collider and body, the relative velocity and the
        // contacts (this collider, other collider, normal).
        public static void AddCollision(Component receiver, string message, Collision collision)
        {
            string entry = receiver.name + " " + message + " " + NameOf((Object)Field(collision, "m_Collider")) + " body " +
                           NameOf((Object)Field(collision, "m_Rigidbody")) + " v " + Text((Vector3)Field(collision, "m_RelativeVelocity"));
            foreach (ContactPoint contact in (ContactPoint[])Field(collision, "m_Contacts"))
                entry += " | " + NameOf((Object)Field(contact, "m_ThisCollider")) + ">" + NameOf((Object)Field(contact, "m_OtherCollider")) +
                         " n " + Text((Vector3)Field(contact, "m_Normal"));
            Add(entry);
        }
    }

    public class CollisionListener : MonoBehaviour
    {
        void OnCollisionEnter(Collision collision) { MessageLog.AddCollision(this, "enter", collision); }
        void OnCollisionExit(Collision collision) { MessageLog.AddCollision(this, "exit", collision); }
    }

    public class StayListener : MonoBehaviour
    {
        void OnCollisionStay(Collision collision) { MessageLog.Add(name + " stay"); }
    }

    public class TriggerListener : MonoBehaviour
    {
        void OnTriggerEnter(Collider other) { MessageLog.Add(name + " triggerEnter " + other.name); }
        void OnTriggerExit(Collider other) { MessageLog.Add(name + " triggerExit " + other.name); }
        void OnTriggerStay(Collider other) { MessageLog.Add(name + " triggerStay " + other.name); }
    }

    public class ControllerHitListener : MonoBehaviour
    {
        void OnControllerColliderHit(object hit) { MessageLog.Add(name + " controllerHit"); }
    }

    // Tries to destroy the other side at once on the first contact, then asks for it later.
    public class Destroyer : MonoBehaviour
    {
        void OnCollisionEnter(Collision collision)
        {
            GameObject other = ((Collider)collision.GetType().GetField("m_Collider", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(collision)).GameObjectGetter();
            Object.DestroyImmediateDefault(other);
            MessageLog.Add(name + " immediate " + (other != null ? "refused" : "done"));
            Object.DestroyNoDelay(other);
        }
    }

    // Legacy particles hitting a collider: the receiver and the other game object.
    public class ParticleHitListener : MonoBehaviour
    {
        void OnParticleCollision(GameObject other) { MessageLog.Add(name + " particle " + other.name); }
    }

    // Destroys the particles' game object (the emitter with it) at the first hit.
    public class ParticleHitDestroyer : MonoBehaviour
    {
        void OnParticleCollision(GameObject other)
        {
            MessageLog.Add(name + " destroys " + other.name);
            Object.DestroyImmediateDefault(other);
        }
    }
}
