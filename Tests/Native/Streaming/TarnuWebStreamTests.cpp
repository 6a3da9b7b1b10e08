/*
 * Runs the loader as the engine would: the test feeds file bytes, the loader's own thread decodes
 * them, and a per-frame update on the calling side makes the progress visible as readiness and
 * available levels. The helpers poll with a time limit, because the thread's timing is not under
 * the test's control. Errors also end in the ready state, so the tests check readiness and the
 * error separately. Waiting for the loader finishes the remaining work in one call, once the end
 * of the data has been flagged.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>

#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Streaming/WebStreamChunkPool.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
Bytes ReadEntry(const FileStreamEntry& entry)
{
    Bytes out;
    for (int32_t p = entry.startOffset; p < entry.endOffset; ++p)
        out.push_back(entry.blocks[p / kWebStreamBlockSize][p % kWebStreamBlockSize]);
    return out;
}

// Holds the creator's reference for the test's duration.
struct Loader
{
    TarnuWebStream* stream;
    explicit Loader(uint32_t crc = 0, const char* url = nullptr) : stream(TarnuWebStream::Create(url, 0, crc)) { stream->AddRef(); }
    ~Loader() { stream->Release(); }
    TarnuWebStream* operator->() { return stream; }
};

// The end flag is set on the piece that reaches the end of the bytes, so an empty buffer would
// feed nothing and leave the stream open.
void Feed(TarnuWebStream* stream, const Bytes& bytes, size_t piece)
{
    for (size_t at = 0; at < bytes.size(); at += piece)
    {
        size_t count = std::min(piece, bytes.size() - at);
        stream->FeedData(bytes.data() + at, int(count), at + count == bytes.size() ? 1 : 0);
    }
}

// Runs frames until the stream is ready (bounded; each frame sleeps a little).
bool RunFramesUntilReady(TarnuWebStream* stream)
{
    // At most 400 rounds of 10 ms, so a stream that does not become ready fails the test after
    // about four seconds instead of hanging it.
    for (int frame = 0; frame < 400; ++frame)
    {
        TarnuWebStream::UpdateAll();
        if (stream->IsReady())
            return true;
        SleepSeconds(0.01);
    }
    return false;
}

// Waits until the loader's thread has processed at least `bytes` payload bytes.
bool WaitForProcessed(TarnuWebStream* stream, int bytes)
{
    // Sleeps without running a frame update, so that callers choose when the thread's progress is
    // taken over. The count covers payload bytes and leaves out the file's header.
    for (int i = 0; i < 400 && stream->GetProcessedBytes() < bytes; ++i)
        SleepSeconds(0.01);
    return stream->GetProcessedBytes() >= bytes;
}
}

TEST(TarnuWebStream, PlainAndCompressedStreamsInAnyPieceSize)
{
    Bytes one = PatternBytes(250000, 1), two = PatternBytes(40000, 2);
    Bytes data = BuildWebStreamData({{"CAB-one", one}, {"CAB-two", two}});
    for (bool compressed : {false, true})
    {
        WebStreamLayout layout;
        layout.compressed = compressed;
        Bytes file = BuildWebStream(data, layout);
        // The sizes cover a file fed in one call, pieces much smaller than a chunk, and pieces of
        // exactly one and two chunks, where an error at a chunk border would show.
        for (size_t piece : {file.size(), size_t(1000), size_t(kWebStreamChunkSize), size_t(2 * kWebStreamChunkSize)})
        {
            Loader loader;
            Feed(loader.stream, file, piece);
            ASSERT_TRUE(RunFramesUntilReady(loader.stream)) << compressed << " " << piece;
            // Ready may come before the last byte is decoded, so the test waits for the end before
            // it checks the finished state.
            loader->WaitAndUpdate();
            EXPECT_FALSE(loader->HasError()) << loader->GetError();
            EXPECT_TRUE(loader->IsFinished());
            // Counts the payload as it was transferred, so for a compressed file this is the
            // compressed size, not the decoded one.
            EXPECT_EQ(loader->GetProcessedBytes(), int(file.size() - loader->GetHeader().headerSize));
            EXPECT_EQ(loader->GetLevelsAvailable(), 1);
            EXPECT_FALSE(loader->IsRegistered());
            FileStream* stream = loader->GetFileStream();
            EXPECT_EQ(stream->GetKind(), compressed ? kCompressedFileStreamMemory : kUncompressedFileStream);
            ASSERT_EQ(stream->GetEntries().size(), 2u);
            EXPECT_EQ(ReadEntry(stream->GetEntries()[0]), one);
            EXPECT_EQ(ReadEntry(stream->GetEntries()[1]), two);
        }
    }
}

TEST(TarnuWebStream, ReadyOnceTheFirstLevelIsDecodedAndNotBefore)
{
    Bytes data = BuildWebStreamData({{"CAB-early", PatternBytes(1000, 1)}, {"CAB-late", PatternBytes(400000, 2)}});
    WebStreamLayout layout;
    layout.compressed = false;
    // The second number of each pair is where the level ends in the payload. Level one needs
    // 200000 bytes, which includes "CAB-early" in full but not the 400000 bytes of "CAB-late".
    layout.levels = {{0, 200000}, {0, uint32_t(data.size())}};
    Bytes file = BuildWebStream(data, layout);

    Loader loader;
    // One full chunk: the thread processes it, but it holds less than the first level.
    loader->FeedData(file.data(), kWebStreamChunkSize, 0);
    ASSERT_TRUE(WaitForProcessed(loader.stream, 1));
    TarnuWebStream::UpdateAll();
    EXPECT_FALSE(loader->IsReady());
    EXPECT_EQ(loader->GetLevelsAvailable(), 0);

    loader->FeedData(file.data() + kWebStreamChunkSize, kWebStreamChunkSize, 0);
    // Two chunks were fed, but the file header at their start is not counted as processed, hence
    // the subtraction. Waiting for the exact remainder makes sure that the thread has handled
    // everything it was given.
    ASSERT_TRUE(WaitForProcessed(loader.stream, 2 * kWebStreamChunkSize - int(loader->GetHeader().headerSize)));
    TarnuWebStream::UpdateAll();
    EXPECT_TRUE(loader->IsReady());
    EXPECT_EQ(loader->GetLevelsAvailable(), 1);
    // The loader stays registered for frame updates while data is outstanding and leaves the list
    // once it has finished.
    EXPECT_TRUE(loader->IsRegistered());
    ASSERT_EQ(loader->GetFileStream()->GetEntries().size(), 1u);
    EXPECT_EQ(loader->GetFileStream()->GetEntries()[0].name, "CAB-early");

    loader->FeedData(file.data() + 2 * kWebStreamChunkSize, int(file.size() - 2 * kWebStreamChunkSize), 1);
    loader->WaitAndUpdate();
    EXPECT_EQ(loader->GetLevelsAvailable(), 2);
    EXPECT_FALSE(loader->IsRegistered());
    EXPECT_EQ(loader->GetFileStream()->GetEntries().size(), 2u);
}

TEST(TarnuWebStream, ExpectedCrcHoldsReadinessUntilTheEnd)
{
    Bytes payload = PatternBytes(300000, 9);
    Bytes data = BuildWebStreamData({{"CAB-data", payload}});
    WebStreamLayout layout;
    layout.compressed = false;
    // Without an expected CRC this level would make the stream ready after 1000 bytes. With one,
    // readiness has to wait, since the checksum cannot be known before the last byte.
    layout.levels = {{0, 1000}};
    Bytes file = BuildWebStream(data, layout);
    // The checksum covers the contents of the entries, not the directory in front of them.
    uint32_t crc = uint32_t(crc32(0, payload.data(), uInt(payload.size())));

    Loader matching(crc);
    matching->FeedData(file.data(), 2 * kWebStreamChunkSize, 0);
    ASSERT_TRUE(WaitForProcessed(matching.stream, 1000));
    TarnuWebStream::UpdateAll();
    EXPECT_FALSE(matching->IsReady());
    matching->FeedData(file.data() + 2 * kWebStreamChunkSize, int(file.size() - 2 * kWebStreamChunkSize), 1);
    matching->WaitAndUpdate();
    EXPECT_TRUE(matching->IsReady());
    EXPECT_FALSE(matching->HasError());

    // Flipping one bit guarantees a value different from the real checksum.
    Loader mismatching(crc ^ 1);
    Feed(mismatching.stream, file, file.size());
    mismatching->WaitAndUpdate();
    EXPECT_TRUE(mismatching->IsReady());
    EXPECT_TRUE(mismatching->HasError());
    EXPECT_NE(mismatching->GetError().find("CRC Mismatch."), std::string::npos);
}

TEST(TarnuWebStream, FailuresBecomeTheLoadersErrorText)
{
    Bytes data = BuildWebStreamData({{"CAB-a", PatternBytes(5000, 1)}});
    struct Case
    {
        const char* name;
        Bytes file;
        const char* error;
    };
    WebStreamLayout bigHeader;
    // The extra bytes alone fill a chunk, so the header as a whole cannot fit into one.
    bigHeader.extraHeaderBytes = kWebStreamChunkSize;
    WebStreamLayout plain;
    plain.compressed = false;
    Bytes shortPlain = BuildWebStream(data, plain);
    shortPlain.resize(shortPlain.size() - 10);
    Bytes corrupted = BuildWebStream(data);
    for (size_t i = corrupted.size() - 300; i < corrupted.size(); ++i)
        corrupted[i] ^= 0xA5;
    Bytes shortHeader = BuildWebStream(data);
    // The cut falls inside the version strings: 9 bytes of signature and 4 of version number come
    // before them, and the two strings "3.x.x" and "4.0.0f1" with their zeros run from byte 13 to
    // 27.
    shortHeader.resize(20);
    Bytes shortLzma = BuildWebStream(data);
    WebStreamHeader header;
    ParseWebStreamHeader(shortLzma.data(), shortLzma.data() + shortLzma.size(), header);
    // Five bytes of payload remain, which gives the "got 5" in the expected message.
    shortLzma.resize(header.headerSize + 5);

    Case cases[] = {
        {"header beyond one chunk", BuildWebStream(data, bigHeader), "Invalid Tarnu Web File (Can't parse header)."},
        {"truncated header", shortHeader, "Invalid Tarnu Web File (Can't parse header)."},
        {"truncated plain payload", shortPlain, "Bad file length."},
        {"corrupted LZMA data", corrupted, nullptr},
        {"truncated LZMA header", shortLzma, "Invalid Tarnu Web File (LZMA header to short, got 5, needed 13)."},
    };
    for (const Case& c : cases)
    {
        Loader loader;
        Feed(loader.stream, c.file, 1000);
        loader->WaitAndUpdate();
        EXPECT_TRUE(loader->IsReady()) << c.name;
        EXPECT_TRUE(loader->HasError()) << c.name;
        // A null text means that any message will do, since where the decoder stumbles over
        // damaged data is not fixed.
        if (c.error)
            EXPECT_EQ(loader->GetError(), c.error) << c.name;
        else
            EXPECT_FALSE(loader->GetError().empty()) << c.name;
    }
}

// A stream whose thread cannot start (no address space left for its stack) fails at once, with
// its reason as the loader's error, instead of never becoming ready.
TEST(TarnuWebStream, AThreadThatCannotStartFailsTheStream)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    // The thread-safe style runs the test again in a fresh process, so the limit on address space
    // is set there and does not touch the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto streamWithoutAddressSpace = [] {
        // Ends the child after 30 seconds if the loader should wait for a thread that does not
        // exist. The exit codes tell the outcomes apart: 1 for a wrong state, 2 for a wrong
        // message, 3 when the limit could not be set.
        alarm(30);
        LogCapture log;
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        Loader loader;
        if (!loader->IsReady() || !loader->HasError() || !loader->IsFinished())
            return 1;
        const char* reason = "The web stream's thread could not start";
        return loader->GetError() == reason && log.Contains(reason) ? 0 : 2;
    };
    EXPECT_EXIT(_exit(streamWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST(TarnuWebStream, ReleasingWhileArrivingReturnsEveryBuffer)
{
    Bytes file = BuildWebStream(BuildWebStreamData({{"CAB-a", PatternBytes(1500000, 4)}}));
    TarnuWebStream* stream = TarnuWebStream::Create(nullptr, 0, 0);
    stream->AddRef();
    // Half the file with no end flag leaves the loader with work queued or under way when its
    // reference is dropped. The pool may keep up to four buffers afterwards.
    stream->FeedData(file.data(), int(file.size() / 2), 0);
    stream->Release();
    EXPECT_LE(GetPooledChunkBufferCount(), 4);
}
