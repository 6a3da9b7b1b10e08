#include "Runtime/Serialize/SerializedFile.h"

#include <algorithm>
#include <new>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/UnreadableDataFile.h"
#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Serialize/SerializedFileMetadata.h"

const char* const kExpectedSerializedEngineVersion = "2.6.4f1";

namespace
{
// The four hide-flag bits of an object's flags word.
constexpr int kAllHideFlags = 0xF;

template<class Reader, class... Args>
CacheReaderBase* NewReader(Args&&... args)
{
    void* memory = LabeledAlloc(sizeof(Reader), kMemFile, false, __FILE__, __LINE__);
    return memory != nullptr ? new (memory) Reader(std::forward<Args>(args)...) : nullptr;
}

uint32_t BigEndianU32(const uint8_t* bytes)
{
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

struct SerializedFileHeader
{
    uint32_t metadataSize;
    uint32_t fileSize;
    uint32_t version;
    uint32_t dataOffset;
    uint8_t endianness;
};

// Where the metadata lies and what bounds the objects; false when the header is unusable.
struct MetadataPlacement
{
    uint32_t metadataStart;
    uint32_t metadataSize;
    uint32_t dataOffset;
    uint32_t dataLimit;
    uint8_t endianness;
};

bool PlaceMetadata(CacheReaderBase& reader, uint32_t base, const SerializedFileHeader& header, MetadataPlacement& placement)
{
    uint64_t sourceLength = reader.GetTotalLength();
    if (header.metadataSize == 0xFFFFFFFFu || header.version == 1 || header.version > kCurrentSerializedFileVersion)
        return false;
    if (uint64_t(base) + header.fileSize > sourceLength)
        return false;
    if (header.version == kCurrentSerializedFileVersion)
    {
        // The objects' data lies after the header and the metadata, never over them.
        uint64_t metadataEnd = uint64_t(kSerializedFileHeaderSize) + header.metadataSize;
        if (header.dataOffset > header.fileSize || metadataEnd > header.fileSize || header.dataOffset < metadataEnd)
            return false;
        placement = { kSerializedFileHeaderSize, header.metadataSize, header.dataOffset, header.fileSize, header.endianness };
        return true;
    }
    if (header.metadataSize == 0 || header.metadataSize > header.fileSize)
        return false;
    uint32_t endiannessPosition = header.fileSize - header.metadataSize;
    uint8_t endianness = 0;
    CacheReaderBase::ReadBlockRange(reader, &endianness, base + endiannessPosition, 1);
    placement = { endiannessPosition + 1, header.metadataSize - 1, 0, endiannessPosition, endianness };
    return true;
}
}

SerializedFile::SerializedFile()
    : m_BasePosition(0), m_Objects(kMemSerialization), m_Swapped(false), m_IsMemoryFile(false), m_Options(0),
      m_TargetPlatform(-2), m_Reader(nullptr), m_ResourceImages{ nullptr, nullptr, nullptr }
{
}

SerializedFile::~SerializedFile()
{
    if (m_Reader != nullptr)
    {
        m_Reader->~CacheReaderBase();
        LabeledFree(m_Reader, kMemFile);
    }
}

bool SerializedFile::OpenFile(const std::string& path, ResourceImage* const images[kResourceImageCount], uint32_t blockSize,
                              uint32_t cachedBlockCount, uint32_t options, uint32_t basePosition)
{
    m_BasePosition = basePosition;
    m_Reader = NewReader<FileCacherRead>(path, blockSize, cachedBlockCount);
    for (int i = 0; i < kResourceImageCount; ++i)
        m_ResourceImages[i] = images != nullptr ? images[i] : nullptr;
    return m_Reader != nullptr && Initialize(options);
}

bool SerializedFile::OpenMemory(const std::string&, uint8_t** blocks, uint32_t totalLength, uint32_t basePosition, uint32_t options)
{
    m_IsMemoryFile = true;
    m_BasePosition = basePosition;
    m_Reader = NewReader<MemoryCacherReadBlocks>(blocks, totalLength, uint32_t(kMemorySerializedFileBlockSize));
    return m_Reader != nullptr && Initialize(options);
}

bool SerializedFile::Initialize(uint32_t options)
{
    m_Options = options | kSerializedFileOptionRead;
    m_Swapped = (m_Options & kSerializedFileOptionSwapped) != 0;
    return m_Reader == nullptr || ReadSerializedFileHeader(*this);
}

bool ReadSerializedFileHeader(SerializedFile& file)
{
    CacheReaderBase& reader = *file.m_Reader;
    uint32_t base = file.m_BasePosition;
    if (reader.GetTotalLength() < kSerializedFileHeaderSize || uint64_t(base) + kSerializedFileHeaderSize > reader.GetTotalLength())
        return false;
    uint8_t bytes[kSerializedFileHeaderSize];
    CacheReaderBase::ReadBlockRange(reader, bytes, base, sizeof(bytes));
    SerializedFileHeader header = { BigEndianU32(bytes), BigEndianU32(bytes + 4), BigEndianU32(bytes + 8), BigEndianU32(bytes + 12), bytes[16] };

    MetadataPlacement placement;
    if (!PlaceMetadata(reader, base, header, placement) || placement.endianness > 1)
        return false;
    file.m_Swapped = placement.endianness != 0;

    dynamic_array<uint8_t> metadata(kMemSerialization);
    metadata.resize_uninitialized(placement.metadataSize);
    if (metadata.size() != placement.metadataSize)
        return false; // out of memory, reported by the memory manager
    CacheReaderBase::ReadBlockRange(reader, metadata.data(), base + placement.metadataStart, placement.metadataSize);

    const SerializedFileMetadataBounds bounds = { header.version, placement.dataOffset, placement.dataLimit };
    bool parsed = file.m_Swapped ? ReadSerializedFileMetadataSwapped(file, metadata.data(), metadata.size(), bounds)
                                 : ReadSerializedFileMetadata(file, metadata.data(), metadata.size(), bounds);
    if (!parsed)
    {
        ReportSerializeError(FormatSerializeMessage("Failed to read file '%s' because it is corrupted.", reader.GetSourceName().c_str()));
        return false;
    }
    return true;
}

const ObjectTableEntry* SerializedFile::SearchEntry(int32_t localID) const
{
    const ObjectTableEntry* found = std::lower_bound(m_Objects.begin(), m_Objects.end(), localID,
                                                     [](const ObjectTableEntry& entry, int32_t id) { return entry.localID < id; });
    return found != m_Objects.end() && found->localID == localID ? found : nullptr;
}

void SerializedFile::LoadObjectData(int32_t localID, int32_t instanceID, ObjectCreationMode mode, bool persistent, Object*& object)
{
    ObjectReader reader(*this, mode);
    reader.Load(localID, instanceID, persistent, object);
}

SerializedFile::ObjectReader::ObjectReader(SerializedFile& file, ObjectCreationMode mode) : m_File(file), m_Mode(mode)
{
    uint32_t options = file.m_Options | kReadWriteFromSerializedFile;
    if (mode == CreationModeFromLoadingThread)
        options |= kThreadedSerialization;
    m_Transfer.SetFlags(options);
    m_Transfer.SetResourceImages(file.m_ResourceImages);
}

void SerializedFile::ObjectReader::Load(int32_t localID, int32_t instanceID, bool persistent, Object*& object)
{
    const ObjectTableEntry* entry = m_File.FindEntry(localID);
    if (entry == nullptr || entry->isDestroyed)
        return;

    if (object == nullptr)
    {
        object = ProduceObjectOfClass(entry->classID, instanceID, kMemBaseObject, m_Mode);
        if (object == nullptr)
        {
            ReportSerializeError(FormatSerializeMessage("Could not produce class with ID %d", int(entry->classID)));
            return;
        }
    }
    object->SetPersistentFlag(persistent);

    if (!m_File.m_Swapped)
    {
        size_t rangeStart = size_t(m_File.m_BasePosition) + entry->byteStart;
        m_Transfer.RetargetReader(*m_File.m_Reader, rangeStart, entry->byteSize, m_File.m_BasePosition);
        object->ReadSerialized(m_Transfer);
        const bool outOfRange = m_Transfer.HasFailed();
        int readBytes = static_cast<int>(m_Transfer.FinishRange() - rangeStart);
        int expectedBytes = static_cast<int>(entry->byteSize);
        if ((outOfRange || readBytes != expectedBytes) && !m_File.m_DataFileName.empty())
            ReportUnreadableDataFile(m_File.m_DataFileName);
        if (readBytes != expectedBytes)
        {
            if (entry->classID == ClassID_MonoBehaviour)
                ReportSerializeError(FormatSerializeMessage(
                    "A script behaviour has a different serialization layout when loading. (Read %d bytes but expected %d bytes)\n"
                    "Did you #ifdef TARNU_EDITOR a section of your serialized properties in any of your scripts?",
                    readBytes, expectedBytes));
            else
                ReportSerializeError(FormatSerializeMessage("Mismatched serialization in the builtin class '%s'. (Read %d bytes but expected %d bytes)",
                                                            ClassRegistry::ClassIDToName(entry->classID), readBytes, expectedBytes));
        }
    }

    if (m_File.m_Options & kSerializedFileOptionBuiltinResources)
        object->SetHideFlags(kAllHideFlags);
}

bool SerializedFile::IsAvailable(int32_t localID) const
{
    const ObjectTableEntry* entry = FindEntry(localID);
    return entry != nullptr && entry->isDestroyed == 0;
}

int16_t SerializedFile::GetClassID(int32_t localID) const
{
    const ObjectTableEntry* entry = FindEntry(localID);
    return entry != nullptr ? entry->classID : int16_t(-1);
}

namespace
{
// The objects of a load by class, for the memory of those to be produced. A file holds few
// classes: each is found through a slot of its id's low bits, the registry asked once a class.
class ClassTally
{
public:
    ClassTally() : m_Classes(kMemSerializationTemp), m_Slots(), m_OutOfMemory() {}

