/*
 * Streams per-frame geometry to GL ES 2.0. GetChunk lends memory to fill, ReleaseChunk takes the
 * counts really used, and DrawChunk draws the result, in that order. The data lives either in
 * client memory or in a DynamicBufferRing, whose Write hands out a staging block or a mapped
 * buffer and whose Commit completes the transfer to GL. ReleaseChunk also turns the channel mask
 * into attribute addresses, and a mask of zero tells DrawChunk that there is nothing to draw.
 */
#include "Runtime/GfxDevice/opengles20/DynamicVBOGLES20.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// RoundUp(13, 8) is 20 / 8 * 8 = 16, while 16 stays 16.
uint32_t RoundUp(uint32_t value, uint32_t multiple) { return (value + multiple - 1) / multiple * multiple; }
} // namespace

// Drops any record under the same buffer name first, so a buffer that is respecified at a larger
// size is counted once.
void RegisterBufferMemory(GLuint buffer, uint32_t size, const void* owner)
{
    UnregisterGfxMemory(GfxBufferMemoryKey(buffer), __FILE__, __LINE__);
    RegisterGfxMemory(GfxBufferMemoryKey(buffer), size, uint32_t(reinterpret_cast<uintptr_t>(owner)));
}

DynamicBufferRing::DynamicBufferRing(GLenum target, uint32_t bufferSize, int bufferCount, bool mapped)
    : m_Target(target), m_Mapped(mapped), m_Next(0), m_Last(-1), m_Requested(0)
{
    bufferSize = RoundUp(bufferSize, 8);
    // Staging is left out only when the data goes straight into mapped memory; an unmapped ring
    // needs it even where mapping is supported.
    if (!(gGraphicsCaps.hasMapBuffer && mapped))
        m_Staging.assign(bufferSize, 0);
    m_Buffers.assign(bufferCount, 0);
    m_Sizes.assign(bufferCount, bufferSize);
    CreateBuffers();
}

DynamicBufferRing::~DynamicBufferRing() { DeleteBuffers(); }

// Overwrites the names it holds without deleting them, so they must already be deleted or lost
// with their context.
void DynamicBufferRing::CreateBuffers()
{
    gGLES2.GenBuffers(GLsizei(m_Buffers.size()), m_Buffers.data());
    // A mapped ring gets its storage anew in each Write, so names are enough here.
    if (m_Mapped)
        return;
    for (size_t i = 0; i < m_Buffers.size(); ++i)
    {
        gGLES2.BindBuffer(m_Target, m_Buffers[i]);
        // Reads m_Sizes[i] bytes from staging, which must therefore be at least as large as the
        // slot; Write grows staging before Commit raises a slot's size.
        gGLES2.BufferData(m_Target, m_Sizes[i], m_Staging.data(), GL_STREAM_DRAW);
        RegisterBufferMemory(m_Buffers[i], m_Sizes[i], this);
    }
    gGLES2.BindBuffer(m_Target, 0);
}

void DynamicBufferRing::DeleteBuffers()
{
    for (GLuint& buffer : m_Buffers)
    {
        if (buffer == 0)
            continue;
        UnregisterGfxMemory(GfxBufferMemoryKey(buffer), __FILE__, __LINE__);
        gGLES2.DeleteBuffers(1, &buffer);
        // A zeroed name makes a repeated call skip this slot.
        buffer = 0;
    }
}

void* DynamicBufferRing::Write(uint32_t bytes)
{
    m_Requested = bytes;
    const bool hasStaging = !(gGraphicsCaps.hasMapBuffer && m_Mapped);
    if (hasStaging && m_Staging.size() < bytes)
        m_Staging.resize(RoundUp(bytes, 8));
    // An unmapped ring makes no GL call until Commit picks the slot.
    if (!m_Mapped)
        return m_Staging.data();
    gGLES2.BindBuffer(m_Target, m_Buffers[0]);
    if (gGraphicsCaps.hasMapBuffer && gGLES2.MapBufferOES != nullptr)
    {
        // Null data gives the buffer new storage, so the driver need not wait for draws that still
        // read the old contents before mapping.
        gGLES2.BufferData(m_Target, bytes, nullptr, GL_STREAM_DRAW);
        return gGLES2.MapBufferOES(m_Target, GL_WRITE_ONLY_OES);
    }
    gGLES2.BufferData(m_Target, 0, nullptr, GL_STREAM_DRAW);
    return m_Staging.data();
}

