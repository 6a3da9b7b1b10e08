// The download cache on a real temporary tree: entry names, the start-up scan with expiry,
// eviction, entries and downloads in use (locked by a child process), links out of the root.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "Runtime/Streaming/DownloadCache.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"
#include "Tests/Native/Support/AddressSpaceBound.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
constexpr int64_t kDay = 24 * 60 * 60;

// A child process holding an exclusive lock on a file until the holder goes away.
class LockHolder
{
public:
    explicit LockHolder(const std::string& path)
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_Child = fork();
        if (m_Child == 0)
        {
            int descriptor = open(path.c_str(), O_RDWR | O_CREAT, 0644);
            flock(descriptor, LOCK_EX);
            char byte = 1;
            (void)!write(ready[1], &byte, 1);
            for (;;)
                pause();
        }
        char byte = 0;
        (void)!read(ready[0], &byte, 1);
        close(ready[0]);
        close(ready[1]);
    }
    ~LockHolder()
    {
        if (m_Child > 0)
        {
            kill(m_Child, SIGKILL);
            waitpid(m_Child, nullptr, 0);
        }
    }

private:
    pid_t m_Child = -1;
};

std::string Sha1OfText(const std::string& text)
{
    // An independent digest: the system's sha1sum.
    std::string command = "printf '%s' '" + text + "' | sha1sum";
    FILE* pipe = popen(command.c_str(), "r");
    char digest[41] = {};
    if (pipe == nullptr || std::fscanf(pipe, "%40s", digest) != 1)
        digest[0] = '\0';
    if (pipe != nullptr)
        pclose(pipe);
    return digest;
}

class DownloadCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/tarnu_downloadcache_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_Root = folder;
    }
    void TearDown() override
    {
        m_Cache.reset();
        RemovePathRecursive(m_Root);
    }

    // An entry folder with one data file of the size and, unless age is negative, a description
    // written age seconds ago.
    std::string MakeEntry(const std::string& name, size_t size, int64_t age)
    {
        std::string folder = JoinPath(JoinPath(m_Root, "Shared"), name);
        CreateDirectoryRecursive(folder);
        std::string data(size, 'x');
        WriteBufferToFile(data.data(), data.size(), JoinPath(folder, "data"));
        if (age >= 0)
        {
            std::string info = FormatString("-1\n%lld\n1\ndata\n", static_cast<long long>(std::time(nullptr) - age));
            WriteBufferToFile(info.data(), info.size(), JoinPath(folder, "__info"));
        }
        return folder;
    }
    DownloadCache& Open(int64_t maximum = INT64_MAX)
    {
        m_Cache.reset(new DownloadCache(m_Root, "Shared", maximum));
        m_Cache->WaitForScan();
        return *m_Cache;
    }
    std::vector<std::string> IndexedNames()
    {
        std::vector<std::string> names;
        for (const DownloadCacheEntry& entry : m_Cache->GetEntries())
            names.push_back(LastPathComponent(entry.path));
        return names;
    }

    std::string m_Root;
    std::unique_ptr<DownloadCache> m_Cache;
};
}

TEST_F(DownloadCacheTest, EntryNamesHashTheWholeURLWithoutItsQueryPlusTheVersion)
{
    DownloadCache& cache = Open();
    EXPECT_EQ(Sha1OfText("http://a.example/b/c.tarnu3d"), cache.EntryFolderName("http://a.example/b/c.tarnu3d", 0));
    EXPECT_EQ(Sha1OfText("http://a.example/b/c.tarnu3d@3"), cache.EntryFolderName("http://a.example/b/c.tarnu3d?x=1", 3));
    EXPECT_EQ(cache.EntryFolderName("http://a.example/b/c?x=1", 0), cache.EntryFolderName("http://a.example/b/c?y=2", 0));
    EXPECT_NE(cache.EntryFolderName("http://a.example/one/c", 0), cache.EntryFolderName("http://b.example/two/c", 0))
        << "files of the same name at different places are different entries";
}

TEST_F(DownloadCacheTest, TheScanDeletesExpiredEntriesAndIndexesTheRestOldestFirst)
{
    std::string expired = MakeEntry("expired", 10, 151 * kDay);
    MakeEntry("recent", 20, 149 * kDay);
    MakeEntry("fresh", 30, 1);
    MakeEntry("undescribed", 40, -1);
    DownloadCache& cache = Open();
    EXPECT_FALSE(IsDirectory(expired));
    EXPECT_EQ((std::vector<std::string>{ "undescribed", "recent", "fresh" }), IndexedNames());
    // The data files plus the descriptions' bytes.
    EXPECT_EQ(40 + 20 + 30 + 2 * static_cast<int64_t>(FormatString("-1\n%lld\n1\ndata\n", static_cast<long long>(std::time(nullptr))).size()),
              cache.GetUsedBytes());

    TempEngineString info;
    ASSERT_TRUE(ReadFileToString(JoinPath(m_Root, "Shared/__info"), info));
    EXPECT_EQ(std::string("\n1\n0\n"), std::string(info.c_str()).substr(std::string(info.c_str()).find('\n')));
}

