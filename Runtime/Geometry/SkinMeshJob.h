#pragma once
// SkinMeshJob: the record of one CPU skinning job. A skinned renderer fills it; the graphics
// device runs it on the job scheduler (GfxDevice::QueueGeometryJob) or a caller runs it at once.
// Each vertex's position, normal and tangent are transformed by the blend of up to four bone
// matrices.

#include <cstdint>

class Matrix4x4f;

struct SkinMeshJob
{
    int32_t bonesPerVertex;    // 1, 2 or 4
    const void* influences;    // int32_t bone indices, BoneInfluence2 or BoneInfluence records
    int32_t boneCount;         // 0: the vertices are copied unchanged
    const void* input;
    void* output;              // replaced by the mapped vertex stream when the device has a buffer
    int32_t inputStride;
    int32_t outputStride;
    int32_t remainderOffset;   // bytes copied per vertex after skinning, in 4-byte words
    int32_t remainderSize;
    int32_t normalOffset;
    int32_t tangentOffset;
    bool hasNormals;
    bool hasTangents;
    int32_t vertexCount;
    Matrix4x4f* boneMatrices;  // owned, one per bone

    // Zero-fills the record.
    void Clear();
    // Allocates the bone matrices (64-byte aligned, label "Skinning").
    void AllocateBoneMatrices(int count);
    // Frees the bone matrices when there are any.
    void FreeBuffer();
    void Run() const;
};

// The device's job entry: runs the job and returns 0.
int SkinMeshJobEntry(void* job);
// The vector-unit kernels for packed vertices (position, normal, tangent); false when they cannot
// take the job (tangents without normals, or a bone count other than 1, 2 and 4).
bool SkinMeshSimd(const SkinMeshJob& job);
// The portable kernel for the job's bones per vertex and channels, honouring strides, offsets and
// the remainder copy; tangents are skinned with or without normals. Other bone counts do nothing.
void SkinMeshGeneric(const SkinMeshJob& job);

// The portable kernels, instantiated for every combination of normals and tangents.
template<bool Normals, bool Tangents> void SkinGeneric1Bone(const SkinMeshJob& job);
template<bool Normals, bool Tangents> void SkinGeneric2Bones(const SkinMeshJob& job);
template<bool Normals, bool Tangents> void SkinGeneric4Bones(const SkinMeshJob& job);
