/*
 * Keeps a mesh's vertices and indices in a CPU copy, mirrors them into GL buffers or leaves them
 * in client memory, and draws them. Both draw methods settle where vertices and indices come from
 * and hand over to DrawChannels, which sets up the attributes or reuses a cached vertex array
 * object. Dynamic vertices rotate through three buffers: mapping moves to the next one and
 * unmapping fills it. The enabled-attribute mask and the scratch ring are shared by all VBOs, so
 * code that switches attribute arrays must keep the mask in step.
 */
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"

#include <cstring>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles20/DynamicVBOGLES20.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Small dynamic data stays in client memory up to this size.
const uint32_t kClientMemoryLimit = 1024;

// One bit per target, not per GL attribute: target 5 is bit 5 although it feeds attribute 3. It
// describes the default vertex array object outside DrawChannels.
uint32_t gEnabledAttributes = 0;
// Set between AcquireScratchBuffer and CommitScratchBuffer, to carry the chosen ring from one to
// the other.
DynamicBufferRing* gScratchRing = nullptr;

// Attribute targets in set-up order and the generic attribute each feeds.
const int kTargets[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
// Targets 1 to 3 map to attributes 0 to 2. Target 4 is not used, so from 5 on the distance is two:
// 5 gives 3 and 12 gives 10.
int AttributeOfTarget(int target) { return target == 1 ? 0 : target == 2 ? 1 : target == 3 ? 2 : target - 2; }
// The target each component feeds by default.
const int kDefaultTargetOfComponent[kShaderChannelCount] = {1, 3, 2, 5, 6, 7};

// Indexed by topology. GL ES has no quads, so they are drawn as triangles from indices DrawVBO has
// already converted.
const GLenum kTopologyPrimitives[] = {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLES, GL_LINES, GL_LINE_STRIP, GL_POINTS};

void DeleteBuffer(GLuint& buffer)
{
    if (buffer == 0)
        return;
    // The memory record is keyed by the buffer name, so it must go before the name is zeroed.
    // Zeroing makes a second call harmless.
    UnregisterGfxMemory(GfxBufferMemoryKey(buffer), __FILE__, __LINE__);
    gGLES2.DeleteBuffers(1, &buffer);
    buffer = 0;
}

// The cast is unchecked: the current device must be one whose shared dynamic VBO is a
// DynamicGLES2VBO.
DynamicGLES2VBO& SharedDynamic() { return static_cast<DynamicGLES2VBO&>(CurrentGfxDevice().SharedDynamicVBO()); }
} // namespace

// Points each wanted attribute at its source and turns off those no longer wanted, comparing with
// the shared mask to avoid redundant enable and disable calls. Pointers are set every time, and
// they refer to whatever GL_ARRAY_BUFFER is bound, so the caller binds the vertex buffer, or 0 for
// client memory, first.
void SetupVertexAttributesGLES20(const VertexChannelBindings& bindings, const ChannelSources& sources,
                                 uint32_t missingComponents)
{
    // A component the mesh lacks must not leave its attribute enabled, or GL would read through a
    // pointer that has no data behind it. Missing component 1, for example, clears target 3.
    uint32_t mask = bindings.GetTargetMask();
    for (int component = 0; component < kShaderChannelCount; ++component)
        if (missingComponents & (1u << component))
            mask &= ~(1u << kDefaultTargetOfComponent[component]);

    for (int target : kTargets)
    {
        const uint32_t bit = 1u << target;
        const GLuint attribute = AttributeOfTarget(target);
        const int component = bindings.GetSourceForTarget(target);
        if ((mask & bit) && component < kShaderChannelCount)
        {
            if (!(gEnabledAttributes & bit))
                gGLES2.EnableVertexAttribArray(attribute);
            const GLenum type = sources.types[component];
            // Normalizing maps integers to a unit range: an unsigned byte of 255 reads as 1.0, a
            // signed byte of 127 likewise. GL ignores the flag for float data.
            const bool normalized = target == 2 || type == GL_BYTE;
            gGLES2.VertexAttribPointer(attribute, sources.components[component], type, normalized,
                                       sources.strides[component], sources.pointers[component]);
        }
        else
        {
            // Also reached when the target was wanted but has no valid source, so the stored mask
            // must not claim it as enabled.
            mask &= ~bit;
            if (gEnabledAttributes & bit)
                gGLES2.DisableVertexAttribArray(attribute);
        }
    }
    gEnabledAttributes = mask;

    // Has to follow the mask assignment, which would otherwise wipe the bits added here. Unit 1
    // enables attribute 4 and sets 0x40, which is target 6, so the next set-up call can disable it
    // in the ordinary way.
    ForEachTexGenFeed(bindings.GetSourceMask(), [&sources](int unit, int component) {
        gGLES2.EnableVertexAttribArray(unit + 3);
        gGLES2.VertexAttribPointer(unit + 3, sources.components[component], sources.types[component], GL_FALSE,
                                   sources.strides[component], sources.pointers[component]);
        gEnabledAttributes |= 0x20u << unit;
    });
}

