// Block cursors over the in-memory readers and writers: block edges, range failures, alignment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/BlockReadCursor.h"
#include "Runtime/Serialize/BlockWriteCursor.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadNullTerminatedString.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
dynamic_array<uint8_t> CountingBytes(size_t count)
{
    dynamic_array<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<uint8_t>(i * 7 + 1));
    return bytes;
}
}

// Reads of various sizes at various positions, including across block edges and whole blocks
// that bypass the cache, must return exactly the source bytes.
TEST(BlockReadCursor, ReadsMatchSourceAcrossBlockEdges)
{
    dynamic_array<uint8_t> source = CountingBytes(1000);
    MemoryCacheReader reader(source);
    struct Case { size_t position, count; } cases[] = {
        { 254, 4 },   // 2 bytes before the first edge
        { 0, 256 },   // exactly one block
        { 0, 1000 },  // whole source: head, whole blocks, tail
        { 100, 700 }, // partial head, two whole blocks, partial tail
        { 255, 1 },
        { 256, 0 },
        { 999, 1 },
    };
    for (const Case& c : cases)
    {
        BlockReadCursor cursor;
        cursor.Init(reader, 0, source.size());
        cursor.Seek(c.position);
        std::string out(c.count, '\0');
        cursor.Read(&out[0], c.count);
        EXPECT_EQ(0, std::memcmp(out.data(), source.data() + c.position, c.count)) << c.position << "+" << c.count;
        EXPECT_EQ(c.position + c.count, cursor.Finish());
        EXPECT_FALSE(cursor.HasFailed());
    }
}

TEST(BlockReadCursor, ReadPastRangeEndReportsOnceAndYieldsZeros)
{
    dynamic_array<uint8_t> source = CountingBytes(64);
    MemoryCacheReader reader(source);
    LogCapture log;
    BlockReadCursor cursor;
    cursor.Init(reader, 4, 10);
    uint32_t values[4] = { 1, 1, 1, 1 };
    cursor.Read(&values[0], 4);
    cursor.Read(&values[1], 4);
    cursor.Read(&values[2], 4); // crosses the range end at 14
    cursor.Read(&values[3], 4);
    uint32_t expected0, expected1;
    std::memcpy(&expected0, source.data() + 4, 4);
    std::memcpy(&expected1, source.data() + 8, 4);
    EXPECT_EQ(expected0, values[0]);
    EXPECT_EQ(expected1, values[1]);
    EXPECT_EQ(0u, values[2]);
    EXPECT_EQ(0u, values[3]);
    ASSERT_EQ(1u, log.Count());
    EXPECT_EQ("The file 'MemoryStream' is corrupted! Remove it and launch tarnu again!\n[Position out of bounds! 16 > 14]",
              log.Entries()[0].message);
    EXPECT_EQ(0x11, log.Entries()[0].mode);
    EXPECT_TRUE(cursor.HasFailed());
    cursor.Finish();
    EXPECT_EQ(1u, log.Count());
}

// Ranges read one after another through one cursor (the objects of a file) read exactly as with a
// cursor of their own: in the block held from the range before, across an edge, in another block,
// and after a range that read past its end (its failure and zeros stay with it).
TEST(BlockReadCursor, RetargetedRangesReadLikeFreshCursors)
{
    dynamic_array<uint8_t> source = CountingBytes(1000);
    MemoryCacheReader reader(source);
    LogCapture log;
    struct Case { size_t position, count, read; } cases[] = {
        { 10, 20, 20 },
        { 30, 40, 40 },  // the same block
        { 250, 12, 12 }, // across the edge at 256
        { 262, 8, 8 },   // in the block the cursor ended in
        { 600, 4, 4 },   // another block
        { 700, 4, 8 },   // reads past its end
        { 704, 4, 4 },
    };
    BlockReadCursor cursor;
    for (const Case& c : cases)
    {
        cursor.Retarget(reader, c.position, c.count, 0);
        std::string out(c.read, '\x55');
        cursor.Read(&out[0], c.read);
        bool overRead = c.read > c.count;
        std::string expected(reinterpret_cast<const char*>(source.data() + c.position), overRead ? 0 : c.read);
        expected.resize(c.read, '\0');
        EXPECT_EQ(expected, out) << c.position;
        EXPECT_EQ(overRead, cursor.HasFailed()) << c.position;
        cursor.FinishRange();
    }
    cursor.Release();
    EXPECT_EQ(1u, log.Count());
}

