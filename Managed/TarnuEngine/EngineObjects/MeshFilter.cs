// The component that holds the mesh its game object's mesh renderer draws.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The component that holds the mesh a renderer draws.</summary>
    public class MeshFilter : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public MeshFilter() {}

        /// <summary>Sets the filter's mesh (null clears it).</summary>
        public extern Mesh mesh { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>Sets the filter's mesh and hands it to the mesh renderer of the same game object.</summary>
        public extern Mesh sharedMesh { [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
