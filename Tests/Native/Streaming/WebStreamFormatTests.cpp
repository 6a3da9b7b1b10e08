/*
 * Checks the parsing layer on hand-made bytes: the file header, the small readers it is built
 * from, the checksum and the directory inside a plain stream. Header parsing has three outcomes,
 * and the tests keep "needs more data" apart from "invalid", because the first lets a download
 * continue and the second settles that it is no web stream. Directory tests feed a whole buffer
 * first and then parse or finish the stream, reading the result from its entries and error text.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Runtime/Streaming/WebStreamHeader.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"

namespace
{
int Parse(const Bytes& bytes, size_t length, WebStreamHeader& header)
{
    // A copy of exactly `length` bytes, so that a read past the end is caught by the sanitizers.
    Bytes prefix(bytes.begin(), bytes.begin() + length);
    return ParseWebStreamHeader(prefix.data(), prefix.data() + prefix.size(), header);
}

// Writes the fields by hand so that older versions and bad counts can be built. The signature is
// copied with its zero, and the two single zeros after the version number stand for two empty
// version strings.
Bytes HeaderWithLevels(uint32_t levelsToDownload, uint32_t levelCount, uint32_t version)
{
    Bytes header;
    const char* start = "TarnuRaw\0";
    header.insert(header.end(), start, start + 9);
    AppendBigEndian(header, version);
    header.push_back(0);
    header.push_back(0);
    AppendBigEndian(header, 7);
    // Must agree with the fields appended here: signature 9, version 4, two empty strings 2, then
    // two pairs of words and 8 per level. Version 1 without levels gives 31 bytes; version 3 with
    // three levels gives 31 + 24 + 8 = 63.
    size_t size = 9 + 4 + 2 + 8 + 8 + 8 * levelCount + (version >= 2 ? 4 : 0) + (version >= 3 ? 4 : 0);
    AppendBigEndian(header, uint32_t(size));
    AppendBigEndian(header, levelsToDownload);
    AppendBigEndian(header, levelCount);
    for (uint32_t i = 0; i < levelCount; ++i)
    {
        AppendBigEndian(header, i);
        AppendBigEndian(header, 100 * (i + 1));
    }
    if (version >= 2)
        AppendBigEndian(header, 4242);
    if (version >= 3)
        AppendBigEndian(header, 0xDEADBEEF);
    return header;
}
}

TEST(WebStreamHeader, EveryPrefixNeedsMoreDataAndTheWholeHeaderCompletes)
{
    WebStreamLayout layout;
    layout.levels = {{10, 20}, {30, 40}};
    layout.levelsToDownload = 2;
    Bytes stream = BuildWebStream(Bytes(64, 'x'), layout);
    WebStreamHeader header;
    ASSERT_EQ(Parse(stream, stream.size(), header), kWebStreamHeaderComplete);
    uint32_t headerSize = header.headerSize;
    // Each length below the header size must ask for more, whichever field the cut falls in. A
    // fresh result object per round keeps values from an earlier parse out of the check.
    for (size_t length = 0; length < headerSize; ++length)
    {
        WebStreamHeader partial;
        EXPECT_EQ(Parse(stream, length, partial), kWebStreamHeaderNeedsMoreData) << length;
        EXPECT_FALSE(partial.complete);
    }
    WebStreamHeader exact;
    // Exactly the header's bytes are enough; none of the payload has to be there yet.
    ASSERT_EQ(Parse(stream, headerSize, exact), kWebStreamHeaderComplete);
    EXPECT_TRUE(exact.complete);
    EXPECT_TRUE(exact.compressed);
    EXPECT_EQ(exact.version, 3u);
    EXPECT_EQ(exact.firstVersionString, "3.x.x");
    EXPECT_EQ(exact.secondVersionString, "4.0.0f1");
    EXPECT_EQ(exact.completeSize, stream.size());
    EXPECT_EQ(exact.levelsToDownload, 2u);
    ASSERT_EQ(exact.levels.size(), 2u);
    EXPECT_EQ(exact.levels[1].first, 30u);
    EXPECT_EQ(exact.levels[1].end, 40u);
}

TEST(WebStreamHeader, SignaturesLevelCountsAndVersions)
{
    WebStreamHeader header;
    // Nothing yet, as a download that has not delivered a byte hands it over.
    EXPECT_EQ(ParseWebStreamHeader(nullptr, nullptr, header), kWebStreamHeaderNeedsMoreData);
    const uint8_t other[] = {'P', 'K', 3, 4, 0, 1};
    EXPECT_EQ(ParseWebStreamHeader(other, other + 6, header), kWebStreamHeaderInvalid);
    // These seven bytes are still a possible start of "TarnuWeb", so the answer has to wait for
    // more.
    const uint8_t cutSignature[] = {'T', 'a', 'r', 'n', 'u', 'W', 'e'};
    EXPECT_EQ(ParseWebStreamHeader(cutSignature, cutSignature + 7, header), kWebStreamHeaderNeedsMoreData);
    // Bytes without a zero that cannot begin a signature are refused at once, not kept waiting
    // for a terminator (a plain download would be searched again with every chunk).
    const uint8_t text[] = {'T', 'a', 'r', 'n', 'u', 'X', 'y', 'z'};
    EXPECT_EQ(ParseWebStreamHeader(text, text + 8, header), kWebStreamHeaderInvalid);
    // The name matches up to "TarnuRaw", but the ninth byte should be the terminating zero.
    const uint8_t longer[] = {'T', 'a', 'r', 'n', 'u', 'R', 'a', 'w', 'x'};
    EXPECT_EQ(ParseWebStreamHeader(longer, longer + 9, header), kWebStreamHeaderInvalid);

    // Asks for 4 levels to be downloaded while the table lists 3.
    Bytes tooFewLevels = HeaderWithLevels(4, 3, 3);
    EXPECT_EQ(Parse(tooFewLevels, tooFewLevels.size(), header), kWebStreamHeaderInvalid);

    struct Case
    {
        uint32_t version;
        uint32_t levelCount;
        // Version 1 has no such field, so the parsed value stays 0; from version 2 on it is read
        // from the header. Version 7 shows that later versions are read with the layout of version
        // 3.
        uint32_t completeSize;
    } cases[] = {{1, 0, 0}, {1, 2, 0}, {2, 1, 4242}, {3, 3, 4242}, {7, 1, 4242}};
    for (const Case& c : cases)
    {
        Bytes bytes = HeaderWithLevels(c.levelCount, c.levelCount, c.version);
        WebStreamHeader parsed;
        ASSERT_EQ(Parse(bytes, bytes.size(), parsed), kWebStreamHeaderComplete) << c.version;
        EXPECT_FALSE(parsed.compressed);
        EXPECT_EQ(parsed.completeSize, c.completeSize) << c.version;
        EXPECT_EQ(parsed.levels.size(), c.levelCount);
        EXPECT_EQ(parsed.unnamedField, 7u);
    }
}

TEST(WebStreamHeader, StringAndIntegerReadersStopAtTheEnd)
{
    const uint8_t bytes[] = {'a', 'b', 0, 1, 2, 3};
    const uint8_t* cursor = bytes;
    std::string text;
    // The zero is at index 2, just outside this range. The failed read leaves the cursor where it
    // was, so a caller can try again when more bytes have come.
    EXPECT_FALSE(ReadWebStreamString(cursor, bytes + 2, text));
    EXPECT_EQ(cursor, bytes);
    EXPECT_TRUE(ReadWebStreamString(cursor, bytes + 6, text));
    EXPECT_EQ(text, "ab");
    uint32_t value = 0;
    // The string read moved the cursor past its zero to index 3, which leaves three bytes, one too
    // few for the integer.
    EXPECT_FALSE(ReadBigEndianUInt32(cursor, bytes + 6, value));
    const uint8_t number[] = {0x12, 0x34, 0x56, 0x78};
    cursor = number;
    EXPECT_TRUE(ReadBigEndianUInt32(cursor, number + 4, value));
    EXPECT_EQ(value, 0x12345678u);
}

TEST(CRC32, MatchesZlib)
{
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(CRC32End(CRC32Update(CRC32Begin(), abc, 3)), 0x352441C2u);
    Bytes data = PatternBytes(70000, 3);
    uint32_t running = CRC32Begin();
    // Feeding 1000 bytes and then the rest must give the same result as zlib's single pass, since
    // streams update the checksum piece by piece.
    running = CRC32Update(running, data.data(), 1000);
    running = CRC32Update(running, data.data() + 1000, data.size() - 1000);
    EXPECT_EQ(CRC32End(running), uint32_t(crc32(0, data.data(), uInt(data.size()))));
}

namespace
{
// A plain stream holding the given data, fed whole.
struct FedPlainStream
{
    UncompressedFileStream stream;
    // A negative size means "as long as the data". Passing a larger one makes the data look like
    // the start of a longer stream.
    explicit FedPlainStream(const Bytes& data, int completeSize = -1)
    {
        stream.SetCompleteSize(completeSize < 0 ? int(data.size()) : completeSize);
        stream.Feed(data.data(), int(data.size()));
    }
};
}

TEST(FileStreamDirectory, EmptyTruncatedAndOutOfRangeDirectories)
{
    // A directory with no entries is valid: parsing succeeds and the list stays empty.
    FedPlainStream empty(BuildWebStreamData({}));
    EXPECT_TRUE(empty.stream.ParseDirectoryIfReady(false));
    EXPECT_TRUE(empty.stream.GetEntries().empty());

    Bytes data = BuildWebStreamData({{"CAB-one", Bytes(10, 1)}, {"CAB-two", Bytes(10, 2)}});
    // Cut inside the second name; the first entry's bytes are not there yet, so it is not kept.
    Bytes cut(data.begin(), data.begin() + 4 + 8 + 8 + 4);
    FedPlainStream truncated(cut, int(data.size()));
    EXPECT_FALSE(truncated.stream.ParseDirectoryIfReady(false));
    EXPECT_EQ(truncated.stream.GetError(), "Invalid Tarnu Web File (Can't read Directory).");
    EXPECT_TRUE(truncated.stream.GetEntries().empty());

    // Offsets and sizes come from the download: an entry past the data is refused.
    for (uint32_t size : {11u, 0xFFFFFFF0u})
    {
        Bytes bad = data;
        // Skips the count, the first entry (8 for the name, 8 for offset and size), the second
        // name and its offset, which gives byte 32.
        size_t sizeAt = 4 + (8 + 8) + 8 + 4; // the second entry's size
        for (int i = 0; i < 4; ++i)
            bad[sizeAt + i] = uint8_t(size >> (24 - 8 * i));
        FedPlainStream outOfRange(bad);
        EXPECT_FALSE(outOfRange.stream.ParseDirectoryIfReady(false)) << size;
        EXPECT_EQ(outOfRange.stream.GetError(), "Invalid Tarnu Web File (Can't read Directory).");
    }
}

TEST(FileStreamDirectory, CrcOverEntriesInDirectoryOrder)
{
    Bytes one = PatternBytes(150000, 1), two = PatternBytes(60000, 2);
    Bytes data = BuildWebStreamData({{"CAB-one", one}, {"CAB-two", two}});
    uLong expected = crc32(0, one.data(), uInt(one.size()));
    // Passing the first result back in continues the checksum, so the value equals that of both
    // contents joined. Swapping the entries would change it.
    expected = crc32(expected, two.data(), uInt(two.size()));

    FedPlainStream matching(data);
    matching.stream.SetExpectedCRC(uint32_t(expected));
    matching.stream.Finish();
    EXPECT_EQ(matching.stream.GetError(), "");

    FedPlainStream mismatching(data);
    mismatching.stream.SetExpectedCRC(0x1234);
    mismatching.stream.Finish();
    char text[200];
    // Both values are printed in hexadecimal without padding or prefix, so 0x1234 appears as 1234.
    snprintf(text, sizeof(text), "CRC Mismatch. Expected 1234, got %lx. Will not load AssetBundle", expected);
    EXPECT_EQ(mismatching.stream.GetError(), text);

    FedPlainStream unchecked(data);
    // With no expected value set, Finish does not compare the checksum.
    unchecked.stream.Finish();
    EXPECT_EQ(unchecked.stream.GetError(), "");
}
