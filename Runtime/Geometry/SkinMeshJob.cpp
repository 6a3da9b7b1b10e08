/*
 * Skins a mesh on the CPU by moving each vertex with a weighted blend of bone matrices. Run copies
 * the vertices when there are no bones; otherwise it offers the job to the vector kernels and
 * falls back to the portable ones when they decline. The portable path builds one blended matrix
 * per vertex and applies it to the position and to the normal and tangent the job has. The bone
 * matrices must be allocated and filled before the job runs, and running does not free them.
 */
#include "Runtime/Geometry/SkinMeshJob.h"

#include <cstring>

#include "Runtime/Geometry/BoneInfluence.h"
#include "Runtime/Geometry/SkinningSimd.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/MemoryManager.h"

// Drops the matrix pointer without freeing it, so a record that owns matrices needs FreeBuffer
// first. On a cleared record FreeBuffer does nothing.
void SkinMeshJob::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

// Overwrites the pointer already held, so a second allocation needs FreeBuffer in between.
void SkinMeshJob::AllocateBoneMatrices(int count)
{
    boneMatrices = static_cast<Matrix4x4f*>(LabeledAllocAligned(sizeof(Matrix4x4f) * size_t(count), 64, kMemSkinning,
                                                                kAllocateOptionNone, __FILE__, __LINE__));
}

void SkinMeshJob::FreeBuffer()
{
    if (boneMatrices != nullptr)
        LabeledFree(boneMatrices, kMemSkinning);
    // Nulling the pointer makes a repeated call harmless.
    boneMatrices = nullptr;
}

void SkinMeshJob::Run() const
{
    // Returns before influences or boneMatrices are read, so neither has to be set for a job
    // without bones. The copy steps both sides by the input stride.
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
    // The kernel tables below have no entry for tangents alone: column 2 means normals and
    // tangents. Declining before anything is written lets Run hand the whole job to the portable
    // kernel.
    if (job.hasTangents && !job.hasNormals)
        return false;
    const float* begin = static_cast<const float*>(job.input);
    // The kernels take an end pointer instead of a count. With a stride of 24 bytes and 100
    // vertices, the end lies 2400 bytes, or 600 floats, after the start. The cast to size_t comes
    // before the multiplication, so the product is not limited to the range of int.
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
        // No kernel for this bone count: the job is not done here.
        return false;
    }
    return true;
}

namespace
{
// The blended matrix as three rows of the 3x4 part: m[row * 4 + column].
struct BlendedMatrix
{
    float m[12];

    // Accumulates into m, so the matrix must start at zero. Weights are used as given, without
    // normalising: translations of 4 and 8 weighted 0.75 and 0.25 add up to 5. The bottom row is
    // left out because Transform never needs it.
    void Add(const Matrix4x4f& bone, float weight)
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                m[row * 4 + column] += weight * bone.Get(row, column);
    }
    // A point takes the translation column and a direction does not: with an identity 3x3 part and
    // an x translation of 5, (1, 0, 0) becomes (6, 0, 0) as a point and stays (1, 0, 0) as a
    // direction. Results are not renormalised. All three inputs are read before the output is
    // written, so in and out may be the same address, and memcpy puts no alignment demand on
    // either.
    void Transform(const uint8_t* in, uint8_t* out, bool point) const
    {
        float v[3], r[3];
        std::memcpy(v, in, sizeof(v));
        for (int row = 0; row < 3; ++row)
            r[row] = m[row * 4] * v[0] + m[row * 4 + 1] * v[1] + m[row * 4 + 2] * v[2] + (point ? m[row * 4 + 3] : 0.0f);
        std::memcpy(out, r, sizeof(r));
    }
};

// One-bone influences are bare indices without weights, hence the fixed weight of 1.
BlendedMatrix Blend1(const SkinMeshJob& job, int vertex)
{
    BlendedMatrix b = {};
    b.Add(job.boneMatrices[static_cast<const int32_t*>(job.influences)[vertex]], 1.0f);
    return b;
}

BlendedMatrix Blend2(const SkinMeshJob& job, int vertex)
{
    const BoneInfluence2& w = static_cast<const BoneInfluence2*>(job.influences)[vertex];
    BlendedMatrix b = {};
    b.Add(job.boneMatrices[w.boneIndex[0]], w.weight[0]);
    b.Add(job.boneMatrices[w.boneIndex[1]], w.weight[1]);
    return b;
}

