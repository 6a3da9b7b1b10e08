// The physics body component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Rigidbody : Component
    {
        public Rigidbody() {}
    }
}
