/*
 * Draws meshes and short-lived geometry chunks through the fixed-function client arrays. GLESVBO
 * keeps mesh vertices in a buffer object or in client memory and caches vertex array objects,
 * while DynamicGLESVBO lends out a reusable memory block that is filled, released and then drawn.
 * Both describe their channels as ChannelSources and pass them to SetupClientArraysGLES11, which
 * enables and disables arrays against a file-wide mask of what is on. That mask describes the
 * bound vertex array object, so code that switches objects must save and restore it.
 */
#include "Runtime/GfxDevice/opengles11/VBOGLES11.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"
#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Client arrays enabled, in target-mask bits (1 position, 2 colour, 3 normal, 5-12 the units'
// texture coordinates).
uint32_t gEnabledArrays = 0;

const uint32_t kInitialVertexBlock = 32768;
const uint32_t kInitialIndexBlock = 8096;
// Counts quads, despite the name. At 4 vertices each they use 65520 vertices, which 16-bit indices
// can still reach.
const uint32_t kQuadIndexCount = 16380;
const GLenum kTopologyPrimitives[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_LINES, GL_LINE_STRIP, GL_POINTS};
// The target each component feeds by default (a missing component drops it); none for tangents.
const int kDefaultTargetOfComponent[kShaderChannelCount] = {1, 3, 2, 5, 6, -1};

// Gives null on failure; blocks are released with free(). An alignment of 4 is raised to 8 where
// pointers have 8 bytes.
void* AllocateAligned(size_t alignment, size_t bytes)
{
    void* block = nullptr;
    // posix_memalign takes no alignment below that of a pointer.
    return posix_memalign(&block, std::max(alignment, sizeof(void*)), bytes) == 0 ? block : nullptr;
}

// Sends a call just when the state changes. It leaves gEnabledArrays alone, since
// SetupClientArraysGLES11 stores the new mask after all arrays are done.
void SetClientState(GLenum array, uint32_t bit, bool enabled)
{
    if (enabled && !(gEnabledArrays & bit))
        gGLES1.EnableClientState(array);
    else if (!enabled && (gEnabledArrays & bit))
        gGLES1.DisableClientState(array);
}

// Leaves the given unit as the active client unit; callers go back to unit 0 when they finish.
void PointTexCoords(int unit, GLint components, GLenum type, GLsizei stride, const void* pointer)
{
    gGLES1.ClientActiveTexture(GL_TEXTURE0 + unit);
    gGLES1.EnableClientState(GL_TEXTURE_COORD_ARRAY);
    gGLES1.TexCoordPointer(components, type, stride, pointer);
}

void CountDraw(GfxPrimitiveType topology, uint32_t indexCount, uint32_t vertexCount, uint64_t start)
{
    GfxDeviceStats& stats = CurrentGfxDevice().GetFrameStats();
    // Quads reach GL as triangles and their index count is already that of the triangles, so they
    // are counted as such.
    stats.AddDrawCall(topology == kPrimitiveQuads ? kPrimitiveTriangles : topology, int(indexCount), int(vertexCount));
    stats.Counters().drawTicks += GetMachAbsoluteTime() - start;
}
} // namespace

