// The hinge joint component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The hinge joint component.</summary>
    public class HingeJoint : Joint
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public HingeJoint() {}
    }
}
