/*
 * Checks what cached downloads leave on disk, by running web streams built in memory through a
 * loader and then reading the cache folder directly. The fixture gives each test its own scratch
 * directory, and its helper feeds a file in pieces, waits for the loader and runs the test's
 * checks before letting it go. Afterwards the tests look at the folders under the cache root: the
 * stored contents after a success, and no folder at all after a refused entry name, an aborted
 * transfer or a failed one.
 */
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "Runtime/Streaming/DownloadCache.h"
#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/SHA1Hex.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"

namespace
{
// Points the active download cache at a fresh temporary root for the test's duration.
class DiskCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A writable array is needed, because mkdtemp fills in the six X characters in place and
        // returns that same buffer.
        char pattern[] = "/tmp/tarnu-cache-XXXXXX";
        m_Scratch = mkdtemp(pattern);
        // Entries are looked up in the "Shared" folder below the directory given to the cache, so
        // this path has to match the cache's own layout.
        m_Root = JoinPath(m_Scratch, "Shared");
        DownloadCacheManagerInstance().SetActiveCache(m_Scratch, int64_t(1) << 30);
    }
    void TearDown() override
    {
        // The manager is shared between tests, so it is pointed at another path before the
        // directory it was using is deleted.
        DownloadCacheManagerInstance().SetActiveCache(JoinPath(m_Scratch, "unused"), 0);
        DeletePathRecursive(m_Scratch);
    }

    // Runs one cached download to its end; returns the loader's state through the callback.
    template<class Check>
    void Download(const Bytes& file, const char* url, size_t piece, Check check)
    {
        TarnuWebStream* loader = TarnuWebStream::Create(url, 0, 0);
        loader->AddRef();
        // The end flag goes with the piece that reaches the end of the file: 2500 bytes in pieces
        // of 1000 are fed as 1000, 1000 and 500, and the third call carries the flag. An empty
        // file would feed nothing and send no flag.
        for (size_t at = 0; at < file.size(); at += piece)
        {
            size_t count = std::min(piece, file.size() - at);
            loader->FeedData(file.data() + at, int(count), at + count == file.size());
        }
        loader->WaitAndUpdate();
        // The check has to come before Release, which gives up the reference that keeps the loader
        // usable here.
        check(*loader);
        loader->Release();
    }

    // Plain files directly in the root are skipped; published entries and leftover temporary
    // folders are both directories, so both are counted.
    std::set<std::string> RootEntries()
    {
        std::set<std::string> listed, entries;
        ListDirectory(m_Root, listed);
        for (const std::string& path : listed)
            if (IsDirectory(path))
                entries.insert(path);
        return entries;
    }

    std::string m_Scratch;
    std::string m_Root;
};

// Builds the result from pointer and length, so a zero byte in a stored file would not cut the
// comparison short.
std::string ReadFile(const std::string& path)
{
    TempEngineString text;
    ReadFileToString(path, text);
    return std::string(text.c_str(), text.size());
}
}

