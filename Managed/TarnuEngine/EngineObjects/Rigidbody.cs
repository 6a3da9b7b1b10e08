// The physics body component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The physics body component: moves its game object under forces, gravity and collisions.</summary>
    public class Rigidbody : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Rigidbody() {}
    }
}
