// The hinge joint component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class HingeJoint : Joint
    {
        public HingeJoint() {}
    }
}
