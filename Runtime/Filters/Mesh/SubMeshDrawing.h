#pragma once
// Drawing one sub-mesh of a mesh through a vertex buffer. The sub-mesh index is clamped to the
// last sub-mesh (compared unsigned, so negative indices too); a mesh without sub-meshes draws
// nothing.

class Mesh;
class VBO;
class VertexChannelBindings;
struct SubMesh;

// The sub-mesh at index, or the last one when index is past it; null without sub-meshes.
const SubMesh* GetSubMeshClamped(const Mesh& mesh, int index);
void DrawSubMeshWithVBO(VBO& buffer, const Mesh& mesh, const VertexChannelBindings& channels, int subMeshIndex);
// Through the mesh's buffer for the channels' source mask; nothing without one.
void DrawMeshSubMesh(const VertexChannelBindings& channels, Mesh& mesh, int subMeshIndex);