void ResetClientArrays()
{
    // Enables belong to the bound vertex array object, so the default one has to be bound before
    // they are cleared. Each array is disabled whatever the mask says, which makes mask and
    // context agree again.
    if (gGraphicsCaps.es11HasVertexArrayObject)
        gGLES2.BindVertexArrayOES(0);
    gGLES1.DisableClientState(GL_VERTEX_ARRAY);
    gGLES1.DisableClientState(GL_COLOR_ARRAY);
    gGLES1.DisableClientState(GL_NORMAL_ARRAY);
    for (int unit = 0; unit < gGraphicsCaps.maxTexUnits; ++unit)
    {
        gGLES1.ClientActiveTexture(GL_TEXTURE0 + unit);
        gGLES1.DisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    gGLES1.ClientActiveTexture(GL_TEXTURE0);
    gEnabledArrays = 0;
}

void SetupClientArraysGLES11(const VertexChannelBindings& bindings, const ChannelSources& sources,
                             uint32_t missingComponents)
{
    uint32_t mask = bindings.GetTargetMask();
    // A component the mesh lacks takes its default target out of the mask, so that array is
    // switched off instead of reading an absent channel.
    for (int component = 0; component < kShaderChannelCount; ++component)
        if ((missingComponents & (1u << component)) && kDefaultTargetOfComponent[component] >= 0)
            mask &= ~(1u << kDefaultTargetOfComponent[component]);
    // Texture coordinate targets start at 5: four units end at target 8, eight or more at 12, and
    // two or fewer at 6.
    const int lastTarget = gGraphicsCaps.maxTexUnits > 2 ? 4 + std::min(gGraphicsCaps.maxTexUnits, 8) : 6;
    auto source = [&](int target) {
        const int component = bindings.GetSourceForTarget(target);
        return (mask & (1u << target)) && component < kShaderChannelCount ? component : -1;
    };
    int component = source(1);
    SetClientState(GL_VERTEX_ARRAY, 1u << 1, component >= 0);
    if (component >= 0)
        gGLES1.VertexPointer(sources.components[component], sources.types[component], sources.strides[component],
                             sources.pointers[component]);
    component = source(2);
    SetClientState(GL_COLOR_ARRAY, 1u << 2, component >= 0);
    // The size is fixed at 4 because ES 1.1 accepts no other for colours; normals below take no
    // size at all.
    if (component >= 0)
        gGLES1.ColorPointer(4, sources.types[component], sources.strides[component], sources.pointers[component]);
    component = source(3);
    SetClientState(GL_NORMAL_ARRAY, 1u << 3, component >= 0);
    if (component >= 0)
        gGLES1.NormalPointer(sources.types[component], sources.strides[component], sources.pointers[component]);
    uint32_t enabled = 0;
    for (int target : {1, 2, 3})
        if (source(target) >= 0)
            enabled |= 1u << target;
    // Runs over all eight targets, even those past lastTarget, so that arrays left on by an
    // earlier draw are switched off.
    for (int target = 5; target <= 12; ++target)
    {
        const uint32_t bit = 1u << target;
        component = target <= lastTarget ? source(target) : -1;
        if (component >= 0)
        {
            PointTexCoords(target - 5, sources.components[component], sources.types[component],
                           sources.strides[component], sources.pointers[component]);
            enabled |= bit;
        }
        else if (gEnabledArrays & bit)
        {
            gGLES1.ClientActiveTexture(GL_TEXTURE0 + (target - 5));
            gGLES1.DisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
    gEnabledArrays = enabled;

    // Comes last because it may replace the coordinates just set for a unit. The bit is that of
    // the unit's target: unit 0 gives 0x20, bit 5.
    ForEachTexGenFeed(bindings.GetSourceMask(), [&sources](int unit, int component) {
        PointTexCoords(unit, 3, sources.types[component], sources.strides[component], sources.pointers[component]);
        gEnabledArrays |= 0x20u << unit;
    });
    gGLES1.ClientActiveTexture(GL_TEXTURE0);
}

GLESVBO::~GLESVBO() { DeleteBuffers(); }

// A dynamic stream without channels holds no data and does not count.
bool GLESVBO::IsDynamic() const
{
    for (unsigned stream = 0; stream < kMaxVertexStreams; ++stream)
        if (m_StreamModes[stream] == kStreamModeDynamic && m_Streams[stream].channelMask != 0)
            return true;
    return false;
}

// Static meshes use a buffer object everywhere, dynamic ones on Adreno alone; elsewhere these draw
// from client memory.
bool GLESVBO::UsesBufferObject() const { return !IsDynamic() || gGraphicsCaps.es11IsAdreno; }

void GLESVBO::Upload()
{
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    gGLES2.BufferData(GL_ARRAY_BUFFER, GetVertexDataUsed(), GetVertexData(), GL_STATIC_DRAW);
    // Left bound, the buffer would make later client memory pointers be taken for offsets into it.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    GfxDeviceStats::FrameCounters& counters = CurrentGfxDevice().GetFrameStats().Counters();
    counters.vertexBufferUploads++;
    counters.vertexBufferUploadBytes += int32_t(GetVertexDataUsed());
}

void GLESVBO::UpdateVertexData(const VertexBufferData& source)
{
    BufferedVBO::UpdateVertexData(source, kCopyAllStreamModes);
    // UsesBufferObject depends on the stream modes and channel masks, so both must be up to date
    // before the buffer is created or dropped below.
    std::memcpy(m_Streams, source.streams, sizeof(m_Streams));
    if (!UsesBufferObject() && m_VertexBuffer != 0)
    {
        gGLES2.DeleteBuffers(1, &m_VertexBuffer);
        m_VertexBuffer = 0;
    }
    if (UsesBufferObject() && m_VertexBuffer == 0)
        gGLES2.GenBuffers(1, &m_VertexBuffer);
    if (m_VertexBuffer != 0)
        Upload();
    // Cached vertex arrays hold the old buffer, offsets and strides and would draw the new data
    // wrongly.
    ClearVertexArrayCache();
}

void GLESVBO::UpdateIndexData(const IndexBufferData& source)
{
    // Just the pointer is kept: the index memory belongs to the source and must outlive the draws
    // that use it.
    m_Indices = source.indices;
    m_IndexCount = source.indices != nullptr ? uint32_t(source.count) : 0;
}

void GLESVBO::DrawVBO(const VertexChannelBindings& bindings, size_t firstIndexByte, uint32_t indexCount,
                      GfxPrimitiveType topology, uint32_t, uint32_t vertexCount)
{
    if (m_Indices == nullptr)
        return;
    // Indices are 16-bit, so byte offset 12 is index 6.
    const size_t firstIndex = firstIndexByte / 2;
    ERROR_RETURN_VOID_IF(firstIndex + indexCount > m_IndexCount, "Index range outside the mesh's indices");
    if (topology == kPrimitiveQuads)
    {
        // Each quad's 4 indices become 6, so 8 indices give 2 quads and 12 triangle indices. The
        // temporary list may end with this block, as GL reads client memory indices before the
        // draw call returns.
        const uint32_t quads = indexCount / 4;
        std::vector<uint16_t> triangles(quads * 6);
        ConvertQuadIndicesToTriangles(triangles.data(), triangles.size() * 2, m_Indices + firstIndex, quads);
        DrawChannels(bindings, triangles.data(), quads * 6, kPrimitiveQuads, vertexCount);
        return;
    }
    DrawChannels(bindings, m_Indices + firstIndex, indexCount, topology, vertexCount);
}

void GLESVBO::DrawCustomIndexed(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                                GfxPrimitiveType topology, uint32_t, uint32_t, uint32_t vertexCount)
{
    DrawChannels(bindings, indices, indexCount, topology, vertexCount);
}

void GLESVBO::DrawChannels(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                           GfxPrimitiveType topology, uint32_t vertexCount)
{
    GfxDevice& device = CurrentGfxDevice();
    uint32_t present = 0;
    for (const StreamInfo& stream : m_Streams)
        present |= stream.channelMask;
    const uint32_t missing = bindings.GetSourceMask() & ~present;
    ChannelSources sources;
    // Leaves before any array or vertex array object is touched, so a failed fill changes no GL
    // state.
    if (!FillChannelSources(*this, m_VertexBuffer != 0, sources))
        return;

    const uint32_t savedMask = gEnabledArrays;
    bool usedVertexArray = false, recorded = false;
    // The cache is keyed by the source mask alone, so it serves just the default bindings;
    // remapped ones with the same mask would collide. Texture generation from positions or normals
    // changes the arrays without changing the key and is excluded as well.
    if (gGraphicsCaps.es11HasVertexArrayObject && m_VertexBuffer != 0 && bindings.IsDefault() &&
        !device.AnyTexGenUsesPositions() && !device.AnyTexGenUsesNormals())
    {
        usedVertexArray = true;
        auto found = m_VertexArrays.find(bindings.GetSourceMask());
        if (found != m_VertexArrays.end())
        {
            gGLES2.BindVertexArrayOES(found->second);
            // The found object already holds the pointers and enables, so the array setup is
            // skipped.
            recorded = true;
        }
        else
        {
            GLuint array = 0;
            gGLES2.GenVertexArraysOES(1, &array);
            m_VertexArrays.emplace(bindings.GetSourceMask(), array);
            gGLES2.BindVertexArrayOES(array);
            // A new vertex array object starts with its arrays disabled, and the mask must say so
            // or needed enables would be left out.
            gEnabledArrays = 0;
        }
    }
    else if (gGraphicsCaps.es11HasVertexArrayObject)
        gGLES2.BindVertexArrayOES(0);
    if (!recorded)
    {
        // With name 0 the sources are client addresses, otherwise offsets into the buffer; the
        // pointer calls take the binding in force when they are made, so this must come first.
        gGLES2.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
        SetupClientArraysGLES11(bindings, sources, missing);
    }
    device.PrepareForDraw(0);
    const uint64_t start = GetMachAbsoluteTime();
    // A topology beyond the table is drawn as triangles.
    gGLES2.DrawElements(kTopologyPrimitives[topology <= kPrimitivePoints ? topology : 0], GLsizei(indexCount),
                        GL_UNSIGNED_SHORT, indices);
    CountDraw(topology, indexCount, vertexCount, start);
    if (usedVertexArray)
    {
        gGLES2.BindVertexArrayOES(0);
        // The default object's enables were untouched while the other was bound, so its old mask
        // holds again.
        gEnabledArrays = savedMask;
    }
}

void GLESVBO::Recreate()
{
    if (!UsesBufferObject())
    {
        m_VertexArrays.clear();
        return;
    }
    // The old name is dropped without a delete: it came from the lost context and could name
    // another object in this one. Upload refills the new buffer from the copy in memory.
    m_VertexBuffer = 0;
    gGLES2.GenBuffers(1, &m_VertexBuffer);
    Upload();
    // The arrays belonged to the lost context.
    m_VertexArrays.clear();
}

void GLESVBO::UnmapVertexStream(unsigned stream)
{
    BufferedVBO::UnmapVertexStream(stream);
    // Sends the whole buffer again, whichever stream changed. The vertex arrays stay valid, as
    // buffer name and layout are the same.
    if (m_VertexBuffer != 0)
        Upload();
}

// A dynamic mesh may have no buffer by design, so 0 signals a loss just for static ones.
bool GLESVBO::IsVertexBufferLost() const { return m_VertexBuffer == 0 && !IsDynamic(); }

void GLESVBO::ClearVertexArrayCache()
{
    // DrawChannels fills the map under the same capability, so without it there is nothing to
    // delete.
    if (!gGraphicsCaps.es11HasVertexArrayObject)
        return;
    gGLES2.BindVertexArrayOES(0);
    for (auto& entry : m_VertexArrays)
        gGLES2.DeleteVertexArraysOES(1, &entry.second);
    m_VertexArrays.clear();
}

void GLESVBO::DeleteBuffers()
{
    if (m_VertexBuffer != 0)
        gGLES2.DeleteBuffers(1, &m_VertexBuffer);
    m_VertexBuffer = 0;
    ClearVertexArrayCache();
}

DynamicGLESVBO::DynamicGLESVBO()
{
    m_Vertices = static_cast<uint8_t*>(AllocateAligned(32, kInitialVertexBlock));
    // Capacities are in bytes. A failed allocation records 0, so the next GetChunk that needs the
    // block tries again.
    m_VertexCapacity = m_Vertices != nullptr ? kInitialVertexBlock : 0;
    m_Indices = static_cast<uint16_t*>(AllocateAligned(4, kInitialIndexBlock));
    m_IndexCapacity = m_Indices != nullptr ? kInitialIndexBlock : 0;
}

DynamicGLESVBO::~DynamicGLESVBO()
{
    free(m_Vertices);
    free(m_Indices);
    // The quad list comes from new[], unlike the two blocks above, and is null until quads are
    // first drawn.
    delete[] m_QuadIndices;
}

bool DynamicGLESVBO::GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                              void** outVertices, void** outIndices)
{
    m_LendedChunk = true;
    m_Mode = mode;
    m_LastChunkShaderChannelMask = channelMask;
    m_LastChunkStride = DefaultVertexStride(channelMask);
    // With no vertex count given, room for 8 is made. The size is then padded towards a multiple
    // of 8: stride 12 and 3 vertices need 36 bytes and get 40.
    uint32_t vertexBytes = m_LastChunkStride * (maxVertices != 0 ? maxVertices : 8);
    if (vertexBytes % 8 != 0)
        vertexBytes += 4;
    m_ChunkVertexBytes = vertexBytes;
    if (m_VertexCapacity < vertexBytes)
    {
        // Old contents are not carried over, so a chunk must be drawn before the next one is
        // requested.
        free(m_Vertices);
        m_Vertices = static_cast<uint8_t*>(AllocateAligned(32, vertexBytes));
        m_VertexCapacity = m_Vertices != nullptr ? vertexBytes : 0;
        if (m_Vertices == nullptr)
        {
            m_LendedChunk = false;
            return false;
        }
    }
    *outVertices = m_Vertices;
    if (outIndices != nullptr)
        *outIndices = nullptr;
    // Other modes leave the caller's index pointer null, even when an index count was given.
    if (maxIndices != 0 && (mode == kDrawIndexedTriangles || mode == kDrawIndexedTriangleStrip))
    {
        const uint32_t indexBytes = maxIndices * 2;
        if (m_IndexCapacity < indexBytes)
        {
            free(m_Indices);
            m_Indices = static_cast<uint16_t*>(AllocateAligned(4, indexBytes));
            m_IndexCapacity = m_Indices != nullptr ? indexBytes : 0;
            // Without room for the indices the chunk cannot be drawn: refused like a vertex block.
            if (m_Indices == nullptr)
            {
                m_LendedChunk = false;
                return false;
            }
        }
        if (outIndices != nullptr)
            *outIndices = m_Indices;
    }
    return true;
}

void DynamicGLESVBO::ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices)
{
    m_LendedChunk = false;
    m_LastChunkVertices = actualVertices;
    m_LastChunkIndices = actualIndices;
    // Strips and quads need vertices alone; the indexed modes need indices too.
    const bool drawable = actualVertices != 0 && (m_Mode == kDrawTriangleStrip || m_Mode == kDrawQuads || actualIndices != 0);
    if (!drawable)
    {
        // An empty mask is what DrawChunk takes as nothing to draw.
        m_LastChunkShaderChannelMask = 0;
        return;
    }
    // Channels are interleaved in channel order without gaps: each starts where the present ones
    // before it end, and absent ones take no room.
    size_t offset = 0;
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        m_ChannelPointers[channel] = nullptr;
        if (m_LastChunkShaderChannelMask & (1u << channel))
        {
            m_ChannelPointers[channel] = m_Vertices + offset;
            offset += DefaultVertexChannelSize(channel);
        }
    }
}