void ResetVertexAttributes()
{
    // Attribute enables belong to the bound vertex array object, so the default one must be bound
    // before they are cleared.
    if (gGraphicsCaps.hasVertexArrayObject && gGLES2.BindVertexArrayOES != nullptr)
        gGLES2.BindVertexArrayOES(0);
    // Disables without consulting the mask, so it also works when the mask no longer matches GL's
    // state.
    gGLES2.DisableVertexAttribArray(0);
    gGLES2.DisableVertexAttribArray(2);
    gGLES2.DisableVertexAttribArray(1);
    for (int unit = 0; unit < gGraphicsCaps.maxTexUnits; ++unit)
        if (unit + 3 < gGraphicsCaps.maxVertexAttribs)
            gGLES2.DisableVertexAttribArray(unit + 3);
    gEnabledAttributes = 0;
}

uint32_t EnabledVertexAttributeMask() { return gEnabledAttributes; }

// Returns memory to write vertices or indices into, from client memory or from a buffer ring, and
// null when there is none. Follow it with CommitScratchBuffer using the same forceBuffer, since
// both test it to decide which kind of memory is in play.
void* AcquireScratchBuffer(GLenum target, uint32_t bytes, bool forceBuffer)
{
    DynamicGLES2VBO& dynamic = SharedDynamic();
    if (gGraphicsCaps.clientMemoryForSmallDynamicData && !forceBuffer)
    {
        if (target == GL_ARRAY_BUFFER)
            return dynamic.ClientVertexBlock(bytes);
        if (target == GL_ELEMENT_ARRAY_BUFFER)
            return dynamic.ClientIndexBlock(bytes);
        return nullptr;
    }
    if (target == GL_ARRAY_BUFFER || target == GL_ELEMENT_ARRAY_BUFFER)
        gScratchRing = dynamic.ChooseRing(target, bytes);
    return gScratchRing != nullptr ? gScratchRing->Write(bytes) : nullptr;
}

GLuint CommitScratchBuffer(uint32_t bytes, bool forceBuffer)
{
    // Zero means no GL buffer: the data is in client memory, or nothing was acquired.
    if ((gGraphicsCaps.clientMemoryForSmallDynamicData && !forceBuffer) || gScratchRing == nullptr)
        return 0;
    DynamicBufferRing* ring = gScratchRing;
    // Cleared before committing, so a second commit without a new acquire returns 0.
    gScratchRing = nullptr;
    ring->Commit(bytes);
    return ring->LastBuffer();
}

GLES2VBO::GLES2VBO()
    : m_IndexCount(0),
      m_VertexBuffers{0, 0, 0},
      m_CurrentBuffer(0),
      m_IndexBuffer(0),
      m_IndexBufferSize(0),
      m_VertexBufferSize(0),
      m_VertexUsage(GL_STATIC_DRAW),
      m_IndexUsage(GL_STATIC_DRAW),
      m_VertexArraysAllowed(true),
      m_VerticesInBuffers(false),
      m_IndicesInBuffer(false)
{
}

