#include "Runtime/Serialize/SerializedFileMetadata.h"

#include <cstring>
#include <string>

#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Serialize/SerializedFile.h"

namespace
{
// Classes and types renumbered since the files were written.
constexpr int32_t kObsoleteClassID = 1012;
constexpr int32_t kReplacementClassID = 1011;

// Bounded reads over the metadata block in one byte order.
template<bool Swapped>
class MetadataCursor
{
public:
    MetadataCursor(const uint8_t* data, size_t size) : m_Current(data), m_End(data + size) {}

    size_t Remaining() const { return static_cast<size_t>(m_End - m_Current); }

    bool ReadU32(uint32_t& value)
    {
        if (Remaining() < 4)
            return false;
        std::memcpy(&value, m_Current, 4);
        if constexpr (Swapped)
            value = __builtin_bswap32(value);
        m_Current += 4;
        return true;
    }
    bool ReadI32(int32_t& value)
    {
        uint32_t word;
        if (!ReadU32(word))
            return false;
        value = static_cast<int32_t>(word);
        return true;
    }
    bool ReadU16(uint16_t& value)
    {
        if (Remaining() < 2)
            return false;
        std::memcpy(&value, m_Current, 2);
        if constexpr (Swapped)
            value = __builtin_bswap16(value);
        m_Current += 2;
        return true;
    }
    bool ReadString(std::string& text)
    {
        if (Remaining() == 0)
            return false; // an empty block may have no bytes at all behind it
        const void* nul = std::memchr(m_Current, 0, Remaining());
        if (nul == nullptr)
            return false;
        const uint8_t* stop = static_cast<const uint8_t*>(nul);
        text.assign(reinterpret_cast<const char*>(m_Current), static_cast<size_t>(stop - m_Current));
        m_Current = stop + 1;
        return true;
    }
    // The next byteCount bytes, the cursor moved past them; null when fewer remain.
    const uint8_t* Take(size_t byteCount)
    {
        if (Remaining() < byteCount)
            return nullptr;
        const uint8_t* taken = m_Current;
        m_Current += byteCount;
        return taken;
    }
    static uint32_t DecodeU32(const uint8_t* bytes)
    {
        uint32_t value;
        std::memcpy(&value, bytes, 4);
        if constexpr (Swapped)
            value = __builtin_bswap32(value);
        return value;
    }
    static uint16_t DecodeU16(const uint8_t* bytes)
    {
        uint16_t value;
        std::memcpy(&value, bytes, 2);
        if constexpr (Swapped)
            value = __builtin_bswap16(value);
        return value;
    }
    // A count of entries of at least minimumEntrySize bytes each that the remaining bytes can hold.
    bool ReadCount(size_t minimumEntrySize, int32_t& count)
    {
        return ReadI32(count) && count >= 0 && static_cast<size_t>(count) <= Remaining() / minimumEntrySize;
    }

private:
    const uint8_t* m_Current;
    const uint8_t* m_End;
};

bool IsExpectedEngineVersion(const std::string& version)
{
    size_t lineFeed = version.find('\n');
    if (lineFeed != std::string::npos)
        return version.compare(lineFeed + 1, std::string::npos, "1") == 0;
    return version == kExpectedSerializedEngineVersion;
}

const char* const kBuildTargetMessage =
    "The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
    "Please make sure to build asset bundles using the build target platform that it is used by.\n"
    "File's Build target is: %d\n";
}

template<bool Swapped>
class SerializedFileMetadataParser
{
    using Cursor = MetadataCursor<Swapped>;

public:
    SerializedFileMetadataParser(SerializedFile& file, const uint8_t* data, size_t size, const SerializedFileMetadataBounds& bounds)
        : m_File(file), m_Cursor(data, size), m_Bounds(bounds) {}

