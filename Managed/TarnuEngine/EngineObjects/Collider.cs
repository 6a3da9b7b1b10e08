// The base of the collider components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Collider : Component
    {
        public Collider() {}
    }
}
