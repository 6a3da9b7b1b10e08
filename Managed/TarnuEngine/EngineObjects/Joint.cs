// The base of the joint components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Joint : Component
    {
        public Joint() {}
    }
}
