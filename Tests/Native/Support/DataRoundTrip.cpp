/*
 * Passes objects through the bytes of a serialized file held in memory, with local id 1 as the one
 * agreed place for the object. The writing half and the reading half meet only in the byte vector,
 * and an empty vector stands for a failed write.
 */
#include "Tests/Native/Support/DataRoundTrip.h"

#include <gtest/gtest.h>

#include "Runtime/Serialize/SerializedFile.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"
#include "Tools/DataWriter/DataFileBuilder.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

Object* ReadLocalIDOne(std::vector<uint8_t> bytes)
{
    std::vector<uint8_t*> blocks = MemoryFileBlocks(bytes);
    SerializedFile file;
    if (!file.OpenMemory("memory", blocks.data(), static_cast<uint32_t>(bytes.size()), 0, 0))
        return nullptr;
    // Starts as null, so a load that sets nothing gives the caller null.
    Object* object = nullptr;
    file.LoadObjectData(1, 0, CreationModeDefault, true, object);
    return object;
}

std::vector<uint8_t> WriteAsLocalIDOne(Object& object)
{
    DataFileBuilder builder;
    if (!builder.AddObject(1, object))
        return {};
    return builder.Write();
}

Object* WriteAndReadBack(Object& object)
{
    std::vector<uint8_t> bytes = WriteAsLocalIDOne(object);
    return bytes.empty() ? nullptr : ReadLocalIDOne(bytes);
}

std::vector<uint8_t> BuildFromDescription(const std::string& text)
{
    DataDescription description;
    std::vector<uint8_t> bytes;
    std::string error;
    // A parse error skips the build. The expectation records the failure but does not stop the
    // test, so callers still get the bytes, possibly none.
    EXPECT_TRUE(ParseDataDescription(text, description, error) && BuildDataFile(description, bytes, error)) << error;
    return bytes;
}

Object* ReadFromDescription(const std::string& text)
{
    return ReadLocalIDOne(BuildFromDescription(text));
}
