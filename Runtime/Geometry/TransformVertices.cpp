/*
 * Packs the channels of a mesh's vertices, transformed by one matrix, into a single output stream.
 * TransformVertices asks KernelExtraWords whether the input layout suits the strided kernels; if
 * so it runs one from StridedTransformTable, otherwise TransformGeneric walks each channel by
 * itself. The kernels do not scale directions, so the fast path corrects normals and tangents in a
 * second pass, while the generic path scales them as it goes. Both paths produce the same channel
 * order and return the end of the output.
 */
#include "Runtime/Geometry/TransformVertices.h"

#include <cmath>
#include <cstring>

#include "Runtime/Geometry/StridedTransformSimd.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
const uint8_t* Address(const void* pointer) { return static_cast<const uint8_t*>(pointer); }

// With a uniform scale of 2 the first column has length 2 and the factor is 0.5, so a normal (0,
// 0, 1) becomes (0, 0, 2) and then (0, 0, 1) again. A column of nearly zero length gives 1, which
// avoids dividing by zero.
float DirectionScale(const Matrix4x4f& m)
{
    const float length = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    return length > 1e-6f ? 1.0f / length : 1.0f;
}

// in and out must be different arrays, because in is read again after out[0] is written.
void TransformDirection(const Matrix4x4f& m, float scale, const float* in, float* out)
{
    for (int row = 0; row < 3; ++row)
        out[row] = (m.Get(row, 0) * in[0] + m.Get(row, 1) * in[1] + m.Get(row, 2) * in[2]) * scale;
}

uint8_t* TransformGeneric(const TransformVerticesInput& input, uint8_t* output, const Matrix4x4f& m,
                          uint32_t count, float scale)
{
    // The iterators are advanced on a copy, as the caller's input is const. Absent channels are
    // never advanced, so they stay null and the tests below hold for every vertex.
    TransformVerticesInput in = input;
    for (uint32_t i = 0; i < count; ++i)
    {
        const Vector3f& p = *in.position;
        float position[3];
        for (int row = 0; row < 3; ++row)
            position[row] = m.Get(row, 0) * p.x + m.Get(row, 1) * p.y + m.Get(row, 2) * p.z + m.Get(row, 3);
        std::memcpy(output, position, 12);
        output += 12;
        ++in.position;
        if (!in.normal.IsNull())
        {
            TransformDirection(m, scale, in.normal->GetPtr(), reinterpret_cast<float*>(output));
            output += 12;
            ++in.normal;
        }
        if (!in.color.IsNull())
        {
            std::memcpy(output, in.color.pointer, 4);
            output += 4;
            ++in.color;
        }
        if (!in.texCoord0.IsNull())
        {
            std::memcpy(output, in.texCoord0.pointer, 8);
            output += 8;
            ++in.texCoord0;
        }
        if (!in.texCoord1.IsNull())
        {
            std::memcpy(output, in.texCoord1.pointer, 8);
            output += 8;
            ++in.texCoord1;
        }
        // Tangents come last, after the UV sets, to match the kernels' output order.
        if (!in.tangent.IsNull())
        {
            float tangent[4];
            TransformDirection(m, scale, &in.tangent->x, tangent);
            tangent[3] = in.tangent->w;
            std::memcpy(output, tangent, 16);
            output += 16;
            ++in.tangent;
        }
    }
    return output;
}

// The kernels read the normal right after the position and the extra words (colour, UV sets, in
// that order) back to back from the first of them, all with the position's stride. Returns the
// number of extra words, or -1 when the layout does not fit.
int KernelExtraWords(const TransformVerticesInput& in, const void*& extra)
{
    const int stride = in.position.stride;
    if (!in.normal.IsNull() && (in.normal.stride != stride || Address(in.normal.pointer) != Address(in.position.pointer) + 12))
        return -1;
    // The table has no group with tangents but no normals, so that mix goes to the generic path.
    // Tangents may start at any address, but must share the stride.
    if (!in.tangent.IsNull() && (in.normal.IsNull() || in.tangent.stride != stride))
        return -1;
    const void* pointers[3] = { in.color.pointer, in.texCoord0.pointer, in.texCoord1.pointer };
    const int strides[3] = { in.color.stride, in.texCoord0.stride, in.texCoord1.stride };
    const int words[3] = { 1, 2, 2 };
    extra = nullptr;
    const uint8_t* next = nullptr;
    int total = 0;
    for (int k = 0; k < 3; ++k)
    {
        if (pointers[k] == nullptr)
            continue;
        // With colour at byte 24 and the first UV set at 28, next is 24 + 4 = 28 and the run goes
        // on, for a total of 3 words. A UV set at 32 would leave a gap and give -1.
        if (strides[k] != stride || (next != nullptr && Address(pointers[k]) != next))
            return -1;
        if (extra == nullptr)
            extra = pointers[k];
        next = Address(pointers[k]) + 4 * words[k];
        total += words[k];
    }
    return total;
}
} // namespace

uint8_t* TransformVertices(const TransformVerticesInput& input, uint8_t* output, const Matrix4x4f& matrix,
                           uint32_t vertexCount, bool forceGeneric)
{
    const float scale = DirectionScale(matrix);
    const void* extra = nullptr;
    // Zero vertices also take the generic path, which then returns output unchanged.
    const int extraWords = forceGeneric || vertexCount == 0 ? -1 : KernelExtraWords(input, extra);
    if (extraWords < 0)
        return TransformGeneric(input, output, matrix, vertexCount, scale);

    // Group 2 implies normals too, since KernelExtraWords has turned down tangents without them.
    const int group = input.tangent.IsNull() ? (input.normal.IsNull() ? 0 : 1) : 2;
    const int stride = input.position.stride;
    const uint8_t* begin = Address(input.position.pointer);
    StridedTransformTable[group * 6 + extraWords](begin, begin + size_t(vertexCount) * stride, extra, &matrix, output,
                                                  stride, input.tangent.pointer);
    // Must equal what the kernel wrote per vertex: normals, 3 extra words and tangents give 12 +
    // 12 + 12 + 16 = 52.
    const int vertexBytes = 12 + (group >= 1 ? 12 : 0) + 4 * extraWords + (group == 2 ? 16 : 0);
    // This pass reads the output back, so output must be readable memory. A factor of exactly 1
    // would change nothing and is skipped.
    if (scale != 1.0f && group >= 1)
    {
        for (uint32_t i = 0; i < vertexCount; ++i)
        {
            float* normal = reinterpret_cast<float*>(output + size_t(i) * vertexBytes + 12);
            for (int k = 0; k < 3; ++k)
                normal[k] *= scale;
            if (group == 2)
            {
                // Tangents follow the extra words: with 3 of them the offset is 24 + 12 = 36. Only
                // x, y and z are scaled, so w keeps its value.
                float* tangent = reinterpret_cast<float*>(output + size_t(i) * vertexBytes + 24 + 4 * extraWords);
                for (int k = 0; k < 3; ++k)
                    tangent[k] *= scale;
            }
        }
    }
    // Widened before multiplying: 100 million vertices of 52 bytes exceed 32 bits.
    return output + size_t(vertexCount) * vertexBytes;
}
