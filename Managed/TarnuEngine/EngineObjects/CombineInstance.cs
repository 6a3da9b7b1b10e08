// One source of Mesh.CombineMeshes: the mesh (as its instance id), the sub-mesh and the matrix
// that places it; read field by field by the engine.
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct CombineInstance
    {
        private int m_MeshInstanceID;
        private int m_SubMeshIndex;
        private Matrix4x4 m_Transform;
    }
}
