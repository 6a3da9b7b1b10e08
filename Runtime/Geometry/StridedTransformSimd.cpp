/*
 * Transforms interleaved vertices by one matrix and packs the result tightly. One template,
 * TransformStrided, does the work for all forms, with the channel group and the number of extra
 * words fixed at compile time. The three public templates only choose the group, and
 * StridedTransformTable lists their instances so that a caller can pick one by number at run time.
 * Source, extra words and tangents advance by the same byte stride, while the output pointer
 * advances by what was written.
 */
#include "Runtime/Geometry/StridedTransformSimd.h"

#include <cstring>

#include "Runtime/Math/VectorUnit.h"

namespace
{
// The tests in TransformStrided compare against these values, and their order is that of the
// groups in the table.
enum StridedChannels
{
    kPositionsOnly,
    kWithNormals,
    kWithNormalsAndTangents
};

// Output per vertex is 3 floats, 3 more with normals, K words, and 4 with tangents: the tangent
// form with K = 3 writes 3 + 3 + 3 + 4 = 13 words, or 52 bytes.
template<int Channels, int K>
void TransformStrided(const void* sourceBegin, const void* sourceEnd, const void* extraWords, const Matrix4x4f* matrix,
                      void* destination, int sourceStride, const void* tangents)
{
    const MatrixColumns m = LoadMatrixColumns(*matrix);
    const char* source = static_cast<const char*>(sourceBegin);
    const char* end = static_cast<const char*>(sourceEnd);
    const char* extra = static_cast<const char*>(extraWords);
    const char* tangent = static_cast<const char*>(tangents);
    float* out = static_cast<float*>(destination);
    // The stride must be positive, or source would never reach end.
    for (; source < end; source += sourceStride)
    {
        Prefetch(source + 512);
        const float* vertex = reinterpret_cast<const float*>(source);
        StoreFloat3(out, MultiplyPoint(m, vertex));
        out += 3;
        if (Channels != kPositionsOnly)
        {
            StoreFloat3(out, MultiplyDirection(m, vertex + 3));
            out += 3;
        }
        if (K > 0)
        {
            // Extra words may be colours and not floats, so their bytes are copied without passing
            // through float arithmetic.
            std::memcpy(out, extra, K * 4);
            extra += sourceStride;
            out += K;
        }
        if (Channels == kWithNormalsAndTangents)
        {
            // The tangent pointer is read in this group only, so the other forms accept null. Its
            // w is copied as bytes and takes no part in the transform.
            const float* t = reinterpret_cast<const float*>(tangent);
            StoreFloat3(out, MultiplyDirection(m, t));
            std::memcpy(out + 3, t + 3, 4);
            tangent += sourceStride;
            out += 4;
        }
    }
}
}

template<int K>
void TransformPositionsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                   const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents)
{
    TransformStrided<kPositionsOnly, K>(sourceBegin, sourceEnd, extraWords, matrix, destination, sourceStride, tangents);
}

template<int K>
void TransformPositionsNormalsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                          const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents)
{
    TransformStrided<kWithNormals, K>(sourceBegin, sourceEnd, extraWords, matrix, destination, sourceStride, tangents);
}

template<int K>
void TransformPositionsNormalsTangentsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                                  const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents)
{
    TransformStrided<kWithNormalsAndTangents, K>(sourceBegin, sourceEnd, extraWords, matrix, destination, sourceStride, tangents);
}

#define TARNU_STRIDED_GROUP(name) name<0>, name<1>, name<2>, name<3>, name<4>, name<5>
// The index is group * 6 + K: entry 9 is 1 * 6 + 3, positions and normals with three extra words.
const StridedTransformFunction StridedTransformTable[18] = {
    TARNU_STRIDED_GROUP(TransformPositionsStridedSimd),
    TARNU_STRIDED_GROUP(TransformPositionsNormalsStridedSimd),
    TARNU_STRIDED_GROUP(TransformPositionsNormalsTangentsStridedSimd),
};
#undef TARNU_STRIDED_GROUP

// The header only declares the templates, so other source files link against these instances. A K
// outside 0 to 5 has no instance to link to.
#define TARNU_INSTANTIATE_STRIDED(name, k) \
    template void name<k>(const void*, const void*, const void*, const Matrix4x4f*, void*, int, const void*);
#define TARNU_INSTANTIATE_STRIDED_GROUP(name) \
    TARNU_INSTANTIATE_STRIDED(name, 0) TARNU_INSTANTIATE_STRIDED(name, 1) TARNU_INSTANTIATE_STRIDED(name, 2) \
    TARNU_INSTANTIATE_STRIDED(name, 3) TARNU_INSTANTIATE_STRIDED(name, 4) TARNU_INSTANTIATE_STRIDED(name, 5)
TARNU_INSTANTIATE_STRIDED_GROUP(TransformPositionsStridedSimd)
TARNU_INSTANTIATE_STRIDED_GROUP(TransformPositionsNormalsStridedSimd)
TARNU_INSTANTIATE_STRIDED_GROUP(TransformPositionsNormalsTangentsStridedSimd)
#undef TARNU_INSTANTIATE_STRIDED_GROUP
#undef TARNU_INSTANTIATE_STRIDED
