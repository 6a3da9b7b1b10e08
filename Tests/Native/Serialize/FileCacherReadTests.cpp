// The block-cached file reader over real temporary files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Serialize/FileCacherRead.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// Byte i is i * 13 + seed modulo 256: with seed 0, byte 8 is 104 and byte 20 is 260 - 256 = 4. As
// 13 is odd, values repeat only after 256 bytes, so a small block read from the wrong offset does
// not compare equal.
std::vector<uint8_t> PatternBytes(size_t count, uint8_t seed)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13 + seed);
    return bytes;
}
}

TEST(FileCacherRead, BlockRangesOfAFile)
{
    std::vector<uint8_t> contents = PatternBytes(10000, 1);
    TempFile file("data.bin", contents);
    FileCacherRead reader(file.Path(), 7168, 2);
    EXPECT_EQ(10000u, reader.GetTotalLength());
    EXPECT_EQ(file.Path(), reader.GetSourceName());
    // 10000 - 7168 leaves 2832 bytes for block 1. Block 2 would begin at 14336, past the end, and
    // must come back as an empty range.
    struct Case { size_t index, length; } cases[] = { { 0, 7168 }, { 1, 2832 }, { 2, 0 } };
    for (const Case& c : cases)
    {
        uint8_t* begin = nullptr;
        uint8_t* end = nullptr;
        reader.AcquireBlock(c.index, &begin, &end);
        // Asserts rather than expects, since the comparison below reads c.length bytes from begin.
        ASSERT_EQ(c.length, static_cast<size_t>(end - begin)) << c.index;
        EXPECT_EQ(0, c.length ? std::memcmp(begin, contents.data() + c.index * 7168, c.length) : 0);
        reader.ReleaseBlock(c.index);
    }
}

TEST(FileCacherRead, EvictsOldestUnlockedBlockAndNeverLockedOnes)
{
    // 40 bytes in blocks of 8 make blocks 0 to 4, of which the cache keeps two at most once they
    // are unlocked.
    TempFile file("data.bin", PatternBytes(40, 0));
    FileCacherRead reader(file.Path(), 8, 2);
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    for (size_t i = 0; i < 3; ++i)
        reader.AcquireBlock(i, &begin, &end);
    EXPECT_EQ(3u, reader.GetCachedBlockCount()); // all locked: the cache grows past its maximum

    reader.ReleaseBlock(1); // the only unlocked block goes
    EXPECT_EQ(2u, reader.GetCachedBlockCount());
    EXPECT_FALSE(reader.IsBlockCached(1));

    // Two blocks are within the maximum, so these releases evict nothing and both stay cached,
    // unlocked.
    reader.ReleaseBlock(0);
    reader.ReleaseBlock(2);
    EXPECT_EQ(2u, reader.GetCachedBlockCount());
    reader.AcquireBlock(3, &begin, &end); // evicts block 0, acquired before block 2
    EXPECT_FALSE(reader.IsBlockCached(0));
    EXPECT_TRUE(reader.IsBlockCached(2));
    EXPECT_TRUE(reader.IsBlockCached(3));
    reader.ReleaseBlock(3);

    // Block 1 went at its own release, the last block looked up then: it is read anew.
    reader.AcquireBlock(1, &begin, &end);
    ASSERT_EQ(8, end - begin);
    EXPECT_EQ(0, std::memcmp(begin, PatternBytes(40, 0).data() + 8, 8));
    reader.ReleaseBlock(1);
}

TEST(FileCacherRead, CachedBlockIsNotReadAgain)
{
    std::vector<uint8_t> before = PatternBytes(32, 0);
    // The seeds differ by 100, so the two patterns differ at every index and a comparison shows
    // which contents a block came from. Equal sizes keep both blocks whole after the rewrite.
    std::vector<uint8_t> after = PatternBytes(32, 100);
    TempFile file("data.bin", before);
    // With room for a single block, acquiring block 1 is enough to push out the released block 0.
    FileCacherRead reader(file.Path(), 16, 1);
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    reader.AcquireBlock(0, &begin, &end);
    reader.ReleaseBlock(0);

    file.WriteSibling("data.bin", after); // the file changes under the reader
    reader.AcquireBlock(0, &begin, &end);
    EXPECT_EQ(0, std::memcmp(begin, before.data(), 16)); // served from the cache
    reader.ReleaseBlock(0);

    reader.AcquireBlock(1, &begin, &end); // evicts block 0
    reader.ReleaseBlock(1);
    reader.AcquireBlock(0, &begin, &end);
    EXPECT_EQ(0, std::memcmp(begin, after.data(), 16)); // read again after eviction
    reader.ReleaseBlock(0);
}

TEST(FileCacherRead, RangeReadPastTheEndReportsAndCopiesWhatExists)
{
    std::vector<uint8_t> contents = PatternBytes(200, 3);
    TempFile file("data.bin", contents);
    FileCacherRead reader(file.Path(), 64, 2);
    std::vector<uint8_t> out(100, 0xAA);
    LogCapture log;
    // Asks for bytes 150 to 249 of 200: the first 50 exist and must still arrive despite the
    // report.
    reader.ReadRange(out.data(), 150, 100);
    ASSERT_EQ(1u, log.Count());
    EXPECT_EQ("m_FileSize - position < size", log.Entries()[0].message);
    EXPECT_EQ(0x8011, log.Entries()[0].mode);
    EXPECT_EQ(0, std::memcmp(out.data(), contents.data() + 150, 50));

    // Without this the earlier report would still count. Bytes 10 to 59 lie inside the file, so a
    // failed read must not spoil the next one.
    log.Clear();
    reader.ReadRange(out.data(), 10, 50);
    EXPECT_EQ(0u, log.Count());
    EXPECT_EQ(0, std::memcmp(out.data(), contents.data() + 10, 50));
}

TEST(FileCacherRead, MissingFileIsReportedAndHasNoLength)
{
    // Made only for its folder, so that the file alone is absent from the path.
    TempFile folder("unused.bin", {});
    std::string missing = folder.Folder() + "/missing.bin";
    // Must precede the reader, whose constructor already reports the failed open.
    LogCapture log;
    FileCacherRead reader(missing, 7168, 2);
    EXPECT_EQ(1u, log.CountContaining("Could not open file " + missing + " for read"));
    EXPECT_EQ(0u, reader.GetTotalLength());
}