// A scan thread that cannot start (no address space left for its stack) is reported and the scan
// runs on the opening thread, so the index is whole and waiting for the scan ends.
TEST_F(DownloadCacheTest, AScanThreadThatCannotStartIsReportedAndTheScanStillRuns)
{
    TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MakeEntry("recent", 20, 149 * kDay);
    MakeEntry("fresh", 30, 1);
    auto openWithoutAddressSpace = [this] {
        alarm(30);
        LogCapture log;
        if (!BoundAddressSpaceToCurrentUse())
            return 3;
        Open();
        if (IndexedNames() != std::vector<std::string>{ "recent", "fresh" })
            return 1;
        return log.Contains("The download cache's scan thread could not start: the cache is scanned on this thread") ? 0 : 2;
    };
    EXPECT_EXIT(_exit(openWithoutAddressSpace()), ::testing::ExitedWithCode(0), "");
}

TEST_F(DownloadCacheTest, MakeRoomEvictsTheOldestEntriesNotInUse)
{
    MakeEntry("old", 100, 30 * kDay);
    std::string busy = MakeEntry("busy", 100, 20 * kDay);
    MakeEntry("new", 100, 10 * kDay);
    DownloadCache& cache = Open(1000);
    LockHolder lock(JoinPath(busy, "data"));
    int64_t used = cache.GetUsedBytes();
    // Room for 1000 - used + 150 bytes more: "old" goes, "busy" is skipped, "new" goes.
    EXPECT_TRUE(cache.MakeRoom(1000 - used + 150));
    EXPECT_EQ((std::vector<std::string>{ "busy" }), IndexedNames());
    EXPECT_TRUE(IsDirectory(busy));
    // Only the entry in use is left: no room can be made and nothing is deleted.
    EXPECT_FALSE(cache.MakeRoom(1000));
    EXPECT_TRUE(IsDirectory(busy));
}

TEST_F(DownloadCacheTest, TheMaximumOfTheSharedCacheNeverEvicts)
{
    MakeEntry("old", 100, 30 * kDay);
    DownloadCache& cache = Open();
    EXPECT_TRUE(cache.MakeRoom(INT64_C(1) << 40));
    EXPECT_EQ((std::vector<std::string>{ "old" }), IndexedNames());
}

TEST_F(DownloadCacheTest, AbandonedDownloadFoldersAreDeletedAndRunningOnesKept)
{
    std::string temp = JoinPath(m_Root, "Temp");
    for (const char* name : { "nolock", "unlocked", "running" })
        CreateDirectoryRecursive(JoinPath(temp, name));
    WriteBufferToFile("", 0, JoinPath(temp, "unlocked/__lock"));
    LockHolder lock(JoinPath(temp, "running/__lock"));
    Open();
    EXPECT_FALSE(IsDirectory(JoinPath(temp, "nolock")));
    EXPECT_FALSE(IsDirectory(JoinPath(temp, "unlocked")));
    EXPECT_TRUE(IsDirectory(JoinPath(temp, "running")));
}

TEST_F(DownloadCacheTest, EvictingALinkedEntryRemovesTheLinkNotWhatItPointsTo)
{
    std::string outside = JoinPath(m_Root, "outside");
    CreateDirectoryRecursive(outside);
    WriteBufferToFile("keep", 4, JoinPath(outside, "precious"));
    CreateDirectoryRecursive(JoinPath(m_Root, "Shared"));
    ASSERT_EQ(0, symlink(outside.c_str(), JoinPath(m_Root, "Shared/linked").c_str()));
    DownloadCache& cache = Open(10);
    ASSERT_EQ((std::vector<std::string>{ "linked" }), IndexedNames());
    EXPECT_FALSE(cache.MakeRoom(11));
    EXPECT_FALSE(IsDirectory(JoinPath(m_Root, "Shared/linked")));
    EXPECT_TRUE(IsRegularFile(JoinPath(outside, "precious")));
    EXPECT_TRUE(IndexedNames().empty());
}

TEST_F(DownloadCacheTest, TouchEntryWritesTheEntryDescription)
{
    DownloadCache& cache = Open();
    std::string folder = cache.EntryPath("entry", true);
    ASSERT_FALSE(folder.empty());
    int64_t bytes = DownloadCache::TouchEntry(folder, { "a.bin", "b.bin" });
    TempEngineString text;
    ASSERT_TRUE(ReadFileToString(JoinPath(folder, "__info"), text));
    EXPECT_EQ(static_cast<int64_t>(text.size()), bytes);
    EXPECT_EQ(FormatString("-1\n%lld\n2\na.bin\nb.bin\n", static_cast<long long>(std::time(nullptr))), std::string(text.c_str()));
    EXPECT_EQ(0, DownloadCache::TouchEntry(JoinPath(m_Root, "missing"), {}));
}