    // Counts one object of the class; true when the class can be loaded (it has a factory).
    bool Add(int classID)
    {
        const uint32_t slot = m_Slots[static_cast<uint16_t>(classID) % kSlots];
        Tally* tally = slot != 0 && m_Classes[slot - 1].classID == classID ? &m_Classes[slot - 1] : TallyOf(classID);
        ++tally->count;
        return tally->loadable;
    }

    // Reserves in the batch the memory of the counted objects of concrete classes, by size.
    void Reserve(ObjectMemoryBatch& batch) const
    {
        dynamic_array<Tally> bySize(kMemSerializationTemp);
        for (const Tally& tally : m_Classes)
        {
            if (tally.objectSize == 0)
                continue;
            size_t i = 0;
            while (i < bySize.size() && bySize[i].objectSize != tally.objectSize)
                ++i;
            if (i == bySize.size())
                bySize.push_back(Tally{ 0, tally.objectSize, 0, true });
            bySize[i].count += tally.count;
        }
        for (const Tally& tally : bySize)
            batch.Reserve(tally.objectSize, tally.count);
    }

private:
    struct Tally
    {
        int classID;
        size_t objectSize; // 0 for a class that produces no object
        size_t count;
        bool loadable;
    };

    // A class whose slot another class holds is searched for.
    Tally* TallyOf(int classID)
    {
        for (Tally& tally : m_Classes)
        {
            if (tally.classID == classID)
                return &tally;
        }
        const ClassInfo* info = ClassRegistry::Find(classID);
        const bool loadable = info != nullptr && info->factory != nullptr;
        const size_t count = m_Classes.size();
        m_Classes.push_back(Tally{ classID, loadable && !info->isAbstract ? info->objectSize : 0, 0, loadable });
        if (m_Classes.size() == count)
        {
            // Out of memory (reported by the memory manager): the class is left out.
            m_OutOfMemory = Tally{ classID, 0, 0, false };
            return &m_OutOfMemory;
        }
        uint32_t& slot = m_Slots[static_cast<uint16_t>(classID) % kSlots];
        if (slot == 0)
            slot = static_cast<uint32_t>(m_Classes.size());
        return &m_Classes.back();
    }

