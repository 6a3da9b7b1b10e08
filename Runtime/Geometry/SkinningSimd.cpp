/*
 * Skins packed vertices on the CPU with SSE2 and routes every skinning call to the best kernel set
 * available. The nine entry points at the end differ in vertex layout and in bones per vertex;
 * each gets the chosen set from ActiveSkinningKernels and calls through a table indexed by layout.
 * In the SSE2 set the table entries are instances of SkinVertices, which walks the vertices and
 * blends one matrix for each with the BlendedColumns overload that fits the influence type.
 * Vertices must be written in ascending order, because a wide store can spill into a float that a
 * later store replaces.
 */
#include "Runtime/Geometry/SkinningSimd.h"

#include "Runtime/Geometry/SkinningKernelSet.h"
#include "Runtime/Math/VectorUnit.h"

// The baseline kernels: SSE2, one vertex a step with the blended matrix in four column registers.
namespace
{
inline MatrixColumns BlendedColumns(const Matrix4x4f* matrices, const int32_t* boneIndex)
{
    // A single bone carries the full weight, so its matrix is used as it stands.
    return LoadMatrixColumns(matrices[*boneIndex]);
}

// The weights are read as one vector (a two-bone record's bone indices fill its upper lanes) and
// spread lane by lane: the same values as reading them one at a time.
inline MatrixColumns BlendedColumns(const Matrix4x4f* matrices, const BoneInfluence2* influence)
{
    const __m128 weights = _mm_loadu_ps(influence->weight);
    // Only lanes 0 and 1 may enter the sum, since the upper two hold index bits and not weights.
    MatrixColumns m = WeightedMatrix(matrices[influence->boneIndex[0]], Splat<0>(weights));
    AddWeightedMatrix(m, matrices[influence->boneIndex[1]], Splat<1>(weights));
    return m;
}

inline MatrixColumns BlendedColumns(const Matrix4x4f* matrices, const BoneInfluence* influence)
{
    // Influences are a second stream beside the vertices, and the prefetch in SkinVertices covers
    // the vertex stream only.
    Prefetch(reinterpret_cast<const char*>(influence) + 256);
    const __m128 weights = _mm_loadu_ps(influence->weight);
    // The first term starts the sum and the other three add to it: weights 0.5, 0.5, 0, 0 give the
    // mean of the first two matrices. All four indices are looked up whatever their weight, so an
    // unused slot still needs a valid bone index.
    MatrixColumns m = WeightedMatrix(matrices[influence->boneIndex[0]], Splat<0>(weights));
    AddWeightedMatrix(m, matrices[influence->boneIndex[1]], Splat<1>(weights));
    AddWeightedMatrix(m, matrices[influence->boneIndex[2]], Splat<2>(weights));
    AddWeightedMatrix(m, matrices[influence->boneIndex[3]], Splat<3>(weights));
    return m;
}

// One vertex through whole-vector loads and stores: each reads and writes a float past the
// vector it needs. That float lies within the vertex or the next one (and is written before the
// next vertex's own store), except for the last vertex of the position and position-normal
// layouts, which takes SkinVertexExactly.
template<int Layout, class Influence>
inline void SkinVertexWide(const Matrix4x4f* matrices, const float* source, const Influence* influence, float* destination)
{
    const MatrixColumns m = BlendedColumns(matrices, influence);
    // The fourth lane lands on the next vertex's x, or on this vertex's normal x when there are
    // normals. If destination were the source, that float would be changed before it is loaded.
    _mm_storeu_ps(destination, MultiplyPointLanes(m, _mm_loadu_ps(source)));
    if (Layout >= kSkinPositionsNormals)
        _mm_storeu_ps(destination + 3, MultiplyDirectionLanes(m, _mm_loadu_ps(source + 3)));
    if (Layout == kSkinPositionsNormalsTangents)
    {
        _mm_storeu_ps(destination + 6, MultiplyDirectionLanes(m, _mm_loadu_ps(source + 6)));
        // The tangent store has just put its fourth lane into float 9, so w must be copied after
        // it.
        destination[9] = source[9];
    }
}

// Stores three floats at a time, so the float after a final record, which may lie outside the
// buffer, is left alone.
template<int Layout, class Influence>
inline void SkinVertexExactly(const Matrix4x4f* matrices, const float* source, const Influence* influence, float* destination)
{
    const MatrixColumns m = BlendedColumns(matrices, influence);
    StoreFloat3(destination, MultiplyPoint(m, source));
    if (Layout >= kSkinPositionsNormals)
        StoreFloat3(destination + 3, MultiplyDirection(m, source + 3));
    if (Layout == kSkinPositionsNormalsTangents)
    {
        StoreFloat3(destination + 6, MultiplyDirection(m, source + 6));
        destination[9] = source[9];
    }
}

// Layout is also the number of floats per vertex, which is why it serves as the pointer step.
template<int Layout, class Influence>
void SkinVertices(const Matrix4x4f* matrices, const float* source, const float* sourceEnd, const Influence* influence, float* destination)
{
    // The tangent layout's wide loads and stores stay within each vertex.
    const float* wideEnd = Layout == kSkinPositionsNormalsTangents || sourceEnd - source < Layout ? sourceEnd : sourceEnd - Layout;
    // Three position records are 9 floats, so wideEnd is source + 6: the loop takes vertices 0 and
    // 1, and the exact form takes vertex 2, whose wide store would touch float 9. An empty range
    // leaves wideEnd at sourceEnd and neither part runs.
    for (; source < wideEnd; source += Layout, destination += Layout, ++influence)
    {
        Prefetch(reinterpret_cast<const char*>(source) + 256);
        SkinVertexWide<Layout>(matrices, source, influence, destination);
    }
    if (source < sourceEnd)
        SkinVertexExactly<Layout>(matrices, source, influence, destination);
}
}