BlendedMatrix Blend4(const SkinMeshJob& job, int vertex)
{
    const BoneInfluence& w = static_cast<const BoneInfluence*>(job.influences)[vertex];
    BlendedMatrix b = {};
    for (int k = 0; k < 4; ++k)
        b.Add(job.boneMatrices[w.boneIndex[k]], w.weight[k]);
    return b;
}

// The blend function and channel flags are template arguments, so each instantiation has them
// fixed at compile time and the loop chooses nothing per vertex.
template<BlendedMatrix (*BlendOf)(const SkinMeshJob&, int), bool Normals, bool Tangents>
void SkinGenericLoop(const SkinMeshJob& job)
{
    const uint8_t* in = static_cast<const uint8_t*>(job.input);
    uint8_t* out = static_cast<uint8_t*>(job.output);
    // Rounds down to whole 4-byte words: a size of 10 copies 8 bytes, and a size below 4 copies
    // none.
    const size_t remainderBytes = job.remainderSize > 0 ? size_t(job.remainderSize / 4) * 4 : 0;
    for (int i = 0; i < job.vertexCount; ++i, in += job.inputStride, out += job.outputStride)
    {
        const BlendedMatrix m = BlendOf(job, i);
        m.Transform(in, out, true);
        if (Normals)
            m.Transform(in + job.normalOffset, out + job.normalOffset, false);
        if (Tangents)
        {
            m.Transform(in + job.tangentOffset, out + job.tangentOffset, false);
            // The tangent's fourth float is not part of the direction, so it passes through
            // unchanged.
            std::memcpy(out + job.tangentOffset + 12, in + job.tangentOffset + 12, 4);
        }
        if (remainderBytes != 0)
            std::memcpy(out + job.remainderOffset, in + job.remainderOffset, remainderBytes);
    }
}
} // namespace

template<bool Normals, bool Tangents> void SkinGeneric1Bone(const SkinMeshJob& job) { SkinGenericLoop<Blend1, Normals, Tangents>(job); }
template<bool Normals, bool Tangents> void SkinGeneric2Bones(const SkinMeshJob& job) { SkinGenericLoop<Blend2, Normals, Tangents>(job); }
template<bool Normals, bool Tangents> void SkinGeneric4Bones(const SkinMeshJob& job) { SkinGenericLoop<Blend4, Normals, Tangents>(job); }

// The header only declares these templates, so other source files can link to them only through
// the explicit instantiations made here.
#define INSTANTIATE_SKIN_GENERIC(Kernel)                      \
    template void Kernel<false, false>(const SkinMeshJob&);   \
    template void Kernel<true, false>(const SkinMeshJob&);    \
    template void Kernel<false, true>(const SkinMeshJob&);    \
    template void Kernel<true, true>(const SkinMeshJob&);
INSTANTIATE_SKIN_GENERIC(SkinGeneric1Bone)
INSTANTIATE_SKIN_GENERIC(SkinGeneric2Bones)
INSTANTIATE_SKIN_GENERIC(SkinGeneric4Bones)
#undef INSTANTIATE_SKIN_GENERIC

void SkinMeshGeneric(const SkinMeshJob& job)
{
    typedef void (*Kernel)(const SkinMeshJob&);
    // Indexed by normals + 2 x tangents: tangents are skinned with or without normals.
    static const Kernel kOneBone[4] = { SkinGeneric1Bone<false, false>, SkinGeneric1Bone<true, false>,
                                        SkinGeneric1Bone<false, true>, SkinGeneric1Bone<true, true> };
    static const Kernel kTwoBones[4] = { SkinGeneric2Bones<false, false>, SkinGeneric2Bones<true, false>,
                                         SkinGeneric2Bones<false, true>, SkinGeneric2Bones<true, true> };
    static const Kernel kFourBones[4] = { SkinGeneric4Bones<false, false>, SkinGeneric4Bones<true, false>,
                                          SkinGeneric4Bones<false, true>, SkinGeneric4Bones<true, true> };
    // Tangents alone give 2, which selects the <false, true> kernel; both channels give 3.
    const int channels = (job.hasNormals ? 1 : 0) + (job.hasTangents ? 2 : 0);
    switch (job.bonesPerVertex)
    {
    case 1: kOneBone[channels](job); break;
    case 2: kTwoBones[channels](job); break;
    case 4: kFourBones[channels](job); break;
    default: break;
    }
}
