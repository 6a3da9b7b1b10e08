// The base of the renderer components; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class Renderer : Component
    {
        public Renderer() {}
    }
}