void DynamicBufferRing::Commit(uint32_t bytes)
{
    // Zero stands for the full amount reserved by Write.
    if (bytes == 0)
        bytes = m_Requested;
    if (m_Mapped)
    {
        // Other code may have changed the binding since Write, and unmapping acts on whatever
        // buffer is bound.
        gGLES2.BindBuffer(m_Target, m_Buffers[0]);
        if (gGraphicsCaps.hasMapBuffer && gGLES2.UnmapBufferOES != nullptr)
            gGLES2.UnmapBufferOES(m_Target);
        else
            gGLES2.BufferData(m_Target, bytes, m_Staging.data(), GL_STREAM_DRAW);
        gGLES2.BindBuffer(m_Target, 0);
        m_Next = m_Last = 0;
    }
    else
    {
        // Slots are used in turn, so with 32 buffers one is rewritten only after 31 other commits,
        // which gives the GPU time to finish reading it. m_Last keeps the slot just written, since
        // m_Next has already moved on.
        const int slot = m_Next;
        m_Next = (m_Next + 1) % int(m_Buffers.size());
        m_Last = slot;
        gGLES2.BindBuffer(m_Target, m_Buffers[slot]);
        // A slot grows on demand and never shrinks: 10000 bytes into an 8096-byte slot respecify
        // it at 10000, and a later 5000 only replace its start.
        if (m_Sizes[slot] < bytes)
        {
            gGLES2.BufferData(m_Target, bytes, m_Staging.data(), GL_STREAM_DRAW);
            m_Sizes[slot] = bytes;
            RegisterBufferMemory(m_Buffers[slot], bytes, this);
        }
        else
            gGLES2.BufferSubData(m_Target, 0, bytes, m_Staging.data());
        gGLES2.BindBuffer(m_Target, 0);
    }
    m_Requested = 0;
}

// Lets a small slot take up to twice its size, since Commit enlarges it. With next sizes of 8096
// and 32768, a request of 16192 bytes goes to the small ring and 16200 to the large one. Once the
// small slot reaches a quarter of the large one, the large ring is chosen whatever the request.
DynamicBufferRing* ChooseDynamicBufferRing(DynamicBufferRing* small, DynamicBufferRing* large, uint32_t bytes)
{
    if (large == nullptr)
        return small;
    const uint32_t twiceSmall = 2 * small->NextBufferSize();
    if (twiceSmall < bytes || twiceSmall >= large->NextBufferSize() / 2)
        return large;
    return small;
}

DynamicGLES2VBO::DynamicGLES2VBO()
    : m_ChannelOffsets(),
      m_Mode(kDrawIndexedTriangles),
      m_VertexRings{nullptr, nullptr},
      m_IndexRings{nullptr, nullptr},
      m_ChunkVertexRing(nullptr),
      m_ChunkIndexRing(nullptr),
      m_QuadIndexBuffer(0),
      m_ClientMemory(gGraphicsCaps.clientMemoryForSmallDynamicData)
{
    // These are starting sizes; the client blocks grow when a chunk needs more.
    if (m_ClientMemory)
    {
        m_ClientVertices.resize(8096);
        m_ClientIndices.resize(4096);
    }
    // With a single mapped buffer the second ring of each pair stays null, which makes
    // ChooseDynamicBufferRing settle on the first.
    if (gGraphicsCaps.mapSingleDynamicBuffer)
    {
        m_VertexRings[0] = new DynamicBufferRing(GL_ARRAY_BUFFER, 32768, 1, true);
        m_IndexRings[0] = new DynamicBufferRing(GL_ELEMENT_ARRAY_BUFFER, 8096, 1, true);
    }
    else
    {
        m_VertexRings[0] = new DynamicBufferRing(GL_ARRAY_BUFFER, 8096, 32, false);
        m_IndexRings[0] = new DynamicBufferRing(GL_ELEMENT_ARRAY_BUFFER, 4096, 16, false);
        m_VertexRings[1] = new DynamicBufferRing(GL_ARRAY_BUFFER, 32768, 32, false);
        m_IndexRings[1] = new DynamicBufferRing(GL_ELEMENT_ARRAY_BUFFER, 16384, 32, false);
    }
}

DynamicGLES2VBO::~DynamicGLES2VBO()
{
    for (int i = 0; i < 2; ++i)
    {
        delete m_VertexRings[i];
        delete m_IndexRings[i];
    }
    if (m_QuadIndexBuffer != 0)
    {
        UnregisterGfxMemory(GfxBufferMemoryKey(m_QuadIndexBuffer), __FILE__, __LINE__);
        gGLES2.DeleteBuffers(1, &m_QuadIndexBuffer);
    }
}

