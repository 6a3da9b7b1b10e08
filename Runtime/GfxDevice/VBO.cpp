/*
 * Works out vertex layouts from channel masks and keeps a CPU copy of selected vertex streams.
 * UpdateVertexData packs those streams into one owned block; mapping and the channel offset and
 * pointer queries then work on that block, so they need an update first. m_Streams keeps the
 * source's layout, while m_BufferedStreams holds the packed one with its own offsets. The list
 * links, chunk sizes and quad conversion do not touch the block.
 */
#include "Runtime/GfxDevice/VBO.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Has to agree with the formats below: three floats are 12 bytes, a colour 4, two floats 8, four
// floats 16. All six channels together take 60.
const int kDefaultChannelSizes[kShaderChannelCount] = {12, 12, 4, 8, 8, 16};
// Format and dimension of each channel in the default layout.
const ChannelInfo kDefaultChannelFormats[kShaderChannelCount] = {
    {0, 0, kChannelFormatFloat, 3}, {0, 0, kChannelFormatFloat, 3}, {0, 0, kChannelFormatColor, 1},
    {0, 0, kChannelFormatFloat, 2}, {0, 0, kChannelFormatFloat, 2}, {0, 0, kChannelFormatFloat, 4}};

uint32_t RoundUp(uint32_t value, uint32_t multiple)
{
    // Relies on integer division: 20 with multiple 16 gives 35 / 16 * 16 = 32, while 32 stays 32
    // and 0 stays 0.
    return (value + multiple - 1) / multiple * multiple;
}
} // namespace

int VertexChannelFormatSize(int format)
{
    static const int kSizes[] = {4, 2, 4, 1};
    return format >= 0 && format < 4 ? kSizes[format] : 0;
}

int DefaultVertexChannelSize(int channel)
{
    return channel >= 0 && channel < kShaderChannelCount ? kDefaultChannelSizes[channel] : 0;
}

int DefaultVertexStride(uint32_t channelMask)
{
    int stride = 0;
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
        if (channelMask & (1u << channel))
            stride += kDefaultChannelSizes[channel];
    return stride;
}

// Packs the channels in index order without gaps and returns the stride. Mask 13 (channels 0, 2
// and 3) gives offsets 0, 12 and 16 and stride 24. The highest possible offset is 44, so it fits
// the uint8_t.
int AssignDefaultChannelLayout(uint32_t channelMask, ChannelInfoArray& channels)
{
    int offset = 0;
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        // Absent channels are reset too, so nothing of an earlier layout survives.
        channels[channel] = ChannelInfo();
        if (!(channelMask & (1u << channel)))
            continue;
        channels[channel] = kDefaultChannelFormats[channel];
        channels[channel].offset = uint8_t(offset);
        offset += kDefaultChannelSizes[channel];
    }
    return offset;
}

void ListElement::InsertAfter(ListElement& position)
{
    // Unlinking first lets an element move straight from one list to another.
    RemoveFromList();
    m_Prev = &position;
    m_Next = position.m_Next;
    // Has to come before the next line, which overwrites position.m_Next.
    position.m_Next->m_Prev = this;
    position.m_Next = this;
}

void ListElement::RemoveFromList()
{
    // Neighbours are followed without a null check, so an element outside a list has to point to
    // itself. The last line restores that state, which makes a second removal harmless.
    m_Prev->m_Next = m_Next;
    m_Next->m_Prev = m_Prev;
    m_Prev = m_Next = this;
}

VBO::VBO() : m_Streams(), m_StreamModes(), m_IsStreamMapped(), m_MeshFlag(false), m_IndicesDynamic(false)
{
}

BufferedVBO::BufferedVBO()
    : m_Channels(), m_BufferedStreams(), m_VertexData(nullptr), m_VertexDataUsed(0), m_VertexCount(0),
      m_VertexDataAllocated(0)
{
}

BufferedVBO::~BufferedVBO()
{
    LabeledFree(m_VertexData, kMemVertexData);
}

