// The component that holds the mesh its game object's mesh renderer draws.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class MeshFilter : Component
    {
        public MeshFilter() {}

        // Null clears the mesh.
        public extern Mesh mesh { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        // Also hands the mesh to the mesh renderer of the same game object.
        public extern Mesh sharedMesh { [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}
