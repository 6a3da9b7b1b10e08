// The camera component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Camera : Behaviour
    {
        public Camera() {}
    }
}
