#pragma once
// VertexData: the vertices of one mesh, up to six channels (position, normal, colour, two UV sets,
// tangent) in one 32-byte aligned block divided into up to four interleaved streams. It decides
// the layout, re-lays out and converts existing vertices when channels, formats or the count
// change, gives strided access to each channel and serializes itself as a mesh's "m_VertexData".

#include <cstddef>
#include <cstdint>

#include "Runtime/Geometry/StrideIterator.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

enum VertexChannelMask
{
    kVertexChannelPositionMask = 1 << kShaderChannelVertex,
    kVertexChannelNormalMask = 1 << kShaderChannelNormal,
    kVertexChannelColorMask = 1 << kShaderChannelColor,
    kVertexChannelTexCoord0Mask = 1 << kShaderChannelTexCoord0,
    kVertexChannelTexCoord1Mask = 1 << kShaderChannelTexCoord1,
    kVertexChannelTangentMask = 1 << kShaderChannelTangent,
    kVertexChannelAllMask = 0x3F
};

struct ChannelFormat
{
    uint8_t format;
    uint8_t dimension;
};
// One (format, dimension) per channel, in channel order.
struct ChannelFormatTable
{
    ChannelFormat channels[kShaderChannelCount];
};
// The channels each of the four streams may hold.
struct StreamMaskSet
{
    uint32_t masks[kMaxVertexStreams];
};

extern const ChannelFormatTable kChannelFormatsFloat;
extern const ChannelFormatTable kChannelFormatsHalf;
extern const ChannelFormatTable kChannelFormatsCompressed;
extern const StreamMaskSet kStreamMasksSingle;  // everything in stream 0
extern const StreamMaskSet kStreamMasksSkinned; // position, normal, tangent; then colour and UVs

class VertexData
{
public:
    VertexData();
    ~VertexData();
    VertexData(const VertexData&) = delete;
    VertexData& operator=(const VertexData&) = delete;

    // Lays out the requested channels over the stream set with the table's formats; touches no
    // block. Each stream starts on a 16-byte boundary.
    void ComputeLayout(uint32_t channelMask, uint32_t vertexCount, const StreamMaskSet& streams,
                       const ChannelFormatTable& formats);
    // Lays out again and moves the existing vertices into the new layout (in place when the
    // layout is unchanged, else through the per-channel conversion). New channels and vertices
    // beyond the old count are left for the caller to fill.
    void Resize(uint32_t vertexCount, uint32_t channelMask, const StreamMaskSet& streams,
                const ChannelFormatTable& formats);
    // Frees the block, keeping the layout and counts.
    void ReleaseData();
    void Swap(VertexData& other);
    // Converting copy of the masked channels of the first vertexCount vertices.
    static void CopyChannels(uint32_t vertexCount, uint32_t channelMask, const VertexData& source,
                             VertexData& destination);

    void GetStreamMasks(uint32_t masks[kMaxVertexStreams]) const;
    void GetChannelFormats(ChannelFormatTable& out) const;
    bool StreamsFitMasks(const StreamMaskSet& streams) const;
    // Present channels only; absent ones match any table.
    bool FormatsMatch(const ChannelFormatTable& formats) const;

    StrideIterator<Vector3f> GetVector3fChannel(int channel) const { return GetChannel<Vector3f>(channel); }
    StrideIterator<ColorRGBA32> GetColor32Channel(int channel) const { return GetChannel<ColorRGBA32>(channel); }
    StrideIterator<Vector2f> GetVector2fChannel(int channel) const { return GetChannel<Vector2f>(channel); }
    StrideIterator<Vector4f> GetVector4fChannel(int channel) const { return GetChannel<Vector4f>(channel); }
    // Start + vertex count x stride; null for an absent channel.
    void* GetChannelEnd(int channel) const;
    // The channel's first byte, or null when it is absent or there is no block.
    uint8_t* GetChannelPointer(int channel) const;
    int GetChannelStride(int channel) const { return m_Streams[m_Channels[channel].stream].stride; }

    const ChannelInfo& GetChannel(int channel) const { return m_Channels[channel]; }
    const ChannelInfoArray& GetChannels() const { return m_Channels; }
    const StreamInfo& GetStream(int stream) const { return m_Streams[stream]; }
    const StreamInfoArray& GetStreams() const { return m_Streams; }
    uint32_t GetVertexSize() const { return m_VertexSize; }
    uint8_t* GetDataPtr() const { return m_Data; }
    uint32_t GetDataSize() const { return m_DataSize; }
    uint32_t GetVertexCount() const { return m_VertexCount; }
    uint32_t GetChannelMask() const { return m_CurrentChannels; }
    bool HasChannel(int channel) const { return m_Channels[channel].dimension != 0; }

    // "m_CurrentChannels", "m_VertexCount", "m_Channels", "m_Streams", then the bytes as
    // "m_DataSize". Data whose formats, dimensions or byte count do not match the layout it
    // describes is refused: logged, and the vertex data is left empty.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    static const char* GetTypeString() { return "VertexData"; }

private:
    template<class T> StrideIterator<T> GetChannel(int channel) const
    {
        return StrideIterator<T>{ reinterpret_cast<T*>(GetChannelPointer(channel)), GetChannelStride(channel) };
    }
    void AllocateBlock();
    void FreeBlock();
    void Reset();
    template<class TransferFunction> void ReadLayout(TransferFunction& transfer);

    ChannelInfoArray m_Channels;
    StreamInfoArray m_Streams;
    uint32_t m_VertexSize;
    uint8_t* m_Data;
    uint32_t m_CurrentChannels;
    uint32_t m_VertexCount;
    uint32_t m_DataSize;
};
