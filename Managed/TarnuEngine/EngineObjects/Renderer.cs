// The base of the renderer components: enabled state and materials.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The component that draws a mesh with materials.</summary>
    public class Renderer : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Renderer() {}

        /// <summary>Whether the renderer draws: a disabled renderer leaves the scene at once, an enabled one joins it before the next cull.</summary>
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The renderer's first material: getting gives this renderer's own copy of it (made once), setting stores the given material itself in the first slot.</summary>
        public extern Material material
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
        /// <summary>Stores the material in the first slot of the material list (the same as setting material).</summary>
        public extern Material sharedMaterial { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Replaces the whole material list; a null array raises NullReferenceException.</summary>
        public extern Material[] sharedMaterials { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Replaces the whole material list (the same as sharedMaterials); a null array raises NullReferenceException.</summary>
        public extern Material[] materials { [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
