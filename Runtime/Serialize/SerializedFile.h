#pragma once
// The reader of one serialized file: a 20-byte big-endian header, a metadata block (engine
// version, target platform, object table, external references) and the objects' bytes, each read
// by its class's read transfer. Opened over a file on disk through a block cache or over memory
// blocks; the persistent manager creates, owns and closes every SerializedFile.
//
// Layout (positions relative to the base position within the reader):
//   version 9:   header, metadata at 20, objects counted from the header's data offset;
//   versions <9: header, objects counted from 0, metadata at the end of the file, its first byte
//                the byte order of the metadata (0 little-endian, 1 big-endian).

#include <cstdint>
#include <string>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Serialize/BlockVector.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/dynamic_array.h"

class CacheReaderBase;
class Object;
class ObjectMemoryBatch;

// The engine version a file must name (or "<anything>\n1"), and the only build target read.
extern const char* const kExpectedSerializedEngineVersion;
enum : int32_t { kSerializedFileTargetPlatform = 9 };
enum : uint32_t
{
    kSerializedFileHeaderSize = 20,
    kCurrentSerializedFileVersion = 9,
    kDiskSerializedFileBlockSize = 7168,
    kMemorySerializedFileBlockSize = 102400,
};

// Option bits of a SerializedFile, all passed on to the read transfer of every object.
enum : uint32_t
{
    kSerializedFileOptionRead = 0x100,              // always set
    kSerializedFileOptionSwapped = 0x200,           // initial value of the swapped flag
    kSerializedFileOptionBuiltinResources = 0x1000000 // engine-version check skipped, objects hidden
};

struct ObjectTableEntry
{
    int32_t localID;
    uint32_t byteStart; // relative to the base position (the data offset already added)
    uint32_t byteSize;
    int32_t typeID;
    int16_t classID;
    uint16_t isDestroyed;
};

struct ExternalReference
{
    std::string path;
    int32_t type = 0;
    uint32_t guid[4] = { 0, 0, 0, 0 };
};

class SerializedFile
{
public:
    SerializedFile();
    ~SerializedFile();
    SerializedFile(const SerializedFile&) = delete;
    SerializedFile& operator=(const SerializedFile&) = delete;

    // Over a file on disk; images are kept (not owned), null for none.
    bool OpenFile(const std::string& path, ResourceImage* const images[kResourceImageCount], uint32_t blockSize,
                  uint32_t cachedBlockCount, uint32_t options, uint32_t basePosition);
    // Over memory blocks (not owned) of totalLength bytes; the path is not used.
    bool OpenMemory(const std::string& path, uint8_t** blocks, uint32_t totalLength, uint32_t basePosition, uint32_t options);
    // Adds kSerializedFileOptionRead, takes the swapped flag from the options and reads the header
    // when a reader exists.
    bool Initialize(uint32_t options);

    // A file of the game's data names itself by this (data-relative) name when an object's data
    // reads past its range or reads short: the file is damaged (ReportUnreadableDataFile). Files
    // without one (those over memory: downloads) only log.
    void SetDataFileName(const std::string& name) { m_DataFileName = name; }

    // Produces (when object is null) and reads the object listed under localID; nothing happens
    // for an unlisted or destroyed id.
    void LoadObjectData(int32_t localID, int32_t instanceID, ObjectCreationMode mode, bool persistent, Object*& object);

    // LoadObjectData for many objects of the file in a row: one read transfer, set up once, keeps
    // the block it reached from one object to the next. Lives within the file's lifetime.
    class ObjectReader
    {
    public:
        ObjectReader(SerializedFile& file, ObjectCreationMode mode);
        ~ObjectReader() { m_Transfer.ReleaseReader(); }
        ObjectReader(const ObjectReader&) = delete;
        ObjectReader& operator=(const ObjectReader&) = delete;

        void Load(int32_t localID, int32_t instanceID, bool persistent, Object*& object);

    private:
        SerializedFile& m_File;
        ObjectCreationMode m_Mode;
        ReadStreamTransfer m_Transfer;
    };

    bool IsAvailable(int32_t localID) const;
    // Callers ask only for listed ids; -1 otherwise.
    int16_t GetClassID(int32_t localID) const;
    // Appends, in table order, every undestroyed id whose class has a factory; with a batch, also
    // reserves there the memory of the objects to be produced (ReserveObjectMemory of those ids).
    void GetLoadableLocalIDs(dynamic_array<int32_t>& localIDs, ObjectMemoryBatch* batch = nullptr) const;
    // Reserves in the batch the memory of the listed objects that are to be produced (undestroyed,
    // of a concrete class), by their classes' sizes.
    void ReserveObjectMemory(const int32_t* localIDs, size_t count, ObjectMemoryBatch& batch) const;
    // True for a listed id; an unlisted id gets a destroyed zero entry and false.
    bool MarkObjectDestroyed(int32_t localID);

    // Appends a copy; the result is the new count, which is the appended entry's file id.
    uint32_t AddExternalReference(const ExternalReference& reference);
    size_t GetExternalReferenceCount() const { return m_Externals.size(); }
    const ExternalReference& GetExternalReference(size_t index) const { return m_Externals[index]; }

    const dynamic_array<ObjectTableEntry>& GetObjectTable() const { return m_Objects; }
    bool IsSwapped() const { return m_Swapped; }
    bool IsMemoryFile() const { return m_IsMemoryFile; }
    uint32_t GetOptions() const { return m_Options; }
    int32_t GetTargetPlatform() const { return m_TargetPlatform; }
    CacheReaderBase* GetReader() const { return m_Reader; }

private:
    friend bool ReadSerializedFileHeader(SerializedFile& file);
    template<bool Swapped> friend class SerializedFileMetadataParser;

    const ObjectTableEntry* FindEntry(int32_t localID) const
    {
        // Files mostly number their objects 1, 2, 3...: the entry at that place first.
        if (localID > 0 && static_cast<size_t>(localID) <= m_Objects.size() && m_Objects[localID - 1].localID == localID)
            return &m_Objects[localID - 1];
        return SearchEntry(localID);
    }
    const ObjectTableEntry* SearchEntry(int32_t localID) const;

    uint32_t m_BasePosition;
    dynamic_array<ObjectTableEntry> m_Objects;
    bool m_Swapped;
    bool m_IsMemoryFile;
    uint32_t m_Options;
    int32_t m_TargetPlatform;
    BlockVector<ExternalReference, 1024> m_Externals;
    CacheReaderBase* m_Reader;
    std::string m_DataFileName;
    ResourceImage* m_ResourceImages[kResourceImageCount];
};

// Reads and checks the header and the metadata of a file whose reader and base are set.
bool ReadSerializedFileHeader(SerializedFile& file);
