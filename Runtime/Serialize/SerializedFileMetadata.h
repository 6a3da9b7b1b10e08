#pragma once
// Parsing of a serialized file's metadata block, in native (little-endian) or swapped
// (big-endian) byte order. Every field is read within the block: a missing NUL, a field past the
// end or a count larger than the remaining bytes can hold fails the parse.

#include <cstddef>
#include <cstdint>

class SerializedFile;

struct SerializedFileMetadataBounds
{
    uint32_t version;
    uint32_t dataOffset; // added to every object's byte start
    uint32_t dataLimit;  // no object may end beyond it
};

bool ReadSerializedFileMetadata(SerializedFile& file, const uint8_t* data, size_t size, const SerializedFileMetadataBounds& bounds);
bool ReadSerializedFileMetadataSwapped(SerializedFile& file, const uint8_t* data, size_t size, const SerializedFileMetadataBounds& bounds);