GLES2VBO::~GLES2VBO() { DeleteBuffers(); }

bool GLES2VBO::IsDynamic() const
{
    // A stream marked dynamic counts only if it carries channels; an empty one does not make the
    // mesh dynamic.
    for (unsigned stream = 0; stream < kMaxVertexStreams; ++stream)
        if (m_StreamModes[stream] == kStreamModeDynamic && m_Streams[stream].channelMask != 0)
            return true;
    return false;
}

void GLES2VBO::UpdateVertexData(const VertexBufferData& source)
{
    // Read before the base class replaces the data, to tell whether the new data outgrows the old.
    const uint32_t oldSize = GetVertexDataUsed();
    BufferedVBO::UpdateVertexData(source, kCopyAllStreamModes);
    // Must precede UploadVertices, which calls IsDynamic and so depends on the new channel masks.
    std::memcpy(m_Streams, source.streams, sizeof(m_Streams));
    UploadVertices(GetVertexDataUsed() > oldSize);
    // Cached arrays hold attribute pointers and strides of the previous layout, and their key, the
    // source mask alone, would not reveal the change.
    ClearVertexArrayCache(m_ArraysWithIndices);
    ClearVertexArrayCache(m_ArraysWithoutIndices);
}

// Brings the number of buffers in line with the stream modes, three for dynamic and one for
// static, then decides whether the vertices live in buffers at all. New buffers have no storage
// yet, so creating them forces BufferData; otherwise BufferSubData overwrites the existing
// storage.
void GLES2VBO::UploadVertices(bool respecify)
{
    const bool dynamic = IsDynamic();
    if (m_VertexBuffers[0] == 0)
    {
        gGLES2.GenBuffers(dynamic ? 3 : 1, m_VertexBuffers);
        respecify = true;
    }
    else if (dynamic && m_VertexBuffers[1] == 0)
    {
        gGLES2.GenBuffers(2, m_VertexBuffers + 1);
        respecify = true;
    }
    else if (!dynamic && m_VertexBuffers[1] != 0)
    {
        DeleteBuffer(m_VertexBuffers[1]);
        DeleteBuffer(m_VertexBuffers[2]);
    }
    m_VertexUsage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    const uint32_t size = GetVertexDataUsed();
    // Client memory needs all three: dynamic data, the capability, and at most 1024 bytes. With
    // the capability, 800 dynamic bytes stay in client memory, while 1200 dynamic or 800 static
    // bytes go to buffers.
    m_VerticesInBuffers = !(dynamic && gGraphicsCaps.clientMemoryForSmallDynamicData) || size > kClientMemoryLimit;
    if (m_VerticesInBuffers)
    {
        GfxDeviceStats::FrameCounters& counters = CurrentGfxDevice().GetFrameStats().Counters();
        // Dynamic data goes into all three buffers, so each starts from the full current contents.
        for (int i = 0; i < (dynamic ? 3 : 1); ++i)
        {
            gGLES2.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[i]);
            if (respecify)
            {
                gGLES2.BufferData(GL_ARRAY_BUFFER, size, GetVertexData(), m_VertexUsage);
                RegisterBufferMemory(m_VertexBuffers[i], size, this);
            }
            else
                gGLES2.BufferSubData(GL_ARRAY_BUFFER, 0, size, GetVertexData());
            counters.vertexBufferUploads++;
            counters.vertexBufferUploadBytes += int32_t(size);
        }
        m_VertexBufferSize = size;
    }
    // With a buffer left bound, later client-memory pointers would be taken as offsets into it.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_CurrentBuffer = 0;
}

void GLES2VBO::UpdateIndexData(const IndexBufferData& source)
{
    // Null indices count as zero whatever source.count says, which leaves an empty range for
    // assign.
    m_IndexCount = source.indices != nullptr ? uint32_t(source.count) : 0;
    m_Indices.assign(source.indices, source.indices + m_IndexCount);
    UploadIndices();
}

