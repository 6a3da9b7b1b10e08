#pragma once
// Lays out a serialized file from the bytes of its objects: the big-endian header, the metadata
// block in the chosen byte order and version, and the data area. Versions 0 and 2 to 9 are
// written as the reader expects them; the options also produce the variants tests need
// (another build target or engine version, a set type-tree flag, 8-byte ids, big-endian metadata).

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Serialize/SerializedFile.h"

struct SerializedFileFormat
{
    uint32_t version = kCurrentSerializedFileVersion;
    bool bigEndian = false;    // byte order of the metadata
    bool wideLocalIDs = false; // 8-byte local ids (version 7 and later)
    int32_t targetPlatform = kSerializedFileTargetPlatform;
    std::string engineVersion = kExpectedSerializedEngineVersion;
    int32_t typeTreeFlag = 0;
    uint32_t extraDataOffset = 0; // version 9: bytes left free between the metadata and the data area
};

struct SerializedObjectBytes
{
    int32_t localID = 0;
    int16_t classID = 0;
    int32_t typeID = 0;
    uint16_t isDestroyed = 0;
    std::vector<uint8_t> bytes;
};

// Objects are written in the order given, which must be ascending by local id; each starts at a
// multiple of 8 bytes from the start of the file.
std::vector<uint8_t> LayOutSerializedFile(const std::vector<SerializedObjectBytes>& objects,
                                          const std::vector<ExternalReference>& externals, const SerializedFileFormat& format);

// Block pointers into bytes, one per memory-file block (kMemorySerializedFileBlockSize), as
// SerializedFile::OpenMemory and PersistentManager::LoadExternalStream take them; at least one.
std::vector<uint8_t*> MemoryFileBlocks(std::vector<uint8_t>& bytes);
