/*
 * Builds the bytes of a serialized file in one of two arrangements, chosen by the format's
 * version. The current version puts the metadata right after the header and the objects behind it;
 * other versions put the objects after the header and the metadata at the end. Either way the
 * objects are placed first to learn their start values, the metadata is built from those, and the
 * object bytes are copied in last. Header numbers are big-endian whatever byte order the metadata
 * has.
 */
#include "Tools/DataWriter/SerializedFileLayout.h"

#include <cstring>

namespace
{
constexpr size_t kObjectAlignment = 8;

size_t AlignUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

void PutBigEndianU32(std::vector<uint8_t>& out, size_t position, uint32_t value)
{
    out[position] = uint8_t(value >> 24);
    out[position + 1] = uint8_t(value >> 16);
    out[position + 2] = uint8_t(value >> 8);
    out[position + 3] = uint8_t(value);
}

// Appends metadata fields in one byte order.
class MetadataBuffer
{
public:
    explicit MetadataBuffer(bool bigEndian) : m_BigEndian(bigEndian) {}

    void U32(uint32_t value)
    {
        // Shifting gives the same bytes on any host: 1 is written as 00 00 00 01 in big-endian
        // order and 01 00 00 00 otherwise.
        for (int i = 0; i < 4; ++i)
            m_Bytes.push_back(uint8_t(value >> (m_BigEndian ? 24 - 8 * i : 8 * i)));
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void U16(uint16_t value)
    {
        m_Bytes.push_back(uint8_t(m_BigEndian ? value >> 8 : value));
        m_Bytes.push_back(uint8_t(m_BigEndian ? value : value >> 8));
    }
    void String(const std::string& text)
    {
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        m_Bytes.push_back(0);
    }
    // A 64-bit id: the low word comes first in little-endian order, second in big-endian order.
    void WideID(int32_t localID)
    {
        // The 32-bit id is sign-extended, so -2 gets a high word of FFFFFFFF.
        uint32_t high = localID < 0 ? 0xFFFFFFFFu : 0;
        U32(m_BigEndian ? high : static_cast<uint32_t>(localID));
        U32(m_BigEndian ? static_cast<uint32_t>(localID) : high);
    }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    bool m_BigEndian;
    std::vector<uint8_t> m_Bytes;
};

// starts must run parallel to objects. An object's record takes 20 bytes, or 24 with wide ids;
// wide ids apply only from version 7 because earlier metadata has no field that announces them.
std::vector<uint8_t> BuildMetadata(const std::vector<SerializedObjectBytes>& objects, const std::vector<uint32_t>& starts,
                                   const std::vector<ExternalReference>& externals, const SerializedFileFormat& format)
{
    const uint32_t version = format.version;
    const bool wideIDs = format.wideLocalIDs && version >= 7;
    MetadataBuffer metadata(format.bigEndian);
    if (version >= 7)
        metadata.String(format.engineVersion);
    if (version >= 8)
        metadata.I32(format.targetPlatform);
    metadata.I32(format.typeTreeFlag);
    if (version >= 7)
        metadata.I32(wideIDs ? 1 : 0);
    metadata.I32(static_cast<int32_t>(objects.size()));
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const SerializedObjectBytes& object = objects[i];
        if (wideIDs)
            metadata.WideID(object.localID);
        else
            metadata.I32(object.localID);
        metadata.U32(starts[i]);
        metadata.U32(static_cast<uint32_t>(object.bytes.size()));
        metadata.I32(object.typeID);
        metadata.U16(static_cast<uint16_t>(object.classID));
        metadata.U16(object.isDestroyed);
    }
    metadata.I32(static_cast<int32_t>(externals.size()));
    for (const ExternalReference& reference : externals)
    {
        if (version >= 6)
            metadata.String("");
        if (version >= 5)
        {
            for (uint32_t word : reference.guid)
                metadata.U32(word);
            metadata.I32(reference.type);
        }
        metadata.String(reference.path);
    }
    if (version >= 5)
        metadata.String("");
    return metadata.Bytes();
}

// Places each object at a multiple of kObjectAlignment from `from`; returns the end of the data.
size_t PlaceObjects(const std::vector<SerializedObjectBytes>& objects, size_t from, std::vector<size_t>& positions)
{
    // From 20, objects of 5 and 3 bytes land at 24 and 32 and the end is 35; nothing is added
    // after the last one. An empty object shares its position with the next.
    size_t position = from;
    for (const SerializedObjectBytes& object : objects)
    {
        position = AlignUp(position, kObjectAlignment);
        positions.push_back(position);
        position += object.bytes.size();
    }
    return position;
}
}