void DynamicGLESVBO::DrawChunk(const VertexChannelBindings& bindings)
{
    if (m_LastChunkShaderChannelMask == 0)
        return;
    // A mesh draw can leave its vertex buffer bound, and the chunk's addresses would then be read
    // as offsets.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    ChannelSources sources;
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        sources.pointers[channel] = m_ChannelPointers[channel];
        sources.strides[channel] = GLsizei(m_LastChunkStride);
        sources.components[channel] = kChunkComponents[channel];
        sources.types[channel] = kChunkTypes[channel];
    }
    SetupClientArraysGLES11(bindings, sources, bindings.GetSourceMask() & ~m_LastChunkShaderChannelMask);
    GfxDevice& device = CurrentGfxDevice();
    device.PrepareForDraw(0);
    const uint64_t start = GetMachAbsoluteTime();
    switch (m_Mode)
    {
    case kDrawIndexedTriangles:
        gGLES2.DrawElements(GL_TRIANGLES, GLsizei(m_LastChunkIndices), GL_UNSIGNED_SHORT, m_Indices);
        CountDraw(kPrimitiveTriangles, m_LastChunkIndices, m_LastChunkVertices, start);
        break;
    case kDrawTriangleStrip:
        gGLES2.DrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(m_LastChunkVertices));
        CountDraw(kPrimitiveTriangleStrip, m_LastChunkVertices, m_LastChunkVertices, start);
        break;
    case kDrawQuads:
    {
        // Built on first use and kept, since the index pattern is the same for every chunk of
        // quads.
        if (m_QuadIndices == nullptr)
        {
            m_QuadIndices = new uint16_t[kQuadIndexCount * 6];
            FillQuadIndexList(m_QuadIndices, kQuadIndexCount);
        }
        // Four vertices give six indices, so 8 vertices draw 12. The cap is the length of the
        // list; vertices past its last quad are not drawn.
        const uint32_t count = std::min(m_LastChunkVertices / 2 * 3, kQuadIndexCount * 6);
        gGLES2.DrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_SHORT, m_QuadIndices);
        CountDraw(kPrimitiveTriangles, count, m_LastChunkVertices, start);
        break;
    }
    case kDrawIndexedTriangleStrip:
        gGLES2.DrawElements(GL_TRIANGLE_STRIP, GLsizei(m_LastChunkIndices), GL_UNSIGNED_SHORT, m_Indices);
        CountDraw(kPrimitiveTriangleStrip, m_LastChunkIndices, m_LastChunkVertices, start);
        break;
    }
}
