#pragma once
// Vertex buffers made by the device: a VBO owned by one mesh and updated when the mesh changes,
// BufferedVBO (the CPU copy every GL buffer keeps, from which its GPU buffers are rebuilt after a
// context loss), and the one DynamicVBO that transient geometry is written into chunk by chunk.
// Also the vertex layout vocabulary that crosses them: channels, streams and formats.

#include <cstddef>
#include <cstdint>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

class VertexChannelBindings;

enum ShaderChannel
{
    kShaderChannelVertex = 0,
    kShaderChannelNormal = 1,
    kShaderChannelColor = 2,
    kShaderChannelTexCoord0 = 3,
    kShaderChannelTexCoord1 = 4,
    kShaderChannelTangent = 5,
    kShaderChannelCount = 6
};

enum VertexChannelFormat
{
    kChannelFormatFloat = 0,
    kChannelFormatFloat16 = 1,
    kChannelFormatColor = 2, // 4 bytes for the whole colour
    kChannelFormatByte = 3
};

enum { kMaxVertexStreams = 4 };

// Bytes per component: 4, 2, 4 (the whole colour), 1; 0 for an unknown format.
int VertexChannelFormatSize(int format);
// A channel's size when the batching paths lay it out: 12, 12, 4, 8, 8, 16.
int DefaultVertexChannelSize(int channel);
// The sum of the default sizes of the channels in a mask (bit i: channel i).
int DefaultVertexStride(uint32_t channelMask);

struct ChannelInfo
{
    uint8_t stream;
    uint8_t offset; // within the stream's vertex
    uint8_t format;
    uint8_t dimension; // 0: channel absent

    bool IsValid() const { return dimension != 0; }
};
typedef ChannelInfo ChannelInfoArray[kShaderChannelCount];

struct StreamInfo
{
    uint32_t channelMask;
    uint32_t offset; // of the stream within the vertex data
    uint16_t frequency;
    uint8_t stride;
    uint8_t dividerOp;

    bool operator==(const StreamInfo& other) const
    {
        return channelMask == other.channelMask && offset == other.offset && frequency == other.frequency &&
               stride == other.stride && dividerOp == other.dividerOp;
    }
};
typedef StreamInfo StreamInfoArray[kMaxVertexStreams];

// Channels laid out in channel order by their default sizes in one stream (the dynamic buffer's
// and the batching paths' layout); returns the stride.
int AssignDefaultChannelLayout(uint32_t channelMask, ChannelInfoArray& channels);

// A mesh's vertex data as the buffers read it.
struct VertexBufferData
{
    ChannelInfoArray channels;
    StreamInfoArray streams;
    const uint8_t* buffer;
    uint32_t bufferSize;
    int vertexCount;
};

struct IndexBufferData
{
    const uint16_t* indices;
    int count;
};

// A mapped vertex stream.
struct VertexStreamData
{
    uint8_t* buffer;
    uint32_t channelMask;
    uint32_t stride;
    uint32_t vertexCount;
};

// How a stream is used; the GLES 2.0 buffer cycles three GL buffers for a dynamic stream.
enum VertexStreamMode
{
    kStreamModeNoAccess = 0, // never mapped
    kStreamModeWritePersist = 1,
    kStreamModeDynamic = 2
};

// A link in the device's circular list of live vertex buffers.
class ListElement
{
public:
    ListElement() : m_Prev(this), m_Next(this) {}
    ~ListElement() { RemoveFromList(); }
    ListElement(const ListElement&) = delete;
    ListElement& operator=(const ListElement&) = delete;

    bool IsInList() const { return m_Next != this; }
    void InsertAfter(ListElement& position);
    void RemoveFromList();
    ListElement* Next() const { return m_Next; }
    ListElement* Prev() const { return m_Prev; }

private:
    ListElement* m_Prev;
    ListElement* m_Next;
};

// No reserved virtual slot (ReservedNoop14): nothing depends on the slot order.
class VBO : public ListElement
{
public:
    VBO();
    // Unlinks the buffer from the device's list.
    virtual ~VBO() = default;

    virtual void UpdateVertexData(const VertexBufferData& source) = 0;
    virtual void UpdateIndexData(const IndexBufferData& source) = 0;
    // Quads are drawn as the triangles a, b, c and a, c, d of every four indices.
    virtual void DrawVBO(const VertexChannelBindings& channels, size_t firstIndexByte, uint32_t indexCount,
                         GfxPrimitiveType topology, uint32_t firstVertex, uint32_t vertexCount) = 0;
    // Draws with indices that are not the buffer's own (dynamic batching).
    virtual void DrawCustomIndexed(const VertexChannelBindings& channels, const uint16_t* indices, uint32_t indexCount,
                                   GfxPrimitiveType topology, uint32_t lowestVertex, uint32_t highestVertex,
                                   uint32_t vertexCount) = 0;
    // Rebuilds the GPU buffers from the CPU copy after the GL context was replaced.
    virtual void Recreate() {}
    virtual bool MapVertexStream(VertexStreamData& out, unsigned stream) = 0;
    virtual void UnmapVertexStream(unsigned stream) = 0;
    virtual bool IsVertexStreamMapped(unsigned stream) const { return m_IsStreamMapped[stream]; }
    // The GL vertex buffer is gone while data exist.
    virtual bool IsVertexBufferLost() const = 0;
    virtual bool IsIndexBufferLost() const { return false; }
    // No buffer names (VertexBufferMissing, IndexBufferMissing).
    virtual bool HasNoVertexBuffer() const { return false; }
    virtual bool HasNoIndexBuffer() const { return false; }
    virtual void SetVertexStreamMode(unsigned stream, VertexStreamMode mode) { m_StreamModes[stream] = uint8_t(mode); }
    // A mesh whose data change often sets it before updating its indices.
    virtual void SetIndicesDynamic(bool dynamic) { m_IndicesDynamic = dynamic; }
    virtual int GetRuntimeMemorySize() const = 0;