std::vector<uint8_t> LayOutSerializedFile(const std::vector<SerializedObjectBytes>& objects,
                                          const std::vector<ExternalReference>& externals, const SerializedFileFormat& format)
{
    std::vector<size_t> positions;
    std::vector<uint32_t> starts;
    std::vector<uint8_t> file;
    const bool current = format.version == kCurrentSerializedFileVersion;
    if (current)
    {
        // The metadata's size does not depend on the start values, so measure it first.
        std::vector<uint32_t> zeros(objects.size(), 0);
        size_t metadataSize = BuildMetadata(objects, zeros, externals, format).size();
        size_t dataOffset = AlignUp(kSerializedFileHeaderSize + metadataSize + format.extraDataOffset, kObjectAlignment);
        size_t end = PlaceObjects(objects, dataOffset, positions);
        // Starts count from the data area here, so the first is 0; the other layout counts them
        // from the start of the file.
        for (size_t position : positions)
            starts.push_back(static_cast<uint32_t>(position - dataOffset));
        std::vector<uint8_t> metadata = BuildMetadata(objects, starts, externals, format);
        // The zero fill also covers the gaps between objects and the extra space before the data
        // area.
        file.assign(end, 0);
        PutBigEndianU32(file, 0, static_cast<uint32_t>(metadata.size()));
        PutBigEndianU32(file, 4, static_cast<uint32_t>(end));
        PutBigEndianU32(file, 8, format.version);
        PutBigEndianU32(file, 12, static_cast<uint32_t>(dataOffset));
        file[16] = format.bigEndian ? 1 : 0;
        std::memcpy(file.data() + kSerializedFileHeaderSize, metadata.data(), metadata.size());
    }
    else
    {
        size_t end = PlaceObjects(objects, kSerializedFileHeaderSize, positions);
        for (size_t position : positions)
            starts.push_back(static_cast<uint32_t>(position));
        std::vector<uint8_t> metadata = BuildMetadata(objects, starts, externals, format);
        file.assign(end, 0);
        // The byte order comes first in the tail, and the metadata size in the header counts it,
        // hence the + 1. The file size can be set only after the metadata is appended.
        file.push_back(format.bigEndian ? 1 : 0);
        file.insert(file.end(), metadata.begin(), metadata.end());
        PutBigEndianU32(file, 0, static_cast<uint32_t>(metadata.size() + 1));
        PutBigEndianU32(file, 4, static_cast<uint32_t>(file.size()));
        PutBigEndianU32(file, 8, format.version);
    }
    // memcpy must not be given the null pointer that an empty vector may return, even for zero
    // bytes.
    for (size_t i = 0; i < objects.size(); ++i)
        if (!objects[i].bytes.empty())
            std::memcpy(file.data() + positions[i], objects[i].bytes.data(), objects[i].bytes.size());
    return file;
}

// The pointers hold only until bytes is resized. A length of one and a half blocks gives two
// pointers, exactly one block gives one; the last block may be shorter than the block size, and
// for empty input the one pointer must not be read.
std::vector<uint8_t*> MemoryFileBlocks(std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t*> blocks;
    for (size_t at = 0; at < bytes.size() || at == 0; at += kMemorySerializedFileBlockSize)
        blocks.push_back(bytes.data() + at);
    return blocks;
}
