// The base of the renderer components.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Renderer : Component
    {
        public Renderer() {}

        // A disabled renderer leaves the scene at once; an enabled one joins it before the next cull.
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