    bool Parse()
    {
        const uint32_t version = m_Bounds.version;
        std::string engineVersion;
        if (version >= 7 && !m_Cursor.ReadString(engineVersion))
            return false;
        if (version >= 8)
        {
            if (!m_Cursor.ReadI32(m_File.m_TargetPlatform))
                return false;
            if (m_File.m_TargetPlatform != kSerializedFileTargetPlatform)
            {
                ReportSerializeError(FormatSerializeMessage(kBuildTargetMessage, int(m_File.m_TargetPlatform)));
                return false;
            }
        }
        int32_t typeTreeFlag = 0;
        if (!m_Cursor.ReadI32(typeTreeFlag))
            return false;
        if (typeTreeFlag != 0)
            ReportSerializeError("Serialized file contains typetree's but the target can't use them. Will ignore typetrees.");
        int32_t wideIDs = 0;
        if (version >= 7 && !m_Cursor.ReadI32(wideIDs))
            return false;

        if (!ReadObjectTable(wideIDs != 0))
            return false;

        bool checkVersion = !m_File.m_Objects.empty() && typeTreeFlag == 0 && !(m_File.m_Options & kSerializedFileOptionBuiltinResources);
        if (checkVersion && !IsExpectedEngineVersion(engineVersion))
        {
            ReportSerializeError(FormatSerializeMessage("Invalid serialized file version. File: \"%s\". Expected version: %s. Actual version: %s.",
                                                        m_File.m_Reader->GetSourceName().c_str(), kExpectedSerializedEngineVersion,
                                                        engineVersion.c_str()));
            return false;
        }

        if (!ReadExternals())
            return false;
        std::string trailing;
        return version < 5 || m_Cursor.ReadString(trailing);
    }

private:
    // The entries are of a fixed size, so the table's bytes are taken at once and decoded in place
    // (one entry per object of the file).
    bool ReadObjectTable(bool wideIDs)
    {
        const size_t entrySize = wideIDs ? 24 : 20;
        int32_t count = 0;
        if (!m_Cursor.ReadCount(entrySize, count))
            return false;
        const uint8_t* bytes = m_Cursor.Take(size_t(count) * entrySize);
        dynamic_array<ObjectTableEntry>& objects = m_File.m_Objects;
        const size_t first = objects.size();
        objects.resize_uninitialized(first + size_t(count));
        if (bytes == nullptr || objects.size() != first + size_t(count))
        {
            objects.resize_uninitialized(first);
            return false;
        }
        for (int32_t i = 0; i < count; ++i, bytes += entrySize)
        {
            const uint8_t* fields = bytes + entrySize - 16;
            int32_t start = int32_t(Cursor::DecodeU32(fields));
            int32_t size = int32_t(Cursor::DecodeU32(fields + 4));
            int64_t absoluteStart = int64_t(start) + m_Bounds.dataOffset;
            if (start < 0 || size < 0 || absoluteStart + size > int64_t(m_Bounds.dataLimit))
            {
                objects.resize_uninitialized(first + size_t(i));
                return false;
            }
            ObjectTableEntry& entry = objects[first + size_t(i)];
            entry.localID = ReadLocalID(wideIDs, bytes);
            entry.byteStart = static_cast<uint32_t>(absoluteStart);
            entry.byteSize = static_cast<uint32_t>(size);
            entry.typeID = int32_t(Cursor::DecodeU32(fields + 8));
            entry.classID = static_cast<int16_t>(Cursor::DecodeU16(fields + 12));
            entry.isDestroyed = Cursor::DecodeU16(fields + 14);
            if (entry.classID == kObsoleteClassID)
                entry.classID = kReplacementClassID;
            if (entry.typeID == kObsoleteClassID)
                entry.typeID = kReplacementClassID;
        }
        return true;
    }

    // 8-byte ids keep their low word: first in little-endian order, second in big-endian order.
    static int32_t ReadLocalID(bool wideIDs, const uint8_t* bytes)
    {
        if (!wideIDs)
            return int32_t(Cursor::DecodeU32(bytes));
        return int32_t(Cursor::DecodeU32(Swapped ? bytes + 4 : bytes));
    }

    bool ReadExternals()
    {
        const uint32_t version = m_Bounds.version;
        // Fewest bytes of one entry: the strings' NULs, the GUID and the type.
        size_t minimumEntrySize = version < 5 ? 1 : (version == 5 ? 21 : 22);
        int32_t count = 0;
        if (!m_Cursor.ReadCount(minimumEntrySize, count))
            return false;
        for (int32_t i = 0; i < count; ++i)
        {
            ExternalReference reference;
            if (version >= 5)
            {
                std::string ignored;
                if (version >= 6 && !m_Cursor.ReadString(ignored))
                    return false;
                for (uint32_t& word : reference.guid)
                    if (!m_Cursor.ReadU32(word))
                        return false;
                if (!m_Cursor.ReadI32(reference.type))
                    return false;
            }
            if (!m_Cursor.ReadString(reference.path) || !m_File.m_Externals.push_back(std::move(reference)))
                return false;
        }
        return true;
    }

    SerializedFile& m_File;
    MetadataCursor<Swapped> m_Cursor;
    SerializedFileMetadataBounds m_Bounds;
};

bool ReadSerializedFileMetadata(SerializedFile& file, const uint8_t* data, size_t size, const SerializedFileMetadataBounds& bounds)
{
    return SerializedFileMetadataParser<false>(file, data, size, bounds).Parse();
}

bool ReadSerializedFileMetadataSwapped(SerializedFile& file, const uint8_t* data, size_t size, const SerializedFileMetadataBounds& bounds)
{
    return SerializedFileMetadataParser<true>(file, data, size, bounds).Parse();
}
