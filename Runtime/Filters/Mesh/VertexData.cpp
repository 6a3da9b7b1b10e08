#include "Runtime/Filters/Mesh/VertexData.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Runtime/Filters/Mesh/VertexFormatConversion.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

const ChannelFormatTable kChannelFormatsFloat = { { { kChannelFormatFloat, 3 }, { kChannelFormatFloat, 3 },
                                                    { kChannelFormatColor, 1 }, { kChannelFormatFloat, 2 },
                                                    { kChannelFormatFloat, 2 }, { kChannelFormatFloat, 4 } } };
const ChannelFormatTable kChannelFormatsHalf = { { { kChannelFormatFloat, 3 }, { kChannelFormatFloat16, 4 },
                                                   { kChannelFormatColor, 1 }, { kChannelFormatFloat16, 2 },
                                                   { kChannelFormatFloat16, 2 }, { kChannelFormatFloat16, 4 } } };
const ChannelFormatTable kChannelFormatsCompressed = { { { kChannelFormatFloat, 3 }, { kChannelFormatByte, 4 },
                                                         { kChannelFormatColor, 1 }, { kChannelFormatFloat16, 2 },
                                                         { kChannelFormatFloat16, 2 }, { kChannelFormatByte, 4 } } };
const StreamMaskSet kStreamMasksSingle = { { kVertexChannelAllMask, 0, 0, 0 } };
const StreamMaskSet kStreamMasksSkinned = { { kVertexChannelPositionMask | kVertexChannelNormalMask |
                                                  kVertexChannelTangentMask,
                                              kVertexChannelColorMask | kVertexChannelTexCoord0Mask |
                                                  kVertexChannelTexCoord1Mask,
                                              0, 0 } };

namespace
{
constexpr size_t kBlockAlignment = 32;
constexpr uint32_t kBlockSpareBytes = 16;
// Vertex counts read from data above this cannot describe a block that fits in 32 bits.
constexpr uint32_t kMaxSerializedVertexCount = 0x7FFFFFFFu / 256u;
const char* const kUnsupportedConversion = "Unsupported conversion of vertex formats";

// The serialized forms of the layout records (the stream fields in their serialized order).
struct SerializedChannelInfo
{
    ChannelInfo info;
    static const char* GetTypeString() { return "ChannelInfo"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(info.stream, "stream");
        transfer.Transfer(info.offset, "offset");
        transfer.Transfer(info.format, "format");
        transfer.Transfer(info.dimension, "dimension");
    }
};

struct SerializedStreamInfo
{
    StreamInfo info;
    static const char* GetTypeString() { return "StreamInfo"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(info.channelMask, "channelMask");
        transfer.Transfer(info.offset, "offset");
        transfer.Transfer(info.stride, "stride");
        transfer.Transfer(info.dividerOp, "dividerOp");
        transfer.Transfer(info.frequency, "frequency");
    }
};

void CopyChannelsBetween(uint32_t count, uint32_t mask, const ChannelInfoArray& sourceChannels,
                         const StreamInfoArray& sourceStreams, const uint8_t* sourceData,
                         const ChannelInfoArray& destinationChannels, const StreamInfoArray& destinationStreams,
                         uint8_t* destinationData)
{
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        if ((mask & (1u << channel)) == 0)
            continue;
        const ChannelInfo& from = sourceChannels[channel];
        const ChannelInfo& to = destinationChannels[channel];
        if (from.dimension == 0 || to.dimension == 0)
            continue;
        const StreamInfo& fromStream = sourceStreams[from.stream];
        const StreamInfo& toStream = destinationStreams[to.stream];
        ChannelCopySpan span = { sourceData + fromStream.offset + from.offset, fromStream.stride, from.format,
                                 from.dimension, destinationData + toStream.offset + to.offset, toStream.stride,
                                 to.format, to.dimension };
        if (!CopyChannelConverting(span, count))
            LogErrorString(kUnsupportedConversion);
    }
}
} // namespace

VertexData::VertexData()
    : m_Channels(), m_Streams(), m_VertexSize(0), m_Data(nullptr), m_CurrentChannels(0), m_VertexCount(0),
      m_DataSize(0)
{
}

VertexData::~VertexData() { FreeBlock(); }

