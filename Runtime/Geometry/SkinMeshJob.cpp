#include "Runtime/Geometry/SkinMeshJob.h"

#include <cstring>

#include "Runtime/Geometry/BoneInfluence.h"
#include "Runtime/Geometry/SkinningSimd.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/MemoryManager.h"

void SkinMeshJob::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

void SkinMeshJob::AllocateBoneMatrices(int count)
{
    boneMatrices = static_cast<Matrix4x4f*>(LabeledAllocAligned(sizeof(Matrix4x4f) * size_t(count), 64, kMemSkinning,
                                                                kAllocateOptionNone, __FILE__, __LINE__));
}

void SkinMeshJob::FreeBuffer()
{
    if (boneMatrices != nullptr)
        LabeledFree(boneMatrices, kMemSkinning);
    boneMatrices = nullptr;
}

void SkinMeshJob::Run() const
{
    if (boneCount == 0)
    {
        std::memcpy(output, input, size_t(inputStride) * size_t(vertexCount));
        return;
    }
    if (!SkinMeshSimd(*this))
        SkinMeshGeneric(*this);
}

int SkinMeshJobEntry(void* job)
{
    static_cast<const SkinMeshJob*>(job)->Run();
    return 0;
}

bool SkinMeshSimd(const SkinMeshJob& job)
{
    if (job.hasTangents && !job.hasNormals)
        return false;
    const float* begin = static_cast<const float*>(job.input);
    const float* end = reinterpret_cast<const float*>(static_cast<const uint8_t*>(job.input) +
                                                      size_t(job.inputStride) * size_t(job.vertexCount));
    float* out = static_cast<float*>(job.output);
    const int channels = job.hasTangents ? 2 : job.hasNormals ? 1 : 0;
    switch (job.bonesPerVertex)
    {
    case 4:
    {
        const BoneInfluence* w = static_cast<const BoneInfluence*>(job.influences);
        void (*const kernels[3])(const Matrix4x4f*, const float*, const float*, const BoneInfluence*, float*) = {
            SkinPositions4BonesSimd, SkinPositionsNormals4BonesSimd, SkinPositionsNormalsTangents4BonesSimd };
        kernels[channels](job.boneMatrices, begin, end, w, out);
        break;
    }
    case 2:
    {
        const BoneInfluence2* w = static_cast<const BoneInfluence2*>(job.influences);
        void (*const kernels[3])(const Matrix4x4f*, const float*, const float*, const BoneInfluence2*, float*) = {
            SkinPositions2BonesSimd, SkinPositionsNormals2BonesSimd, SkinPositionsNormalsTangents2BonesSimd };
        kernels[channels](job.boneMatrices, begin, end, w, out);
        break;
    }
    case 1:
    {
        const int32_t* w = static_cast<const int32_t*>(job.influences);
        void (*const kernels[3])(const Matrix4x4f*, const float*, const float*, const int32_t*, float*) = {
            SkinPositions1BoneSimd, SkinPositionsNormals1BoneSimd, SkinPositionsNormalsTangents1BoneSimd };
        kernels[channels](job.boneMatrices, begin, end, w, out);
        break;
    }
    default:
        break;
    }
    return true;
}

namespace
{
void BlendMatrix(const SkinMeshJob& job, int vertex, float m[12])
{
    // Rows of the 3x4 part: m[row * 4 + column].
    auto add = [&](int bone, float weight) {
        const Matrix4x4f& b = job.boneMatrices[bone];
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                m[row * 4 + column] += weight * b.Get(row, column);
    };
    std::memset(m, 0, 12 * sizeof(float));
    switch (job.bonesPerVertex)
    {
    case 1:
        add(static_cast<const int32_t*>(job.influences)[vertex], 1.0f);
        break;
    case 2:
    {
        const BoneInfluence2& w = static_cast<const BoneInfluence2*>(job.influences)[vertex];
        add(w.boneIndex[0], w.weight[0]);
        add(w.boneIndex[1], w.weight[1]);
        break;
    }
    default:
    {
        const BoneInfluence& w = static_cast<const BoneInfluence*>(job.influences)[vertex];
        for (int k = 0; k < 4; ++k)
            add(w.boneIndex[k], w.weight[k]);
        break;
    }
    }
}

void Transform3(const float m[12], const float* in, float* out, bool point)
{
    for (int row = 0; row < 3; ++row)
        out[row] = m[row * 4] * in[0] + m[row * 4 + 1] * in[1] + m[row * 4 + 2] * in[2] + (point ? m[row * 4 + 3] : 0.0f);
}
} // namespace

void SkinMeshGeneric(const SkinMeshJob& job)
{
    if (job.bonesPerVertex != 1 && job.bonesPerVertex != 2 && job.bonesPerVertex != 4)
        return;
    const bool normals = job.hasNormals;
    const bool tangents = job.hasNormals && job.hasTangents;
    const uint8_t* in = static_cast<const uint8_t*>(job.input);
    uint8_t* out = static_cast<uint8_t*>(job.output);
    for (int i = 0; i < job.vertexCount; ++i, in += job.inputStride, out += job.outputStride)
    {
        float m[12];
        BlendMatrix(job, i, m);
        float value[4];
        std::memcpy(value, in, 12);
        float result[3];
        Transform3(m, value, result, true);
        std::memcpy(out, result, 12);
        if (normals)
        {
            std::memcpy(value, in + job.normalOffset, 12);
            Transform3(m, value, result, false);
            std::memcpy(out + job.normalOffset, result, 12);
        }
        if (tangents)
        {
            std::memcpy(value, in + job.tangentOffset, 16);
            Transform3(m, value, result, false);
            std::memcpy(out + job.tangentOffset, result, 12);
            std::memcpy(out + job.tangentOffset + 12, value + 3, 4);
        }
        std::memcpy(out + job.remainderOffset, in + job.remainderOffset, size_t(job.remainderSize / 4) * 4);
    }
}