void BufferedVBO::UpdateVertexData(const VertexBufferData& source, uint32_t copyModes)
{
    std::memcpy(m_Channels, source.channels, sizeof(m_Channels));
    uint32_t runningOffset = 0;
    bool copied[kMaxVertexStreams] = {};
    for (int stream = 0; stream < kMaxVertexStreams; ++stream)
    {
        const StreamInfo& sourceStream = source.streams[stream];
        m_Streams[stream] = sourceStream;
        // copyModes has one bit per stream mode, not per stream: a stream of mode 2 is copied when
        // bit value 4 is set.
        bool selected = (copyModes & (1u << m_StreamModes[stream])) != 0;
        if (!selected || sourceStream.channelMask == 0)
        {
            // An update replaces the whole packed layout; a stream left out now does not keep its
            // place from an earlier update.
            m_BufferedStreams[stream] = StreamInfo();
            continue;
        }
        m_BufferedStreams[stream] = sourceStream;
        m_BufferedStreams[stream].offset = runningOffset;
        // Each stream starts on a 16-byte boundary: 3 vertices of stride 20 fill 60 bytes, so the
        // next stream starts at 64.
        runningOffset = RoundUp(runningOffset + uint32_t(source.vertexCount) * sourceStream.stride, 16);
        copied[stream] = true;
    }

    // The block is kept only when the size is exactly equal; a smaller need reallocates as well.
    // Pointers handed out earlier are then invalid.
    if (runningOffset + 16 != m_VertexDataAllocated)
    {
        LabeledFree(m_VertexData, kMemVertexData);
        m_VertexDataAllocated = runningOffset + 16;
        m_VertexData = static_cast<uint8_t*>(
            LabeledAllocAligned(m_VertexDataAllocated, 32, kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
        // A recorded size of 0 makes the next update try the allocation again.
        if (m_VertexData == nullptr)
            m_VertexDataAllocated = 0;
    }
    m_VertexDataUsed = m_VertexData != nullptr ? runningOffset : 0;
    m_VertexCount = m_VertexData != nullptr ? uint32_t(source.vertexCount) : 0;
    // With no source buffer the layout and block are still set up, but their bytes are not
    // written; a caller can fill them through MapVertexStream.
    if (m_VertexData == nullptr || source.buffer == nullptr)
        return;
    for (int stream = 0; stream < kMaxVertexStreams; ++stream)
    {
        if (copied[stream])
            std::memcpy(m_VertexData + m_BufferedStreams[stream].offset, source.buffer + source.streams[stream].offset,
                        size_t(m_VertexCount) * source.streams[stream].stride);
    }
}

bool BufferedVBO::MapVertexStream(VertexStreamData& out, unsigned stream)
{
    if (stream >= kMaxVertexStreams || m_StreamModes[stream] == kStreamModeNoAccess || m_VertexData == nullptr)
        return false;
    const StreamInfo& info = m_BufferedStreams[stream];
    // Points into the owned block, so writes change the copy directly; unmapping only clears the
    // flag.
    out.buffer = m_VertexData + info.offset;
    out.channelMask = info.channelMask;
    out.stride = info.stride;
    out.vertexCount = m_VertexCount;
    m_IsStreamMapped[stream] = true;
    return true;
}

void BufferedVBO::UnmapVertexStream(unsigned stream)
{
    if (stream < kMaxVertexStreams)
        m_IsStreamMapped[stream] = false;
}

void BufferedVBO::GetChannelOffsets(size_t offsets[kShaderChannelCount], uint32_t strides[kShaderChannelCount]) const
{
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        const ChannelInfo& info = m_Channels[channel];
        if (!info.IsValid() || info.stream >= kMaxVertexStreams)
        {
            offsets[channel] = 0;
            strides[channel] = 0;
            continue;
        }
        const StreamInfo& stream = m_BufferedStreams[info.stream];
        offsets[channel] = size_t(stream.offset) + info.offset;
        strides[channel] = stream.stride;
    }
}

void BufferedVBO::GetChannelPointers(const uint8_t* pointers[kShaderChannelCount], uint32_t strides[kShaderChannelCount]) const
{
    size_t offsets[kShaderChannelCount];
    GetChannelOffsets(offsets, strides);
    // The stride marks an absent channel, because offset 0 is also valid for the first channel of
    // the first stream.
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
        pointers[channel] = strides[channel] != 0 && m_VertexData != nullptr ? m_VertexData + offsets[channel] : nullptr;
}

DynamicVBO::DynamicVBO()
    : m_LastChunkShaderChannelMask(0), m_LastChunkStride(0), m_LastChunkVertices(0), m_LastChunkIndices(0),
      m_FurtherWord(0), m_LendedChunk(false)
{
}

uint32_t DynamicVBO::ChunkVertexBytes(uint32_t stride, uint32_t vertexCount)
{
    // A count of 0 is sized as 8 vertices, so a nonzero stride never gives an empty chunk. 50
    // vertices of stride 24 need 1200 bytes and get 2048.
    return RoundUp(stride * (vertexCount != 0 ? vertexCount : 8), 1024);
}

uint32_t DynamicVBO::ChunkIndexBytes(uint32_t indexCount)
{
    // Indices are two bytes each; unlike the vertex size, a count of 0 gives 0.
    return RoundUp(indexCount * 2, 1024);
}

uint16_t* ConvertQuadIndicesToTriangles(uint16_t* destination, size_t destinationBytes, const uint16_t* quads,
                                        uint32_t quadCount)
{
    // A quad becomes six indices, or 12 bytes. A short destination cuts the count to whole quads:
    // 30 bytes hold two.
    uint32_t count = uint32_t(std::min<size_t>(destinationBytes / 12, quadCount));
    // One 64-bit load per quad a, b, c, d (little endian) and two stores: a, b, c, a and c, d.
    const uint8_t* in = reinterpret_cast<const uint8_t*>(quads);
    uint8_t* out = reinterpret_cast<uint8_t*>(destination);
    for (uint32_t quad = 0; quad < count; ++quad, in += 8, out += 12)
    {
        uint64_t abcd;
        // The output grows faster than the input is read, so the two buffers must not overlap: the
        // first quad's 12 bytes would run into the second quad's input.
        std::memcpy(&abcd, in, 8);
        // Quad 0, 1, 2, 3 becomes 0, 1, 2, 0, 2, 3: the mask keeps a, b and c, and the shift moves
        // a into the freed top 16 bits.
        uint64_t abca = (abcd & 0x0000FFFFFFFFFFFFull) | (abcd << 48);
        uint32_t cd = uint32_t(abcd >> 32);
        std::memcpy(out, &abca, 8);
        std::memcpy(out + 8, &cd, 4);
    }
    // One past the last index written, which also tells the caller how many quads fitted.
    return destination + size_t(count) * 6;
}
