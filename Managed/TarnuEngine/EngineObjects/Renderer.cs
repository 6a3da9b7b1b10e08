// The base of the renderer components: enabled state and materials.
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

        // Getting gives this renderer's own instance of its first material (made once); setting
        // stores the material itself in the first slot.
        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        public extern Material sharedMaterial { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        // Replaces the whole material list; a null array raises NullReferenceException.
        public extern Material[] sharedMaterials { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern Material[] materials { [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