void GLES2VBO::UploadIndices()
{
    m_IndexUsage = AreIndicesDynamic() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    // Indices are 16-bit, two bytes each.
    const uint32_t bytes = m_IndexCount * 2;
    m_IndicesInBuffer = !(AreIndicesDynamic() && gGraphicsCaps.clientMemoryForSmallDynamicData) ||
                        bytes > kClientMemoryLimit;
    if (!m_IndicesInBuffer)
    {
        // A buffer from an earlier, larger or static index set is released, and the zero size
        // tells Recreate there is no index buffer to rebuild.
        DeleteBuffer(m_IndexBuffer);
        m_IndexBufferSize = 0;
        return;
    }
    if (m_IndexBuffer == 0)
        gGLES2.GenBuffers(1, &m_IndexBuffer);
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    gGLES2.BufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, m_Indices.data(), m_IndexUsage);
    RegisterBufferMemory(m_IndexBuffer, bytes, this);
    GfxDeviceStats::FrameCounters& counters = CurrentGfxDevice().GetFrameStats().Counters();
    counters.indexBufferUploads++;
    counters.indexBufferUploadBytes += int32_t(bytes);
    m_IndexBufferSize = bytes;
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Draws a range of the mesh's own indices. firstIndexByte is a byte offset, so 12 means index 6.
// Quads are rewritten as triangles on every call; other topologies use the stored indices
// directly.
void GLES2VBO::DrawVBO(const VertexChannelBindings& bindings, size_t firstIndexByte, uint32_t indexCount,
                       GfxPrimitiveType topology, uint32_t firstVertex, uint32_t vertexCount)
{
    (void)firstVertex;
    const size_t firstIndex = firstIndexByte / 2;
    ERROR_RETURN_VOID_IF(firstIndex + indexCount > m_Indices.size(), "Index range outside the mesh's indices");
    const GLuint vertexBuffer = m_VerticesInBuffers ? m_VertexBuffers[m_CurrentBuffer] : 0;
    VertexArrayCache* cache = nullptr;

    if (topology == kPrimitiveQuads)
    {
        // Each quad of 4 indices becomes 6 indices of 2 bytes: 8 indices make 2 quads, 12 indices
        // and 24 bytes. Leftover indices that do not fill a quad are dropped.
        const uint32_t quads = indexCount / 4;
        const uint32_t bytes = quads * 12;
        // Declared outside the branch so that it outlives the DrawChannels call, during which GL
        // reads the client indices.
        std::vector<uint16_t> client;
        GLuint elementBuffer = 0;
        const void* pointer = nullptr;
        uint16_t* destination;
        if (gGraphicsCaps.clientMemoryForSmallDynamicData)
        {
            client.resize(quads * 6);
            destination = client.data();
        }
        else
            destination = static_cast<uint16_t*>(AcquireScratchBuffer(GL_ELEMENT_ARRAY_BUFFER, bytes, false));
        ERROR_RETURN_VOID_IF(destination == nullptr, "No memory for the quad indices");
        ConvertQuadIndicesToTriangles(destination, bytes, m_Indices.data() + firstIndex, quads);
        if (gGraphicsCaps.clientMemoryForSmallDynamicData)
            pointer = client.data();
        else
            elementBuffer = CommitScratchBuffer(0, false);
        if (m_VertexArraysAllowed)
            cache = elementBuffer != 0 ? &m_ArraysWithIndices : &m_ArraysWithoutIndices;
        DrawChannels(vertexBuffer, elementBuffer, bindings, pointer, quads * 6, kPrimitiveQuads, vertexCount, cache);
        return;
    }
    const GLuint elementBuffer = m_IndicesInBuffer ? m_IndexBuffer : 0;
    // The same GL argument has two meanings: a byte offset while an element buffer is bound, a
    // real address when none is.
    const void* pointer = m_IndicesInBuffer ? reinterpret_cast<const void*>(firstIndexByte)
                                            : static_cast<const void*>(m_Indices.data() + firstIndex);
    if (m_VertexArraysAllowed)
        cache = elementBuffer != 0 ? &m_ArraysWithIndices : &m_ArraysWithoutIndices;
    DrawChannels(vertexBuffer, elementBuffer, bindings, pointer, indexCount, topology, vertexCount, cache);
}