// A source in one buffer hands out bytes where they lie, across block edges, and moves past them;
// a read beyond the range is the usual corruption; a block source gives none and stays put.
TEST(BlockReadCursor, ReadInPlaceOnlyFromOneBuffer)
{
    dynamic_array<uint8_t> source = CountingBytes(700);
    MemoryCacheReader reader(source);
    BlockReadCursor cursor;
    cursor.Init(reader, 0, 600);
    cursor.Seek(250);
    EXPECT_EQ(source.data() + 250, cursor.ReadInPlace(300));
    EXPECT_EQ(550u, cursor.Position());
    uint8_t next = 0;
    cursor.Read(&next, 1);
    EXPECT_EQ(source[550], next);
    {
        LogCapture log;
        EXPECT_EQ(nullptr, cursor.ReadInPlace(60));
        EXPECT_EQ(1u, log.Count());
        EXPECT_TRUE(cursor.HasFailed());
    }

    uint8_t* blocks[] = { source.data(), source.data() + 256, source.data() + 512 };
    MemoryCacherReadBlocks blockReader(blocks, 700, 256);
    BlockReadCursor blockCursor;
    blockCursor.Init(blockReader, 0, 700);
    blockCursor.Seek(10);
    EXPECT_EQ(nullptr, blockCursor.ReadInPlace(4));
    EXPECT_EQ(10u, blockCursor.Position());
    EXPECT_FALSE(blockCursor.HasFailed());
}

TEST(BlockReadCursor, RangeChecksNameTheFailingBound)
{
    dynamic_array<uint8_t> source = CountingBytes(300);
    MemoryCacheReader reader(source);
    struct Case { size_t rangeBegin, rangeCount, checkPosition, checkCount; const char* tail; } cases[] = {
        { 0, 1000, 290, 20, "[Position out of bounds! 310 > 300]" }, // past the source
        { 0, 100, 90, 20, "[Position out of bounds! 110 > 100]" },   // past the range
        { 50, 100, 10, 4, "[Position out of bounds! 14 < 50]" },     // before the range
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        BlockReadCursor cursor;
        cursor.Init(reader, c.rangeBegin, c.rangeCount);
        EXPECT_FALSE(cursor.CheckRange(c.checkPosition, c.checkCount));
        ASSERT_EQ(1u, log.Count());
        EXPECT_EQ(1u, log.CountContaining(c.tail)) << log.Entries()[0].message;
        cursor.Finish();
    }
}

TEST(BlockReadCursor, AlignAndSkip)
{
    dynamic_array<uint8_t> source = CountingBytes(600);
    MemoryCacheReader reader(source);
    BlockReadCursor cursor;
    cursor.Init(reader, 0, source.size());
    cursor.Align();
    EXPECT_EQ(0u, cursor.Position());
    cursor.Skip(5);
    cursor.Align();
    EXPECT_EQ(8u, cursor.Position());
    cursor.Skip(250); // into the next block
    EXPECT_EQ(258u, cursor.Position());
    uint8_t value = 0;
    cursor.Read(&value, 1);
    EXPECT_EQ(source[258], value);
    EXPECT_EQ(259u, cursor.Finish());
}

TEST(BlockReadCursor, EmptySourceReadFails)
{
    dynamic_array<uint8_t> source;
    MemoryCacheReader reader(source);
    LogCapture log;
    BlockReadCursor cursor;
    cursor.Init(reader, 0, 0);
    uint32_t value = 7;
    cursor.Read(&value, 4);
    EXPECT_EQ(0u, value);
    EXPECT_EQ(1u, log.Count());
    cursor.Finish();
}

TEST(MemoryCacheWriter, WritesAcrossBlocksAndTrimsToWrittenSize)
{
    for (size_t total : { size_t(0), size_t(3), size_t(255), size_t(256), size_t(257), size_t(1000) })
    {
        dynamic_array<uint8_t> source = CountingBytes(total);
        dynamic_array<uint8_t> target;
        MemoryCacheWriter writer(target);
        BlockWriteCursor cursor;
        cursor.Init(writer);
        // Mix of small and large pieces so both the inline and the spanning paths run.
        size_t position = 0;
        size_t piece = 1;
        while (position < total)
        {
            size_t count = piece < total - position ? piece : total - position;
            cursor.Write(source.data() + position, count);
            position += count;
            piece = piece * 3 + 1;
        }
        EXPECT_EQ(total, cursor.Position());
        EXPECT_TRUE(cursor.Finish());
        ASSERT_EQ(total, target.size());
        EXPECT_EQ(total, target.capacity());
        EXPECT_EQ(0, total ? std::memcmp(target.data(), source.data(), total) : 0) << total;
    }
}

