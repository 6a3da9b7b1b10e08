/*
 * Drives the decoding streams directly, without a loader or its thread, so each effect can be
 * checked right after the call that causes it. Bytes go in through feeding, land in fixed-size
 * blocks, and become visible as directory entries once parsed. Finishing a stream turns what is
 * still incomplete into an error. The last test covers the allocator that supplies the LZMA
 * dictionary.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/Streaming/CompressedFileStreamMemory.h"
#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"

namespace
{
// Positions count through the whole decoded stream, while the blocks are separate buffers, so a
// range may cross from one to the next. With a block size of B, position B + 5 is byte 5 of block
// 1. The end is exclusive.
Bytes ReadBlocks(uint8_t** blocks, int32_t start, int32_t end)
{
    Bytes out;
    for (int32_t p = start; p < end; ++p)
        out.push_back(blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize]);
    return out;
}
}

TEST(CompressedFileStreamMemory, DecodesIntoBlocksInAnyPieceSize)
{
    Bytes one = PatternBytes(300000, 5), two = PatternBytes(1234, 6);
    Bytes data = BuildWebStreamData({{"CAB-one", one}, {"CAB-two", two}});
    Bytes payload = LzmaAloneEncode(data);
    // The first piece has to hold the whole 13-byte LZMA header, which makes 13 the smallest piece
    // size that can work; it delivers the header alone and the data after it.
    for (size_t piece : {payload.size(), size_t(13), size_t(1000), size_t(65536)})
    {
        CompressedFileStreamMemory stream;
        for (size_t at = 0; at < payload.size(); at += piece)
            stream.Feed(payload.data() + at, int(std::min(piece, payload.size() - at)));
        // Bytes after the end of the LZMA data are ignored.
        const uint8_t trailing[] = {1, 2, 3};
        stream.Feed(trailing, 3);
        ASSERT_EQ(stream.GetError(), "") << piece;
        // The complete size is already known from the length field in the LZMA header; the
        // processed size counts decoded bytes and must have caught up with it.
        EXPECT_EQ(stream.GetCompleteSize(), int(data.size()));
        EXPECT_EQ(stream.GetProcessedSize(), int(data.size()));
        stream.Finish();
        ASSERT_EQ(stream.GetEntries().size(), 2u);
        const FileStreamEntry& first = stream.GetEntries()[0];
        EXPECT_EQ(first.name, "CAB-one");
        EXPECT_EQ(ReadBlocks(first.blocks, first.startOffset, first.endOffset), one);
        const FileStreamEntry& second = stream.GetEntries()[1];
        EXPECT_EQ(ReadBlocks(second.blocks, second.startOffset, second.endOffset), two);
    }
}

TEST(CompressedFileStreamMemory, HeaderAndDataErrors)
{
    Bytes payload = LzmaAloneEncode(BuildWebStreamData({{"CAB-a", PatternBytes(5000, 1)}}));

    // The header is not gathered over several calls: a first piece of 12 bytes fails at once
    // instead of waiting for the thirteenth.
    CompressedFileStreamMemory shortHeader;
    shortHeader.Feed(payload.data(), 12);
    EXPECT_EQ(shortHeader.GetError(), "Invalid Tarnu Web File (LZMA header to short, got 12, needed 13).");

    CompressedFileStreamMemory exactHeader;
    exactHeader.Feed(payload.data(), 13);
    EXPECT_EQ(exactHeader.GetError(), "");
    EXPECT_EQ(exactHeader.GetProcessedSize(), 0);

    // The properties byte packs three values as (pb * 5 + lp) * 9 + lc, so the largest valid one
    // is (4 * 5 + 4) * 9 + 8 = 224. 0xE1 is 225, the first value out of range.
    Bytes badProperties = payload;
    badProperties[0] = 0xE1; // lc/lp/pb beyond 9 x 5 x 5
    CompressedFileStreamMemory rejected;
    rejected.Feed(badProperties.data(), int(badProperties.size()));
    char expected[160];
    snprintf(expected, sizeof(expected), "Invalid Tarnu Web File (Couldn't Decode LZMA Header, Error 4, props: e1%02x%02x%02x%02x)",
             payload[1], payload[2], payload[3], payload[4]);
    EXPECT_EQ(rejected.GetError(), expected);

    Bytes corrupted = payload;
    // Starting at 13 leaves the header intact, so the stream knows its size and fails on the data.
    // The exact message is left open, but the decoded count must stay within the announced size.
    for (size_t i = 13; i < corrupted.size(); i += 7)
        corrupted[i] ^= 0x5A;
    CompressedFileStreamMemory broken;
    broken.Feed(corrupted.data(), int(corrupted.size()));
    broken.Finish();
    EXPECT_NE(broken.GetError(), "");
    EXPECT_LE(broken.GetProcessedSize(), broken.GetCompleteSize());

    // A size beyond the signed range (an unsized stream) is refused, not allocated.
    Bytes unsized = payload;
    // Bytes 5 to 12 of the header hold the decoded length; all ones is how the format marks an
    // unknown length.
    std::memset(unsized.data() + 5, 0xFF, 8);
    CompressedFileStreamMemory refused;
    refused.Feed(unsized.data(), int(unsized.size()));
    EXPECT_EQ(refused.GetError(), "Invalid Tarnu Web File (Decompression Failure).");
}

TEST(CompressedFileStreamMemory, DirectoryMustLieInTheFirstBlock)
{
    // Each entry takes its name, a zero and eight bytes of offset and size, 40 bytes for a
    // four-digit index. The 6000 entries make a directory of about 239 KB, meant to run past the
    // first block.
    std::vector<WebStreamFile> files;
    for (int i = 0; i < 6000; ++i)
        files.push_back({"CAB-entry-with-a-long-name-" + std::to_string(i), Bytes(1, uint8_t(i))});
    Bytes payload = LzmaAloneEncode(BuildWebStreamData(files));
    CompressedFileStreamMemory stream;
    stream.Feed(payload.data(), int(payload.size()));
    // With true, a directory that cannot be read yet is no error, since more data might still
    // come. Finish rules that out and reports the failure.
    EXPECT_FALSE(stream.ParseDirectoryIfReady(true));
    EXPECT_EQ(stream.GetError(), "");
    stream.Finish();
    EXPECT_EQ(stream.GetError(), "Invalid Tarnu Web File (Can't read Directory).");
}

TEST(UncompressedFileStream, EntriesAppearOnceTheirBytesArrive)
{
    Bytes data = BuildWebStreamData({{"CAB-a", PatternBytes(5000, 1)}, {"CAB-b", PatternBytes(100, 2)}});
    UncompressedFileStream stream;
    stream.SetCompleteSize(int(data.size()));
    // "CAB-a" ends at its offset (the big-endian word after its name) plus 5000.
    int32_t firstEnd = int32_t((data[10] << 24) | (data[11] << 16) | (data[12] << 8) | data[13]) + 5000;
    // One byte short of the end of "CAB-a", the directory already parses but the entry stays
    // hidden. The next byte completes it, so an entry in the list can be read in full.
    stream.Feed(data.data(), firstEnd - 1);
    EXPECT_TRUE(stream.ParseDirectoryIfReady(true));
    EXPECT_TRUE(stream.GetEntries().empty());
    stream.Feed(data.data() + firstEnd - 1, 1);
    EXPECT_TRUE(stream.ParseDirectoryIfReady(true));
    ASSERT_EQ(stream.GetEntries().size(), 1u);
    EXPECT_EQ(stream.GetEntries()[0].endOffset, firstEnd);
    stream.Feed(data.data() + firstEnd, int(data.size()) - firstEnd);
    stream.Finish();
    EXPECT_EQ(stream.GetEntries().size(), 2u);
}

TEST(UncompressedFileStream, BytesBeyondTheExpectedLengthAreDropped)
{
    LogCapture log;
    UncompressedFileStream stream;
    stream.SetCompleteSize(1000);
    Bytes bytes = PatternBytes(600, 1);
    stream.Feed(bytes.data(), 600);
    // The second piece would bring the total to 1200, past the announced 1000. It is dropped whole
    // and not trimmed to the 400 bytes that would fit, so the count stays at 600 and the first
    // piece is untouched.
    stream.Feed(bytes.data(), 600);
    EXPECT_EQ(log.CountContaining("Processing more than expected, 1200 < 1000"), 1u);
    EXPECT_EQ(stream.GetProcessedSize(), 600);
    EXPECT_EQ(ReadBlocks(stream.GetBlocks(), 0, 600), bytes);
}

TEST(WebStreamLzmaAlloc, OneSharedEightMegabyteDictionary)
{
    void* first = WebStreamLzmaAlloc(kSharedLzmaDictionarySize);
    // While the shared buffer is handed out, a second request of the same size gets memory of its
    // own. Once both are returned, the next request receives the first address again, so that
    // buffer is kept for reuse.
    void* second = WebStreamLzmaAlloc(kSharedLzmaDictionarySize);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    WebStreamLzmaFree(second);
    WebStreamLzmaFree(first);
    void* again = WebStreamLzmaAlloc(kSharedLzmaDictionarySize);
    EXPECT_EQ(again, first);
    WebStreamLzmaFree(again);
}