void GLES2VBO::DrawCustomIndexed(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                                 GfxPrimitiveType topology, uint32_t, uint32_t, uint32_t vertexCount)
{
    const GLuint vertexBuffer = m_VerticesInBuffers ? m_VertexBuffers[m_CurrentBuffer] : 0;
    GLuint elementBuffer = 0;
    const void* pointer = indices;
    // Without support for client indices they are copied into a ring buffer. forceBuffer is true
    // because the other capability could otherwise hand back client memory. The pointer then
    // becomes null, meaning offset 0 in that buffer.
    if (!gGraphicsCaps.clientMemoryForCustomIndices)
    {
        void* scratch = AcquireScratchBuffer(GL_ELEMENT_ARRAY_BUFFER, indexCount * 2, true);
        ERROR_RETURN_VOID_IF(scratch == nullptr, "No memory for the custom indices");
        std::memcpy(scratch, indices, indexCount * 2);
        elementBuffer = CommitScratchBuffer(0, true);
        pointer = nullptr;
    }
    DrawChannels(vertexBuffer, elementBuffer, bindings, pointer, indexCount, topology, vertexCount,
                 m_VertexArraysAllowed ? &m_ArraysWithoutIndices : nullptr);
}

void GLES2VBO::DrawChannels(GLuint vertexBuffer, GLuint elementBuffer, const VertexChannelBindings& bindings,
                            const void* indices, uint32_t indexCount, GfxPrimitiveType topology,
                            uint32_t vertexCount, VertexArrayCache* cache)
{
    GfxDevice& device = CurrentGfxDevice();
    uint32_t present = 0;
    for (const StreamInfo& stream : m_Streams)
        present |= stream.channelMask;
    // Channels the bindings ask for but no stream supplies.
    const uint32_t missing = bindings.GetSourceMask() & ~present;

    ChannelSources sources;
    // Leaves before any GL state has been changed, so there is nothing to restore.
    if (!FillChannelSources(*this, vertexBuffer != 0, sources))
        return;
    const uint32_t savedMask = gEnabledAttributes;
    bool usedVertexArray = false;
    bool recorded = false;
    // The cache key is just the source mask, so an array is cached only when nothing else can
    // alter the attributes: default bindings and no texture coordinates generated from positions
    // or normals. A vertex buffer is also needed, as client addresses must not be recorded.
    if (cache != nullptr && gGraphicsCaps.hasVertexArrayObject && gGLES2.GenVertexArraysOES != nullptr &&
        vertexBuffer != 0 && bindings.IsDefault() && !device.AnyTexGenUsesPositions() && !device.AnyTexGenUsesNormals())
    {
        usedVertexArray = true;
        auto found = cache->find(bindings.GetSourceMask());
        if (found != cache->end())
        {
            gGLES2.BindVertexArrayOES(found->second);
            // The element buffer binding is part of the vertex array object, and the recorded one
            // may differ from this draw's. The attribute pointers remember their own vertex
            // buffer, so they need no rebinding.
            gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
            recorded = true;
        }
        else
        {
            gGLES2.BindVertexArrayOES(0);
            GLuint array = 0;
            gGLES2.GenVertexArraysOES(1, &array);
            cache->emplace(bindings.GetSourceMask(), array);
            // A new vertex array object starts with every attribute disabled. With the old mask,
            // SetupVertexAttributesGLES20 would skip enables that this array still needs.
            gEnabledAttributes = 0;
            gGLES2.BindVertexArrayOES(array);
        }
    }
    if (!recorded)
    {
        gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
        gGLES2.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        SetupVertexAttributesGLES20(bindings, sources, missing);
    }
    // Set ahead of PrepareForDraw so the device knows about the colour channel when it readies the
    // draw.
    device.SetVertexColorPresent((present & (1u << kShaderChannelColor)) != 0);
    if (device.PrepareForDraw(0))
    {
        const uint64_t start = GetMachAbsoluteTime();
        // A topology beyond the table falls back to entry 0, plain triangles.
        gGLES2.DrawElements(kTopologyPrimitives[topology <= kPrimitivePoints ? topology : 0], indexCount,
                            GL_UNSIGNED_SHORT, indices);
        GfxDeviceStats& stats = device.GetFrameStats();
        // Quads were converted to triangles: two per quad.
        stats.AddDrawCall(topology == kPrimitiveQuads ? kPrimitiveTriangles : topology, indexCount, vertexCount);
        stats.Counters().drawTicks += GetMachAbsoluteTime() - start;
    }

    // Also runs when PrepareForDraw refused the draw. Back on the default array, the mask saved on
    // entry is the right one again.
    if (usedVertexArray)
    {
        gGLES2.BindVertexArrayOES(0);
        gEnabledAttributes = savedMask;
    }
}