TEST(ComputeSHA1Hex, FipsExample)
{
    std::string hex;
    ComputeSHA1Hex(hex, "abc", 3);
    EXPECT_EQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(DiskCacheTest, CachedDownloadsArePublishedIntoTheCache)
{
    Bytes big = PatternBytes(500000, 1), small = PatternBytes(3000, 2), last = PatternBytes(70000, 3);
    Bytes data = BuildWebStreamData({{"CAB-big", big}, {"CAB-small", small}, {"CAB-last", last}});
    for (bool compressed : {true, false})
    {
        WebStreamLayout layout;
        layout.compressed = compressed;
        const char* url = compressed ? "http://host/bundles/a.tarnu3d?x=1" : "http://host/b.tarnu3d";
        Download(BuildWebStream(data, layout), url, 1000, [&](TarnuWebStream& loader) {
            EXPECT_FALSE(loader.HasError()) << loader.GetError();
            EXPECT_TRUE(loader.IsReady());
            EXPECT_EQ(loader.GetCacheUrl(), url);
            EXPECT_EQ(loader.GetFileStream()->GetKind(), compressed ? kCompressedFileStreamDiskCache : kUncompressedFileStreamDiskCache);
        });
        std::string name = DownloadCacheManagerInstance().ActiveCache().EntryFolderName(url, 0);
        // A SHA-1 digest has 20 bytes, hence 40 hexadecimal digits.
        EXPECT_EQ(name.size(), 40u);
        std::string folder = JoinPath(m_Root, name);
        EXPECT_EQ(ReadFile(JoinPath(folder, "CAB-big")), std::string(big.begin(), big.end()));
        EXPECT_EQ(ReadFile(JoinPath(folder, "CAB-small")), std::string(small.begin(), small.end()));
        EXPECT_EQ(ReadFile(JoinPath(folder, "CAB-last")), std::string(last.begin(), last.end()));
        EXPECT_NE(ReadFile(JoinPath(folder, "__info")).find("CAB-small\n"), std::string::npos);
        EXPECT_FALSE(IsRegularFile(JoinPath(folder, "__lock")));
        // Each stored file carries the backup-exclusion mark where the file system keeps attributes.
        unsigned char mark = 0;
        ssize_t size = getxattr(JoinPath(folder, "CAB-small").c_str(), "user.com.apple.MobileBackup", &mark, 1);
        // The product is 1 just when one byte was read and its value is 1. A missing attribute
        // gives size -1 and mark 0, so the product is 0 and the check fails, unless the file
        // system reports that it keeps no attributes.
        if (size >= 0 || errno != ENOTSUP)
            EXPECT_EQ(1, size * mark);
    }
    // Only the two entries remain: no temporary folder is left behind.
    EXPECT_EQ(RootEntries().size(), 2u);
    // The three entries hold 573000 bytes, so two downloads store 1146000. The strict comparison
    // asks for more than that, so something besides the entry contents has to be counted, and each
    // folder does also hold its info file.
    EXPECT_GT(DownloadCacheManagerInstance().ActiveCache().GetUsedBytes(), 2 * int64_t(big.size() + small.size() + last.size()));
}

// These names would leave the entry's folder, need a subfolder, clash with the cache's own info
// file or name no file. The download still succeeds with both entries readable, but the loader
// drops the cache and decodes into memory.
TEST_F(DiskCacheTest, EntryNamesThatAreNotFileNamesFallBackToMemory)
{
    for (const char* name : {"../escaped", "CAB/inner", "__info", "..", ""})
    {
        Bytes data = BuildWebStreamData({{"CAB-ok", PatternBytes(100, 1)}, {name, PatternBytes(100, 2)}});
        Download(BuildWebStream(data), "http://host/c.tarnu3d", data.size() + 1000, [&](TarnuWebStream& loader) {
            EXPECT_FALSE(loader.HasError()) << name << ": " << loader.GetError();
            EXPECT_EQ(loader.GetCacheUrl(), "") << name;
            EXPECT_EQ(loader.GetFileStream()->GetKind(), kCompressedFileStreamMemory);
            EXPECT_EQ(loader.GetFileStream()->GetEntries().size(), 2u);
        });
        EXPECT_TRUE(RootEntries().empty()) << name;
        // Joined to the cache root, "../escaped" would name this path in the scratch directory.
        EXPECT_FALSE(IsRegularFile(JoinPath(m_Scratch, "escaped")));
    }
}

TEST_F(DiskCacheTest, AbortedAndFailedDownloadsLeaveNothing)
{
    Bytes file = BuildWebStream(BuildWebStreamData({{"CAB-a", PatternBytes(400000, 1)}}));
    TarnuWebStream* aborted = TarnuWebStream::Create("http://host/d.tarnu3d", 0, 0);
    aborted->AddRef();
    aborted->FeedData(file.data(), int(file.size() / 2), 0);
    // The pause gives the loader's thread time to start on the first half, so that the release
    // interrupts work in progress. The check follows at once, so any cleanup has to be finished
    // when Release returns.
    SleepSeconds(0.1);
    aborted->Release();
    EXPECT_TRUE(RootEntries().empty());

    LogCapture log;
    // The helper still flags the end of this shortened file, so the loader learns that the
    // transfer is over while 100 bytes are missing. A failed loader counts as ready too, which
    // lets waiting code move on and see the error.
    Bytes truncated(file.begin(), file.end() - 100);
    Download(truncated, "http://host/e.tarnu3d", 4096, [](TarnuWebStream& loader) {
        EXPECT_TRUE(loader.HasError());
        EXPECT_TRUE(loader.IsReady());
    });
    EXPECT_TRUE(RootEntries().empty());
}

TEST_F(DiskCacheTest, PublishingReplacesAnOlderEntry)
{
    const char* url = "http://host/f.tarnu3d";
    // Both rounds use one URL and therefore one folder name. The second round must find the
    // contents made from seed 2, and the single folder left at the end shows that the older entry
    // was replaced, not kept beside the new one.
    for (uint8_t seed : {1, 2})
    {
        Bytes bytes = PatternBytes(2000, seed);
        Download(BuildWebStream(BuildWebStreamData({{"CAB-a", bytes}})), url, 100000, [](TarnuWebStream& loader) {
            EXPECT_FALSE(loader.HasError()) << loader.GetError();
        });
        std::string folder = JoinPath(m_Root, DownloadCacheManagerInstance().ActiveCache().EntryFolderName(url, 0));
        EXPECT_EQ(ReadFile(JoinPath(folder, "CAB-a")), std::string(bytes.begin(), bytes.end()));
    }
    EXPECT_EQ(RootEntries().size(), 1u);
}
