// The constant-force component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class ConstantForce : Behaviour
    {
        public ConstantForce() {}
    }
}