void* DynamicGLES2VBO::ClientVertexBlock(uint32_t bytes)
{
    if (!m_ClientMemory)
        return nullptr;
    // Growing may move the block, so pointers from an earlier chunk no longer hold; ReleaseChunk
    // takes the address afresh.
    if (m_ClientVertices.size() < bytes)
        m_ClientVertices.resize(bytes);
    return m_ClientVertices.data();
}

void* DynamicGLES2VBO::ClientIndexBlock(uint32_t bytes)
{
    if (!m_ClientMemory)
        return nullptr;
    if (m_ClientIndices.size() < bytes)
        m_ClientIndices.resize(bytes);
    return m_ClientIndices.data();
}

DynamicBufferRing* DynamicGLES2VBO::ChooseRing(GLenum target, uint32_t bytes)
{
    DynamicBufferRing* const* rings = target == GL_ARRAY_BUFFER ? m_VertexRings : m_IndexRings;
    return ChooseDynamicBufferRing(rings[0], rings[1], bytes);
}

// Reserves room for the largest counts the caller may write. outIndices is left untouched for
// unindexed modes or when maxIndices is zero, so callers must not read it then.
bool DynamicGLES2VBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                               void** outVertices, void** outIndices)
{
    // The shared quad index list covers kMaxQuads quads and no more.
    ERROR_RETURN_IF(mode == kDrawQuads && maxVertices / 4 > kMaxQuads, "Too many quads for one dynamic chunk", false);
    m_LendedChunk = true;
    m_Mode = mode;
    m_LastChunkShaderChannelMask = channelMask;
    m_LastChunkStride = DefaultVertexStride(channelMask);
    // Forgets the previous chunk's rings; otherwise a quad chunk following an indexed one would
    // commit the old index ring again.
    m_ChunkVertexRing = nullptr;
    m_ChunkIndexRing = nullptr;

    const uint32_t vertexBytes = ChunkVertexBytes(m_LastChunkStride, maxVertices);
    if (m_ClientMemory)
        *outVertices = ClientVertexBlock(vertexBytes);
    else
    {
        m_ChunkVertexRing = ChooseRing(GL_ARRAY_BUFFER, vertexBytes);
        *outVertices = m_ChunkVertexRing->Write(vertexBytes);
    }
    if (*outVertices == nullptr)
    {
        m_LendedChunk = false;
        return false;
    }
    if (maxIndices != 0 && (mode == kDrawIndexedTriangles || mode == kDrawIndexedTriangleStrip))
    {
        const uint32_t indexBytes = ChunkIndexBytes(maxIndices);
        if (m_ClientMemory)
            *outIndices = ClientIndexBlock(indexBytes);
        else
        {
            m_ChunkIndexRing = ChooseRing(GL_ELEMENT_ARRAY_BUFFER, indexBytes);
            *outIndices = m_ChunkIndexRing->Write(indexBytes);
        }
        if (*outIndices == nullptr)
        {
            m_LendedChunk = false;
            return false;
        }
    }
    return true;
}

// Commits only the part really used, which may be smaller than what GetChunk reserved, and works
// out where each channel starts.
void DynamicGLES2VBO::ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices)
{
    m_LendedChunk = false;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    if (m_ChunkVertexRing != nullptr)
        m_ChunkVertexRing->Commit(actualVertices * m_LastChunkStride);
    if (m_ChunkIndexRing != nullptr)
        m_ChunkIndexRing->Commit(actualIndices * 2);

    // Strips and quads need vertices alone; the indexed modes need indices as well.
    const bool drawable = actualVertices != 0 &&
                          (m_Mode == kDrawTriangleStrip || m_Mode == kDrawQuads || actualIndices != 0);
    if (!drawable)
    {
        m_LastChunkShaderChannelMask = 0;
        return;
    }
    // With a ring the base is null, so the sums below are byte offsets into the bound buffer; with
    // client memory they are real addresses.
    const uint8_t* address = m_ClientMemory ? m_ClientVertices.data() : nullptr;
    uintptr_t offset = 0;
    // Channels are interleaved in ascending order without gaps, and the caller must have written
    // them so. If the first two present channels take 12 and 4 bytes, the third starts at 16.
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        m_ChannelOffsets[channel] = nullptr;
        if (m_LastChunkShaderChannelMask & (1u << channel))
        {
            m_ChannelOffsets[channel] = address + offset;
            offset += DefaultVertexChannelSize(channel);
        }
    }
}