void GLES2VBO::Recreate()
{
    if (GetVertexDataUsed() != 0)
    {
        // The names are dropped, not deleted: they belonged to the lost context, and the new one
        // may give the same numbers to other buffers. UploadVertices then sees 0 and creates new
        // ones.
        m_VertexBuffers[0] = m_VertexBuffers[1] = m_VertexBuffers[2] = 0;
        UploadVertices(true);
    }
    if (m_IndexBufferSize != 0)
    {
        m_IndexBuffer = 0;
        UploadIndices();
    }
    // The arrays belonged to the lost context.
    m_ArraysWithIndices.clear();
    m_ArraysWithoutIndices.clear();
}

bool GLES2VBO::MapVertexStream(VertexStreamData& out, unsigned stream)
{
    if (IsDynamic())
    {
        // Moves on 0, 1, 2, 0, so the write goes to a buffer other than the one last drawn from,
        // which the GPU may still be reading.
        m_CurrentBuffer = (m_CurrentBuffer + 1) % 3;
        // A cached array is tied to the buffer that was current when it was recorded, so once the
        // buffers rotate it would draw old vertices.
        m_VertexArraysAllowed = false;
    }
    else
        m_CurrentBuffer = 0;
    // The stream is written into the CPU copy, which stays the source a lost context is rebuilt
    // from; unmapping sends it to the current buffer.
    return BufferedVBO::MapVertexStream(out, stream);
}

void GLES2VBO::UnmapVertexStream(unsigned stream)
{
    BufferedVBO::UnmapVertexStream(stream);
    if (!m_VerticesInBuffers)
        return;
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, m_VertexBuffers[m_CurrentBuffer]);
    // Sends all vertex data, not just the mapped stream, because this buffer may have missed
    // changes to the other streams while its siblings were current.
    gGLES2.BufferSubData(GL_ARRAY_BUFFER, 0, GetVertexDataUsed(), GetVertexData());
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
}

bool GLES2VBO::IsVertexBufferLost() const { return m_VerticesInBuffers && m_VertexBuffers[m_CurrentBuffer] == 0; }

void GLES2VBO::ClearVertexArrayCache(VertexArrayCache& cache)
{
    if (gGraphicsCaps.hasVertexArrayObject && gGLES2.DeleteVertexArraysOES != nullptr)
    {
        for (auto& entry : cache)
        {
            // The buffers are unbound inside the array first, so that it no longer holds the
            // element buffer when it is deleted, and the default array is bound again before the
            // next entry.
            gGLES2.BindVertexArrayOES(entry.second);
            gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
            gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            gGLES2.BindVertexArrayOES(0);
            gGLES2.DeleteVertexArraysOES(1, &entry.second);
        }
    }
    cache.clear();
}

void GLES2VBO::DeleteBuffers()
{
    // Arrays go before the buffers they refer to.
    ClearVertexArrayCache(m_ArraysWithIndices);
    ClearVertexArrayCache(m_ArraysWithoutIndices);
    for (GLuint& buffer : m_VertexBuffers)
        DeleteBuffer(buffer);
    DeleteBuffer(m_IndexBuffer);
    m_IndexBufferSize = 0;
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