const SkinningKernelSet& BaselineSkinningKernels()
{
    // Each group runs positions, normals, tangents, the order that indices 0, 1 and 2 in the entry
    // points rely on. Swapped entries would still compile, since their signatures agree within a
    // group.
    static const SkinningKernelSet set = {
        "SSE2",
        { SkinVertices<kSkinPositions, int32_t>, SkinVertices<kSkinPositionsNormals, int32_t>,
          SkinVertices<kSkinPositionsNormalsTangents, int32_t> },
        { SkinVertices<kSkinPositions, BoneInfluence2>, SkinVertices<kSkinPositionsNormals, BoneInfluence2>,
          SkinVertices<kSkinPositionsNormalsTangents, BoneInfluence2> },
        { SkinVertices<kSkinPositions, BoneInfluence>, SkinVertices<kSkinPositionsNormals, BoneInfluence>,
          SkinVertices<kSkinPositionsNormalsTangents, BoneInfluence> },
    };
    return set;
}

const SkinningKernelSet& ActiveSkinningKernels()
{
    // A null pointer from one set moves the choice on to the next. The local static is initialised
    // once, on the first call, so later calls skip the tests and get the same set.
    static const SkinningKernelSet& set = Avx512SkinningKernels()    ? *Avx512SkinningKernels()
                                          : Avx2FmaSkinningKernels() ? *Avx2FmaSkinningKernels()
                                                                     : BaselineSkinningKernels();
    return set;
}

// The vertex count is implied by the range: 12 floats are four positions, and boneIndices must
// then hold four entries.
void SkinPositions1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    ActiveSkinningKernels().oneBone[0](skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositionsNormals1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    ActiveSkinningKernels().oneBone[1](skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositionsNormalsTangents1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    ActiveSkinningKernels().oneBone[2](skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositions2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    ActiveSkinningKernels().twoBones[0](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormals2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    ActiveSkinningKernels().twoBones[1](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormalsTangents2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    ActiveSkinningKernels().twoBones[2](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositions4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    ActiveSkinningKernels().fourBones[0](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormals4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    ActiveSkinningKernels().fourBones[1](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

// A vertex is ten floats here, so two vertices span 20 floats and use two influence records.
void SkinPositionsNormalsTangents4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    ActiveSkinningKernels().fourBones[2](skinMatrices, sourceBegin, sourceEnd, influences, destination);
}