// Built at the first quad draw and then shared by all later quad chunks, as the index pattern does
// not depend on the vertex data.
GLuint DynamicGLES2VBO::QuadIndexBuffer()
{
    if (m_QuadIndexBuffer != 0)
        return m_QuadIndexBuffer;
    std::vector<uint16_t> indices(kMaxQuads * 6);
    FillQuadIndexList(indices.data(), kMaxQuads);
    const uint32_t bytes = uint32_t(indices.size() * 2);
    gGLES2.GenBuffers(1, &m_QuadIndexBuffer);
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer);
    gGLES2.BufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, indices.data(), GL_STATIC_DRAW);
    RegisterBufferMemory(m_QuadIndexBuffer, bytes, this);
    return m_QuadIndexBuffer;
}

void DynamicGLES2VBO::DrawChunk(const VertexChannelBindings& bindings)
{
    if (m_LastChunkShaderChannelMask == 0)
        return;
    const GLuint vertexBuffer = m_ClientMemory || m_ChunkVertexRing == nullptr ? 0 : m_ChunkVertexRing->LastBuffer();
    GLuint elementBuffer = 0;
    const void* indices = nullptr;
    if (m_Mode == kDrawQuads)
        elementBuffer = QuadIndexBuffer();
    else
    {
        elementBuffer = m_ChunkIndexRing != nullptr ? m_ChunkIndexRing->LastBuffer() : 0;
        indices = m_ClientMemory ? m_ClientIndices.data() : nullptr;
    }
    // The array buffer must be bound before the attributes are set up, because GL records that
    // binding with each attribute pointer. Zero makes GL read the pointers as client addresses.
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GfxDevice& device = CurrentGfxDevice();
    device.SetVertexColorPresent((m_LastChunkShaderChannelMask & (1u << kShaderChannelColor)) != 0);
    if (!device.PrepareForDraw(0))
        return;

    ChannelSources sources;
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        sources.pointers[channel] = m_ChannelOffsets[channel];
        sources.strides[channel] = GLsizei(m_LastChunkStride);
        sources.components[channel] = kChunkComponents[channel];
        sources.types[channel] = kChunkTypes[channel];
    }
    // The last argument holds the channels the bindings want but the chunk lacks: wanted 1011 with
    // present 0011 leaves 1000.
    SetupVertexAttributesGLES20(bindings, sources, bindings.GetSourceMask() & ~m_LastChunkShaderChannelMask);

    const uint64_t start = GetMachAbsoluteTime();
    int primitives = 0;
    switch (m_Mode)
    {
    case kDrawIndexedTriangles:
        gGLES2.DrawElements(GL_TRIANGLES, m_LastChunkIndices, GL_UNSIGNED_SHORT, indices);
        primitives = m_LastChunkIndices / 3;
        break;
    case kDrawTriangleStrip:
        gGLES2.DrawArrays(GL_TRIANGLE_STRIP, 0, m_LastChunkVertices);
        primitives = int(m_LastChunkVertices) - 2;
        break;
    case kDrawQuads:
        // Each quad has 4 vertices and becomes two triangles: 8 vertices give 8 / 2 * 3 = 12
        // indices and 4 triangles.
        gGLES2.DrawElements(GL_TRIANGLES, m_LastChunkVertices / 2 * 3, GL_UNSIGNED_SHORT, nullptr);
        primitives = m_LastChunkVertices / 2;
        break;
    case kDrawIndexedTriangleStrip:
        gGLES2.DrawElements(GL_TRIANGLE_STRIP, m_LastChunkIndices, GL_UNSIGNED_SHORT, indices);
        primitives = int(m_LastChunkIndices) - 2;
        break;
    }
    GfxDeviceStats::FrameCounters& counters = device.GetFrameStats().Counters();
    counters.drawTicks += GetMachAbsoluteTime() - start;
    counters.drawCalls++;
    // A strip of one vertex yields -1 primitives, which must not lower the totals.
    counters.primitives += primitives > 0 ? primitives : 0;
    counters.primitivesSecondCounter += primitives > 0 ? primitives : 0;
    counters.vertices += int32_t(m_LastChunkVertices);
}

// For use after the GL context is lost: the old names mean nothing in the new one, so they are
// dropped rather than deleted. The quad list is rebuilt at its next use.
void DynamicGLES2VBO::Recreate()
{
    m_QuadIndexBuffer = 0;
    for (int i = 0; i < 2; ++i)
    {
        if (m_VertexRings[i] != nullptr)
            m_VertexRings[i]->CreateBuffers();
        if (m_IndexRings[i] != nullptr)
            m_IndexRings[i]->CreateBuffers();
    }
}