    VertexStreamMode GetVertexStreamMode(unsigned stream) const { return VertexStreamMode(m_StreamModes[stream]); }
    bool AreIndicesDynamic() const { return m_IndicesDynamic; }
    // Set by the owning mesh when it makes the buffer.
    void SetMeshFlag(bool flag) { m_MeshFlag = flag; }
    bool GetMeshFlag() const { return m_MeshFlag; }

protected:
    StreamInfoArray m_Streams;
    uint8_t m_StreamModes[kMaxVertexStreams];
    bool m_IsStreamMapped[kMaxVertexStreams];
    bool m_MeshFlag;
    bool m_IndicesDynamic;
};

// Bits of BufferedVBO::UpdateVertexData's copy modes: 1 << VertexStreamMode.
enum { kCopyAllStreamModes = (1 << kStreamModeNoAccess) | (1 << kStreamModeWritePersist) | (1 << kStreamModeDynamic) };

// A VBO with a CPU copy of its vertices: streams 16-byte aligned in one 32-byte aligned block,
// reallocated only when its size changes.
class BufferedVBO : public VBO
{
public:
    BufferedVBO();
    ~BufferedVBO() override;

    using VBO::UpdateVertexData;
    // Copies the streams whose mode is among copyModes (bit 1 << mode) and that have channels;
    // the GL back ends pass kCopyAllStreamModes.
    void UpdateVertexData(const VertexBufferData& source, uint32_t copyModes);

    // A stream of mode other than 0 maps onto the CPU copy; false and out untouched otherwise.
    bool MapVertexStream(VertexStreamData& out, unsigned stream) override;
    void UnmapVertexStream(unsigned stream) override;
    int GetRuntimeMemorySize() const override { return int(m_VertexDataAllocated); }

    // For each channel present: its address in the CPU copy (or offset from the copy's start) and
    // its stream's stride; absent channels give 0 and 0.
    void GetChannelPointers(const uint8_t* pointers[kShaderChannelCount], uint32_t strides[kShaderChannelCount]) const;
    void GetChannelOffsets(size_t offsets[kShaderChannelCount], uint32_t strides[kShaderChannelCount]) const;

    const ChannelInfoArray& GetChannels() const { return m_Channels; }
    const StreamInfo& GetBufferedStream(unsigned stream) const { return m_BufferedStreams[stream]; }
    const uint8_t* GetVertexData() const { return m_VertexData; }
    uint32_t GetVertexDataUsed() const { return m_VertexDataUsed; }
    uint32_t GetVertexDataAllocated() const { return m_VertexDataAllocated; }
    uint32_t GetVertexCount() const { return m_VertexCount; }

    BufferedVBO(const BufferedVBO&) = delete;
    BufferedVBO& operator=(const BufferedVBO&) = delete;

protected:
    ChannelInfoArray m_Channels;
    StreamInfoArray m_BufferedStreams;
    uint8_t* m_VertexData;
    uint32_t m_VertexDataUsed;
    uint32_t m_VertexCount;
    uint32_t m_VertexDataAllocated;
};

// The device's one transient buffer. A caller asks GetChunk for room, writes at most what it asked
// for, calls ReleaseChunk with what it wrote and then DrawChunk once per pass.
class DynamicVBO
{
public:
    enum RenderMode
    {
        kDrawIndexedTriangles = 0,
        kDrawTriangleStrip = 1,
        kDrawQuads = 2, // no indices: a shared list of quad indices
        kDrawIndexedTriangleStrip = 3
    };

    DynamicVBO();
    virtual ~DynamicVBO() = default;

    // False when the back end cannot provide the memory; the caller then draws nothing.
    virtual bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                          void** outVertices, void** outIndices) = 0;
    // Zero vertices, or zero indices for an indexed mode, leave nothing to draw.
    virtual void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) = 0;
    virtual void DrawChunk(const VertexChannelBindings& channels) = 0;
    virtual void Recreate() {}

    bool IsChunkOpen() const { return m_LendedChunk; }

    // What the GL back ends reserve for a chunk: the bytes raised to the next multiple of 1024;
    // vertex bytes are stride x count, or stride x 8 when count is 0; index bytes two per index.
    static uint32_t ChunkVertexBytes(uint32_t stride, uint32_t vertexCount);
    static uint32_t ChunkIndexBytes(uint32_t indexCount);

protected:
    uint32_t m_LastChunkShaderChannelMask;
    uint32_t m_LastChunkStride;
    uint32_t m_LastChunkVertices;
    uint32_t m_LastChunkIndices;
    uint32_t m_FurtherWord;
    bool m_LendedChunk;
};

// Writes min(destinationBytes / 12, quadCount) groups of six indices (a, b, c, a, c, d) and
// returns the end of what was written.
uint16_t* ConvertQuadIndicesToTriangles(uint16_t* destination, size_t destinationBytes, const uint16_t* quads,
                                        uint32_t quadCount);