void VertexData::AllocateBlock()
{
    m_Data = static_cast<uint8_t*>(LabeledAllocAligned(size_t(m_DataSize) + kBlockSpareBytes, kBlockAlignment,
                                                       kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
}

void VertexData::FreeBlock()
{
    if (m_Data != nullptr)
        LabeledFree(m_Data, kMemVertexData);
    m_Data = nullptr;
}

void VertexData::Reset()
{
    VertexData empty;
    Swap(empty);
}

void VertexData::ComputeLayout(uint32_t channelMask, uint32_t vertexCount, const StreamMaskSet& streams,
                               const ChannelFormatTable& formats)
{
    m_CurrentChannels = 0;
    m_VertexCount = vertexCount;
    m_VertexSize = 0;
    uint64_t runningOffset = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        StreamInfo& stream = m_Streams[s];
        stream = StreamInfo();
        stream.channelMask = channelMask & streams.masks[s];
        if (stream.channelMask == 0)
            continue;
        m_CurrentChannels |= stream.channelMask;
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if ((stream.channelMask & (1u << c)) == 0)
                continue;
            const ChannelFormat& format = formats.channels[c];
            m_Channels[c] = ChannelInfo{ uint8_t(s), stream.stride, format.format, format.dimension };
            stream.stride = uint8_t(stream.stride + format.dimension * VertexChannelFormatSize(format.format));
        }
        runningOffset = (runningOffset + 15u) & ~uint64_t(15u);
        stream.offset = uint32_t(runningOffset);
        m_VertexSize += stream.stride;
        runningOffset += uint64_t(stream.stride) * vertexCount;
    }
    for (int c = 0; c < kShaderChannelCount; ++c)
        if ((m_CurrentChannels & (1u << c)) == 0)
            m_Channels[c] = ChannelInfo();
    m_DataSize = uint32_t(runningOffset);
}

void VertexData::Resize(uint32_t vertexCount, uint32_t channelMask, const StreamMaskSet& streams,
                        const ChannelFormatTable& formats)
{
    ChannelInfoArray oldChannels;
    StreamInfoArray oldStreams;
    std::memcpy(oldChannels, m_Channels, sizeof(oldChannels));
    std::memcpy(oldStreams, m_Streams, sizeof(oldStreams));
    uint8_t* oldData = m_Data;
    const uint32_t oldChannelMask = m_CurrentChannels;
    const uint32_t oldCount = m_VertexCount;

    ComputeLayout(channelMask, vertexCount, streams, formats);

    bool sameLayout = std::memcmp(oldChannels, m_Channels, sizeof(oldChannels)) == 0;
    for (int s = 0; s < kMaxVertexStreams && sameLayout; ++s)
        sameLayout = oldStreams[s] == m_Streams[s];
    if (oldData != nullptr && sameLayout)
    {
        m_Data = static_cast<uint8_t*>(LabeledRealloc(oldData, size_t(m_DataSize) + kBlockSpareBytes, kBlockAlignment,
                                                      kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
        return;
    }
    AllocateBlock();
    if (oldData == nullptr)
        return;
    CopyChannelsBetween(std::min(oldCount, vertexCount), oldChannelMask & m_CurrentChannels, oldChannels, oldStreams,
                        oldData, m_Channels, m_Streams, m_Data);
    LabeledFree(oldData, kMemVertexData);
}

void VertexData::ReleaseData() { FreeBlock(); }

void VertexData::Swap(VertexData& other)
{
    std::swap(m_Channels, other.m_Channels);
    std::swap(m_Streams, other.m_Streams);
    std::swap(m_VertexSize, other.m_VertexSize);
    std::swap(m_Data, other.m_Data);
    std::swap(m_CurrentChannels, other.m_CurrentChannels);
    std::swap(m_VertexCount, other.m_VertexCount);
    std::swap(m_DataSize, other.m_DataSize);
}

void VertexData::CopyChannels(uint32_t vertexCount, uint32_t channelMask, const VertexData& source,
                              VertexData& destination)
{
    if (source.m_Data == nullptr || destination.m_Data == nullptr)
        return;
    vertexCount = std::min({ vertexCount, source.m_VertexCount, destination.m_VertexCount });
    CopyChannelsBetween(vertexCount, channelMask, source.m_Channels, source.m_Streams, source.m_Data,
                        destination.m_Channels, destination.m_Streams, destination.m_Data);
}

void VertexData::GetStreamMasks(uint32_t masks[kMaxVertexStreams]) const
{
    for (int s = 0; s < kMaxVertexStreams; ++s)
        masks[s] = m_Streams[s].channelMask;
}

void VertexData::GetChannelFormats(ChannelFormatTable& out) const
{
    for (int c = 0; c < kShaderChannelCount; ++c)
        out.channels[c] = m_Channels[c].dimension != 0 ? ChannelFormat{ m_Channels[c].format, m_Channels[c].dimension }
                                                       : ChannelFormat{ 0, 0 };
}

bool VertexData::StreamsFitMasks(const StreamMaskSet& streams) const
{
    for (int s = 0; s < kMaxVertexStreams; ++s)
        if ((m_Streams[s].channelMask & ~streams.masks[s]) != 0)
            return false;
    return true;
}

bool VertexData::FormatsMatch(const ChannelFormatTable& formats) const
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = m_Channels[c];
        if (info.dimension != 0 &&
            (info.format != formats.channels[c].format || info.dimension != formats.channels[c].dimension))
            return false;
    }
    return true;
}

