// The base of the joint components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The base of the joint components, which connect a rigidbody to another or to a point in space.</summary>
    public class Joint : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Joint() {}
    }
}