    static constexpr size_t kSlots = 64;
    dynamic_array<Tally> m_Classes;
    uint32_t m_Slots[kSlots]; // 1 + the index in m_Classes of the slot's class, 0 for none
    Tally m_OutOfMemory;
};
}

void SerializedFile::GetLoadableLocalIDs(dynamic_array<int32_t>& localIDs, ObjectMemoryBatch* batch) const
{
    ClassTally tally;
    const size_t start = localIDs.size();
    localIDs.resize_uninitialized(start + m_Objects.size());
    if (localIDs.size() != start + m_Objects.size())
    {
        localIDs.resize_uninitialized(start);
        return; // out of memory, reported by the memory manager
    }
    int32_t* listed = localIDs.data() + start;
    for (const ObjectTableEntry& entry : m_Objects)
    {
        if (!entry.isDestroyed && tally.Add(entry.classID))
            *listed++ = entry.localID;
    }
    localIDs.resize_uninitialized(static_cast<size_t>(listed - localIDs.data()));
    if (batch != nullptr)
        tally.Reserve(*batch);
}

void SerializedFile::ReserveObjectMemory(const int32_t* localIDs, size_t count, ObjectMemoryBatch& batch) const
{
    ClassTally tally;
    for (size_t i = 0; i < count; ++i)
    {
        const ObjectTableEntry* entry = FindEntry(localIDs[i]);
        if (entry != nullptr && !entry->isDestroyed)
            tally.Add(entry->classID);
    }
    tally.Reserve(batch);
}

bool SerializedFile::MarkObjectDestroyed(int32_t localID)
{
    ObjectTableEntry* found = std::lower_bound(m_Objects.begin(), m_Objects.end(), localID,
                                               [](const ObjectTableEntry& entry, int32_t id) { return entry.localID < id; });
    if (found != m_Objects.end() && found->localID == localID)
    {
        found->isDestroyed = 1;
        return true;
    }
    ObjectTableEntry entry = { localID, 0, 0, 0, 0, 1 };
    m_Objects.insert(found, entry);
    return false;
}

uint32_t SerializedFile::AddExternalReference(const ExternalReference& reference)
{
    m_Externals.push_back(reference);
    return static_cast<uint32_t>(m_Externals.size());
}
