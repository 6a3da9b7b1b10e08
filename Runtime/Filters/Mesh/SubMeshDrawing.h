#pragma once
// Drawing one sub-mesh of a mesh through a vertex buffer. The sub-mesh index is clamped to the
// last sub-mesh (compared unsigned, so negative indices too); a mesh without sub-meshes draws
// nothing, and neither does a sub-mesh whose topology is no primitive type.

class Mesh;
class VBO;
class VertexChannelBindings;
struct SubMesh;

// Whether a sub-mesh topology names a primitive type the device draws (data may hold others,
// which are kept but never drawn).
inline bool IsDrawableTopology(int topology) { return topology >= 0 && topology <= 5; }
// The sub-mesh at index, or the last one when index is past it; null without sub-meshes.
const SubMesh* GetSubMeshClamped(const Mesh& mesh, int index);
void DrawSubMeshWithVBO(VBO& buffer, const Mesh& mesh, const VertexChannelBindings& channels, int subMeshIndex);
// Through the mesh's buffer for the channels' source mask; nothing without one.
void DrawMeshSubMesh(const VertexChannelBindings& channels, Mesh& mesh, int subMeshIndex);
