// One source of Mesh.CombineMeshes: the mesh (as its instance id), the sub-mesh and the matrix
// that places it; read field by field by the engine.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One part of a mesh combination: a mesh, its sub-mesh index and the matrix it is transformed by; filled by the engine, no public members.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct CombineInstance
    {
        private int m_MeshInstanceID;
        private int m_SubMeshIndex;
        private Matrix4x4 m_Transform;
    }
}
