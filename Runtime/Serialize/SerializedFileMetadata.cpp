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
    bool ReadObjectTable(bool wideIDs)
    {
        int32_t count = 0;
        if (!m_Cursor.ReadCount(wideIDs ? 24 : 20, count))
            return false;
        m_File.m_Objects.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            ObjectTableEntry entry;
            if (!ReadLocalID(wideIDs, entry.localID))
                return false;
            int32_t start, size;
            uint16_t classID;
            if (!m_Cursor.ReadI32(start) || !m_Cursor.ReadI32(size) || !m_Cursor.ReadI32(entry.typeID) || !m_Cursor.ReadU16(classID)
                || !m_Cursor.ReadU16(entry.isDestroyed))
                return false;
            int64_t absoluteStart = int64_t(start) + m_Bounds.dataOffset;
            if (start < 0 || size < 0 || absoluteStart + size > int64_t(m_Bounds.dataLimit))
                return false;
            entry.byteStart = static_cast<uint32_t>(absoluteStart);
            entry.byteSize = static_cast<uint32_t>(size);
            entry.classID = static_cast<int16_t>(classID);
            if (entry.classID == kObsoleteClassID)
                entry.classID = kReplacementClassID;
            if (entry.typeID == kObsoleteClassID)
                entry.typeID = kReplacementClassID;
            m_File.m_Objects.push_back(entry);
        }
        return m_File.m_Objects.size() == static_cast<size_t>(count);
    }

    // 8-byte ids keep their low word: first in little-endian order, second in big-endian order.
    bool ReadLocalID(bool wideIDs, int32_t& localID)
    {
        if (!wideIDs)
            return m_Cursor.ReadI32(localID);
        int32_t first, second;
        if (!m_Cursor.ReadI32(first) || !m_Cursor.ReadI32(second))
            return false;
        localID = Swapped ? second : first;
        return true;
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