TEST(BlockWriteCursor, AlignPadsWithZerosOnlyWhenNeeded)
{
    dynamic_array<uint8_t> target;
    MemoryCacheWriter writer(target);
    BlockWriteCursor cursor;
    cursor.Init(writer);
    cursor.Align();
    EXPECT_EQ(0u, cursor.Position());
    uint8_t one = 0xFF;
    cursor.Write(&one, 1);
    cursor.Align();
    cursor.Align();
    EXPECT_EQ(4u, cursor.Position());
    cursor.Finish();
    const uint8_t expected[] = { 0xFF, 0, 0, 0 };
    ASSERT_EQ(4u, target.size());
    EXPECT_EQ(0, std::memcmp(expected, target.data(), 4));
}

TEST(BlockMemoryCacheWriter, KeepsBlocksForCompletedSizeAndReadsBackThroughBlocks)
{
    struct Case { size_t bytes, blocks; } cases[] = { { 0, 1 }, { 255, 1 }, { 256, 2 }, { 700, 3 } };
    for (const Case& c : cases)
    {
        dynamic_array<uint8_t> source = CountingBytes(c.bytes);
        BlockMemoryCacheWriter writer(kMemSerializationTemp);
        BlockWriteCursor cursor;
        cursor.Init(writer);
        cursor.Write(source.data(), c.bytes);
        EXPECT_TRUE(cursor.Finish());
        EXPECT_EQ(c.blocks, writer.GetBlockCount()) << c.bytes;
        EXPECT_EQ(c.bytes, writer.GetTotalLength());

        MemoryCacherReadBlocks reader(writer.GetBlocks(), writer.GetTotalLength(), BlockMemoryCacheWriter::kBlockSize);
        std::string out(c.bytes, '\0');
        BlockReadCursor readCursor;
        readCursor.Init(reader, 0, c.bytes);
        readCursor.Read(&out[0], c.bytes);
        EXPECT_EQ(c.bytes, readCursor.Finish());
        EXPECT_EQ(0, c.bytes ? std::memcmp(out.data(), source.data(), c.bytes) : 0);
    }
}

TEST(MemoryCacherReadBlocks, BlockRangesAndRangeCopy)
{
    const uint32_t kBlockSize = 102400;
    const uint32_t kTotal = 250000;
    dynamic_array<uint8_t> storage = CountingBytes(3 * kBlockSize);
    uint8_t* blocks[3] = { storage.data(), storage.data() + kBlockSize, storage.data() + 2 * kBlockSize };
    MemoryCacherReadBlocks reader(blocks, kTotal, kBlockSize);
    EXPECT_EQ("none", reader.GetSourceName());
    uint8_t* begin = nullptr;
    uint8_t* end = nullptr;
    reader.AcquireBlock(2, &begin, &end);
    EXPECT_EQ(blocks[2], begin);
    EXPECT_EQ(45200, end - begin);
    reader.AcquireBlock(3, &begin, &end);
    EXPECT_EQ(begin, end);

    // From the middle of block 0 to inside block 2.
    std::string out(220000, '\0');
    CacheReaderBase::ReadBlockRange(reader, &out[0], 1000, out.size());
    EXPECT_EQ(0, std::memcmp(out.data(), storage.data() + 1000, out.size()));
}

TEST(CacheReaderBase, AddressOfMemoryUnsupportedIsReported)
{
    const uint32_t kBlockSize = 8;
    uint8_t block[8] = {};
    uint8_t* blocks[1] = { block };
    MemoryCacherReadBlocks contiguous(blocks, 8, kBlockSize);
    EXPECT_EQ(block, contiguous.GetAddressOfMemory());

    struct NoMemory : MemoryCacherReadBlocks
    {
        using MemoryCacherReadBlocks::MemoryCacherReadBlocks;
        void* GetAddressOfMemory() override { return CacheReaderBase::GetAddressOfMemory(); }
    } reader(blocks, 8, kBlockSize);
    LogCapture log;
    EXPECT_EQ(nullptr, reader.GetAddressOfMemory());
    EXPECT_EQ(1u, log.CountContaining("GetAddressOfMemory called on CacheReaderBase which does not support it"));
}

TEST(ReadNullTerminatedString, StopsAtNulOrEnd)
{
    const uint8_t text[] = { 'a', 'b', 0, 'c', 'd' };
    struct Case { size_t begin, end; const char* expected; size_t after; } cases[] = {
        { 0, 5, "ab", 3 }, // stops at the NUL, pointer one past it
        { 3, 5, "cd", 6 }, // no NUL before the end
        { 2, 5, "", 3 },
        { 0, 1, "a", 2 },
    };
    for (const Case& c : cases)
    {
        std::string out = "junk";
        const uint8_t* pointer = text + c.begin;
        EXPECT_TRUE(ReadNullTerminatedString(out, pointer, text + c.end));
        EXPECT_EQ(c.expected, out);
        EXPECT_EQ(c.after, size_t(pointer - text));
    }
}
