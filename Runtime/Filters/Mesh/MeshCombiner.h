#pragma once
// Mesh combining: one mesh built from a sub-mesh of each source mesh, each placed by its own
// matrix. Every valid source's vertices are copied (transformed when asked) into one vertex
// array, its chosen sub-mesh contributes its triangles (reversed under a mirroring matrix), and
// the result has one sub-mesh in all or one per source. Skinned sources keep their skin: bone
// indices are shifted past the bind poses of the sources before them. A source is valid when its
// mesh is not null, keeps its vertices in memory and the sub-mesh index is in range.

#include <cstdint>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/dynamic_array.h"

class Mesh;

struct CombineInstance
{
    Mesh* mesh = nullptr;
    int32_t subMeshIndex = 0;
    Matrix4x4f transform;
};
typedef dynamic_array<CombineInstance> CombineInstances;

// Validates and fills target; refusals (a target or source without script access, more vertices
// than 16-bit indices address) log and leave the target untouched.
void CombineMeshes(const CombineInstances& instances, Mesh& target, bool mergeSubMeshes, bool useMatrices);
// The target's vertices, bone weights and bind poses.
void CombineVertices(const CombineInstances& instances, Mesh& target, bool useMatrices);
// The target's sub-meshes and indices.
void CombineIndices(const CombineInstances& instances, Mesh& target, bool mergeSubMeshes);
// One source's indices, rebased on the running vertex base, written to output; returns how many.
uint32_t AppendSubMeshIndices(dynamic_array<uint32_t>& scratch, const CombineInstance& instance, uint32_t& vertexBase,
                              uint16_t* output);
