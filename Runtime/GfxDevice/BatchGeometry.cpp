/*
 * Builds the index and vertex data of a draw batch from the data of single objects. Strips are
 * linked by repeated indices, which yield degenerate triangles, and padded to an even length so
 * that the next object keeps its winding. Rebasing shifts indices from an object's old vertex
 * range to its new one, while the vertex copy gathers pointers to the requested channels and
 * leaves the transform to TransformVertices.
 */
#include "Runtime/GfxDevice/BatchGeometry.h"

#include <cstring>

#include "Runtime/Geometry/TransformVertices.h"
#include "Runtime/GfxDevice/VBO.h"

void AppendBatchIndices(uint16_t* destination, uint32_t& cursor, const uint16_t* source, uint32_t count, int topology)
{
    if (count == 0)
        return;
    const bool strip = topology == kPrimitiveTriangleStrip;
    if (strip && cursor > 0)
    {
        // Strips 0, 1, 2 and 5, 6, 7 become 0, 1, 2, 2, 2, 5, 5, 6, 7, 7: the padded first strip
        // ends at cursor 4, the two joining indices bring it to 6, and the second strip starts at
        // an even position.
        destination[cursor] = destination[cursor - 1];
        destination[cursor + 1] = source[0];
        cursor += 2;
    }
    std::memcpy(destination + cursor, source, count * sizeof(uint16_t));
    cursor += count;
    if (strip && (count & 1))
    {
        destination[cursor] = destination[cursor - 1];
        ++cursor;
    }
}

uint32_t CopyRebasedIndices(uint16_t* destination, const uint16_t* source, uint32_t first, uint32_t count,
                            uint32_t sourceFirstVertex, uint32_t destinationFirstVertex, bool strip)
{
    if (count == 0)
        return 0;
    const uint16_t* from = source + first;
    // The difference may wrap, and the 16-bit sums wrap back: moving from vertex 100 to 10 gives
    // delta 65446, and index 105 becomes 65551 - 65536 = 15.
    const uint16_t delta = uint16_t(destinationFirstVertex - sourceFirstVertex);
    uint16_t* to = destination;
    if (destinationFirstVertex != 0 && strip)
    {
        // destination[-1] must already hold the last index of the preceding strip, so the objects
        // have to be written in buffer order.
        to[0] = destination[-1];
        to[1] = uint16_t(from[0] + delta);
        to += 2;
    }
    // Two indices per 32-bit word. Moving up, no half overflows; moving down, every index lies at
    // or above the object's first vertex, so neither half borrows from the other.
    const bool up = destinationFirstVertex >= sourceFirstVertex;
    const uint32_t pairDelta = (up ? destinationFirstVertex - sourceFirstVertex : sourceFirstVertex - destinationFirstVertex) * 0x10001u;
    const uint32_t pairs = count / 2;
    for (uint32_t i = 0; i < pairs; ++i)
    {
        uint32_t word;
        // source + first may lie on a 2-byte boundary, so the word goes through memcpy instead of
        // a 32-bit pointer.
        std::memcpy(&word, from + 2 * i, sizeof(word));
        word = up ? word + pairDelta : word - pairDelta;
        std::memcpy(to + 2 * i, &word, sizeof(word));
    }
    to += 2 * pairs;
    if (count & 1)
    {
        *to = uint16_t(from[count - 1] + delta);
        ++to;
        if (strip)
        {
            *to = to[-1];
            ++to;
        }
    }
    // The count includes joining and padding: a strip of 3 indices that is not first returns 2 + 3
    // + 1 = 6.
    return uint32_t(to - destination);
}

uint32_t CopyBatchVertices(uint8_t* destination, const Matrix4x4f& world, const VertexBufferData& data, uint32_t firstVertex,
                           uint32_t vertexCount, uint32_t channelMask)
{
    if (data.buffer == nullptr)
        return 0;
    TransformVerticesInput input = {};
    bool complete = true;
    bool otherStream = false;
    // Points one input channel at the first vertex to copy. A channel outside the mask stays null;
    // a requested one that is not valid clears complete, which also makes the later calls skip
    // their work.
    auto channel = [&](int index, auto& target) {
        if ((channelMask & (1u << index)) == 0)
            return;
        const ChannelInfo& info = data.channels[index];
        complete = complete && info.IsValid();
        if (!complete)
            return;
        otherStream = otherStream || info.stream != 0;
        const StreamInfo& stream = data.streams[info.stream];
        target = {reinterpret_cast<decltype(target.pointer)>(data.buffer + stream.offset + info.offset +
                                                             size_t(firstVertex) * stream.stride),
                  int(stream.stride)};
    };
    channel(kShaderChannelVertex, input.position);
    channel(kShaderChannelNormal, input.normal);
    channel(kShaderChannelColor, input.color);
    channel(kShaderChannelTexCoord0, input.texCoord0);
    channel(kShaderChannelTexCoord1, input.texCoord1);
    channel(kShaderChannelTangent, input.tangent);
    if (!complete || input.position.IsNull())
        return 0;
    TransformVertices(input, destination, world, vertexCount, otherStream);
    return vertexCount;
}
