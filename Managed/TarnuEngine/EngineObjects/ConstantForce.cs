// The constant-force component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The constant-force component.</summary>
    public class ConstantForce : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public ConstantForce() {}
    }
}
