#include "Runtime/Geometry/SkinningSimd.h"

#include "Runtime/Math/VectorUnit.h"

namespace
{
// Floats per vertex of each layout.
enum SkinLayout
{
    kPositions = 3,
    kPositionsNormals = 6,
    kPositionsNormalsTangents = 10
};

inline MatrixColumns BlendedMatrix(const Matrix4x4f* matrices, const int32_t* boneIndex)
{
    return LoadMatrixColumns(matrices[*boneIndex]);
}

inline MatrixColumns BlendedMatrix(const Matrix4x4f* matrices, const BoneInfluence2* influence)
{
    MatrixColumns m = WeightedMatrix(matrices[influence->boneIndex[0]], influence->weight[0]);
    AddWeightedMatrix(m, matrices[influence->boneIndex[1]], influence->weight[1]);
    return m;
}

inline MatrixColumns BlendedMatrix(const Matrix4x4f* matrices, const BoneInfluence* influence)
{
    Prefetch(reinterpret_cast<const char*>(influence) + 256);
    MatrixColumns m = WeightedMatrix(matrices[influence->boneIndex[0]], influence->weight[0]);
    AddWeightedMatrix(m, matrices[influence->boneIndex[1]], influence->weight[1]);
    AddWeightedMatrix(m, matrices[influence->boneIndex[2]], influence->weight[2]);
    AddWeightedMatrix(m, matrices[influence->boneIndex[3]], influence->weight[3]);
    return m;
}

template<int Layout, class Influence>
void SkinVertices(const Matrix4x4f* matrices, const float* source, const float* sourceEnd, const Influence* influence, float* destination)
{
    for (; source < sourceEnd; source += Layout, destination += Layout, ++influence)
    {
        Prefetch(reinterpret_cast<const char*>(source) + 256);
        const MatrixColumns m = BlendedMatrix(matrices, influence);
        StoreFloat3(destination, MultiplyPoint(m, source));
        if (Layout >= kPositionsNormals)
            StoreFloat3(destination + 3, MultiplyDirection(m, source + 3));
        if (Layout == kPositionsNormalsTangents)
        {
            StoreFloat3(destination + 6, MultiplyDirection(m, source + 6));
            destination[9] = source[9];
        }
    }
}
}

void SkinPositions1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    SkinVertices<kPositions>(skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositionsNormals1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    SkinVertices<kPositionsNormals>(skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositionsNormalsTangents1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination)
{
    SkinVertices<kPositionsNormalsTangents>(skinMatrices, sourceBegin, sourceEnd, boneIndices, destination);
}

void SkinPositions2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    SkinVertices<kPositions>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormals2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    SkinVertices<kPositionsNormals>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormalsTangents2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination)
{
    SkinVertices<kPositionsNormalsTangents>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositions4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    SkinVertices<kPositions>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormals4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    SkinVertices<kPositionsNormals>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}

void SkinPositionsNormalsTangents4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination)
{
    SkinVertices<kPositionsNormalsTangents>(skinMatrices, sourceBegin, sourceEnd, influences, destination);
}
