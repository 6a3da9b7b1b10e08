/*
 * Feeds damaged files to the reader to show that it refuses them or loads what it can without
 * crashing. Fixtures builds one valid file per format variant; the tests then cut or alter the
 * bytes and pass them to OpenAndLoadEverything. Nothing is checked about the results, so a crash
 * or a sanitizer report is the way a test fails.
 */
#include <random>

#include <gtest/gtest.h>

#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/SerializedFile/SerializedFileTestSupport.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
const char* const kObjects = R"(
external "sharedassets0.assets"
object 1 TestHolder
  m_Name = "mutated"
  m_Refs = [ ref 2, ref "sharedassets0.assets" 4, null ]
  m_Points = [ { x = 1 }, { y = 2 } ]
end
object 2 TestHolder
  m_Value = 2
end
object 9 TestRenumbered
end
)";

std::vector<std::vector<uint8_t>> Fixtures()
{
    std::vector<std::vector<uint8_t>> fixtures;
    // Each entry is a header line put before the same objects; the empty one keeps the writer's
    // default format.
    for (const char* format : { "", "version 8\n", "bigendian\n", "wideids\n", "version 6\n", "version 4\n" })
    {
        DataDescription description;
        std::string error;
        std::string text = std::string(format) + kObjects;
        std::vector<uint8_t> file;
        EXPECT_TRUE(ParseDataDescription(text, description, error) && BuildDataFile(description, file, error)) << error;
        fixtures.push_back(file);
    }
    return fixtures;
}

// Opens the bytes and loads every listed object: corrupt input must fail cleanly, never crash.
void OpenAndLoadEverything(const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes);
    SerializedFile file;
    if (!source.Open(file))
        return;
    // The ids are copied first, so no iterator into the file's table is held while objects load.
    std::vector<int32_t> ids;
    for (const ObjectTableEntry& entry : file.GetObjectTable())
        ids.push_back(entry.localID);
    for (int32_t id : ids)
    {
        // Stays null when the load fails, and DeleteObject is then called with null.
        Object* object = nullptr;
        file.LoadObjectData(id, 0, CreationModeDefault, true, object);
        DeleteObject(object);
    }
}
}

TEST(SerializedFileCorruption, EveryTruncationFailsCleanly)
{
    LogCapture quiet;
    for (const std::vector<uint8_t>& fixture : Fixtures())
        for (size_t length = 0; length < fixture.size(); ++length)
            OpenAndLoadEverything(std::vector<uint8_t>(fixture.begin(), fixture.begin() + length));
}

TEST(SerializedFileCorruption, RandomMutationsFailCleanly)
{
    LogCapture quiet;
    const std::vector<std::vector<uint8_t>> fixtures = Fixtures();
    // The seed is fixed and mt19937 gives the same sequence everywhere, so a failing iteration can
    // be repeated.
    std::mt19937 random(20261215);
    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        std::vector<uint8_t> bytes = fixtures[random() % fixtures.size()];
        int mutations = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < mutations; ++i)
        {
            // Drawn again from the current size, as an earlier mutation may have cut the file. The
            // cut keeps at + 1 bytes, so the size never drops to zero.
            size_t at = random() % bytes.size();
            switch (random() % 4)
            {
            case 0: bytes[at] = static_cast<uint8_t>(random()); break;
            case 1: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
            case 2: // a whole 32-bit word, often a header or table field
                // Rounds down to a word start: for at = 13 it rewrites bytes 12 to 15, stopping
                // early at the end of the file.
                for (size_t k = at & ~size_t(3); k < (at & ~size_t(3)) + 4 && k < bytes.size(); ++k)
                    bytes[k] = static_cast<uint8_t>(random());
                break;
            default: bytes.resize(at + 1); break;
            }
        }
        OpenAndLoadEverything(bytes);
    }
}
