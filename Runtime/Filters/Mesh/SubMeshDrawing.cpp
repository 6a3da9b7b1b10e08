#include "Runtime/Filters/Mesh/SubMeshDrawing.h"

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"

const SubMesh* GetSubMeshClamped(const Mesh& mesh, int index)
{
    const unsigned count = unsigned(mesh.GetSubMeshCount());
    if (count == 0)
        return nullptr;
    return &mesh.GetSubMesh(unsigned(index) < count ? unsigned(index) : count - 1);
}

void DrawSubMeshWithVBO(VBO& buffer, const Mesh& mesh, const VertexChannelBindings& channels, int subMeshIndex)
{
    const SubMesh* subMesh = GetSubMeshClamped(mesh, subMeshIndex);
    if (subMesh == nullptr || !IsDrawableTopology(subMesh->topology))
        return;
    buffer.DrawVBO(channels, subMesh->firstByte, subMesh->indexCount, GfxPrimitiveType(subMesh->topology),
                   subMesh->firstVertex, subMesh->vertexCount);
}

void DrawMeshSubMesh(const VertexChannelBindings& channels, Mesh& mesh, int subMeshIndex)
{
    if (VBO* buffer = mesh.GetVBOForDrawing(channels.GetSourceMask()))
        DrawSubMeshWithVBO(*buffer, mesh, channels, subMeshIndex);
}