uint8_t* VertexData::GetChannelPointer(int channel) const
{
    const ChannelInfo& info = m_Channels[channel];
    if (info.dimension == 0 || m_Data == nullptr)
        return nullptr;
    return m_Data + m_Streams[info.stream].offset + info.offset;
}

void* VertexData::GetChannelEnd(int channel) const
{
    uint8_t* start = GetChannelPointer(channel);
    return start != nullptr ? start + size_t(m_VertexCount) * GetChannelStride(channel) : nullptr;
}

template<class TransferFunction>
void VertexData::ReadLayout(TransferFunction& transfer)
{
    transfer.Transfer(m_CurrentChannels, "m_CurrentChannels");
    transfer.Transfer(m_VertexCount, "m_VertexCount");
    dynamic_array<SerializedChannelInfo> channels(kMemDynamicArray);
    transfer.Transfer(channels, "m_Channels");
    if (channels.size() == kShaderChannelCount)
        for (int c = 0; c < kShaderChannelCount; ++c)
            m_Channels[c] = channels[c].info;
    dynamic_array<SerializedStreamInfo> streams(kMemDynamicArray);
    transfer.Transfer(streams, "m_Streams");
    for (int s = 0; s < kMaxVertexStreams; ++s)
        m_Streams[s] = streams.size() == kMaxVertexStreams ? streams[s].info : StreamInfo();
}

template<class TransferFunction>
void VertexData::Transfer(TransferFunction& transfer)
{
    if constexpr (TransferFunction::IsReading())
    {
        FreeBlock();
        ReadLayout(transfer);
        uint32_t streamChannels = 0;
        bool valid = m_VertexCount <= kMaxSerializedVertexCount;
        for (const StreamInfo& stream : m_Streams)
        {
            valid = valid && (stream.channelMask & ~uint32_t(kVertexChannelAllMask)) == 0 &&
                    (stream.channelMask & streamChannels) == 0;
            streamChannels |= stream.channelMask;
        }
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            const ChannelInfo& info = m_Channels[c];
            valid = valid && info.format <= kChannelFormatByte && info.dimension <= 4 &&
                    ((streamChannels & (1u << c)) == 0 || info.dimension != 0);
        }
        if (valid && streamChannels != 0)
        {
            StreamMaskSet masks;
            ChannelFormatTable formats;
            GetStreamMasks(masks.masks);
            GetChannelFormats(formats);
            ComputeLayout(streamChannels, m_VertexCount, masks, formats);
        }
        else if (valid)
            ComputeLayout(m_CurrentChannels & kVertexChannelAllMask, m_VertexCount, kStreamMasksSingle,
                          kChannelFormatsFloat);
        uint32_t byteCount = 0;
        transfer.TransferTypelessSize(byteCount, "m_DataSize");
        if (!valid || byteCount != m_DataSize)
        {
            LogErrorString("Vertex data does not match the layout it describes");
            transfer.TransferTypelessBytes(byteCount, nullptr);
            Reset();
            return;
        }
        AllocateBlock();
        transfer.TransferTypelessBytes(byteCount, m_Data);
    }
    else
    {
        transfer.Transfer(m_CurrentChannels, "m_CurrentChannels");
        transfer.Transfer(m_VertexCount, "m_VertexCount");
        dynamic_array<SerializedChannelInfo> channels(kMemDynamicArray);
        dynamic_array<SerializedStreamInfo> streams(kMemDynamicArray);
        for (const ChannelInfo& info : m_Channels)
            channels.push_back(SerializedChannelInfo{ info });
        for (const StreamInfo& info : m_Streams)
            streams.push_back(SerializedStreamInfo{ info });
        transfer.Transfer(channels, "m_Channels");
        transfer.Transfer(streams, "m_Streams");
        uint32_t byteCount = m_Data != nullptr ? m_DataSize : 0;
        transfer.TransferTypelessSize(byteCount, "m_DataSize");
        transfer.TransferTypelessBytes(byteCount, m_Data);
    }
}

template void VertexData::Transfer(WriteStreamTransfer&);
template void VertexData::Transfer(ReadStreamTransfer&);
template void VertexData::Transfer(ReferenceRemapTransfer&);
template void VertexData::Transfer(TypeTreeBuildTransfer&);
