/*
 * Exercises file reading and writing, positioned stdio access, lock detection, directory handling
 * and application folders against the real file system. The tests built on the fixture work in a
 * temporary directory of their own, made before the test and removed after it, and name files
 * through Path(). Expected results include the failures: false, zero or null returns, emptied
 * outputs and logged messages. Some tests also change the working folder, the stored command line
 * or environment variables, which lie outside that directory.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// A fresh directory under /tmp, removed with everything in it afterwards.
class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/tarnu-file-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_Root = pattern;
    }
    // Removal must succeed, and it reports an error for a path that is missing, so a test may
    // empty m_Root but must not delete it.
    void TearDown() override { EXPECT_EQ(0, RemovePathRecursive(m_Root)); }
    std::string Path(const char* name) const { return JoinPath(m_Root, name); }

    std::string m_Root;
};
}

TEST_F(FileTest, WholeFileRoundTrip)
{
    // The explicit length of 17 keeps the zero byte and what follows it: 9 bytes up to the
    // newline, the zero, 6 letters and 0xff.
    const std::string content("line one\n\0binary\xff", 17);
    ASSERT_TRUE(WriteBufferToFile(content.data(), content.size(), Path("data.bin")));
    EXPECT_EQ(content.size(), GetFileLength(Path("data.bin")));

    TempEngineString text;
    ASSERT_TRUE(ReadFileToString(Path("data.bin"), text));
    EXPECT_EQ(content, std::string(text.data(), text.size()));

    char prefix[4];
    EXPECT_TRUE(ReadFilePrefix(Path("data.bin"), prefix, 4));
    EXPECT_EQ(0, memcmp(prefix, "line", 4));
    char tooMuch[32];
    // The file has 17 bytes and 32 are asked for: a prefix that cannot be filled is a failure, not
    // a short read.
    EXPECT_FALSE(ReadFilePrefix(Path("data.bin"), tooMuch, sizeof(tooMuch)));

    // Old content makes it visible that a failed read empties the output instead of leaving it
    // untouched.
    text = "stale";
    EXPECT_FALSE(ReadFileToString(Path("missing"), text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(0u, GetFileLength(Path("missing")));
}

// A folder opens like a file and seeks to a length no string can hold; a pipe has no length at all.
TEST_F(FileTest, WholeFileReadsRefuseWhatIsNoRegularFile)
{
    ASSERT_TRUE(CreateDirectoryIfMissing(Path("folder.dll")));
    // No process writes to this pipe. A plain blocking open for reading would wait for a writer,
    // so the refusal must come without one.
    ASSERT_EQ(0, mkfifo(Path("pipe").c_str(), 0600));
    for (const char* name : { "folder.dll", "pipe" })
    {
        TempEngineString text("stale");
        EXPECT_FALSE(ReadFileToString(Path(name), text)) << name;
        EXPECT_TRUE(text.empty()) << name;
        EXPECT_EQ(0u, GetFileLength(Path(name))) << name;
    }
}

TEST_F(FileTest, RelativePathsGoThroughTheWorkingFolder)
{
    SetWorkingFolder(m_Root);
    // These checks are EXPECT and not ASSERT, so a failure still reaches ClearWorkingFolder and
    // later tests do not resolve relative paths in a removed folder.
    EXPECT_TRUE(WriteBufferToFile("x", 1, "relative.txt"));
    EXPECT_TRUE(IsRegularFile(Path("relative.txt")));
    EXPECT_TRUE(IsRegularFile("relative.txt"));
    ClearWorkingFolder();
}

TEST_F(FileTest, StdioFilePositionedReadsAndWrites)
{
    StdioFile file;
    ASSERT_TRUE(file.Open(Path("blocks"), kFileWrite));
    ASSERT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(10, file.GetPosition());
    // Overwrites bytes 2 and 3, giving 01ab456789, and leaves the position after them, at 4, not
    // back at 10.
    ASSERT_TRUE(file.WriteAt(2, "ab", 2));
    EXPECT_EQ(4, file.GetPosition());
    file.Close();
    EXPECT_EQ("", file.GetPath());

    ASSERT_TRUE(file.Open(Path("blocks"), kFileUpdate));
    char buffer[8] = {};
    // The read ends at 4, where the next write begins. C stdio requires a positioning call between
    // reading and writing one update stream, so a seek cannot be skipped just because the position
    // already matches.
    EXPECT_EQ(4u, file.ReadAt(0, buffer, 4));
    EXPECT_EQ(0, memcmp(buffer, "01ab", 4));
    // A write right after a read at the cached position, then a read of what it wrote.
    ASSERT_TRUE(file.Write("XY", 2));
    EXPECT_EQ(2u, file.ReadAt(4, buffer, 2));
    EXPECT_EQ(0, memcmp(buffer, "XY", 2));

    // Past the end: the bytes that were there, and a valid position.
    EXPECT_EQ(3u, file.ReadAt(7, buffer, 8));
    EXPECT_EQ(0, memcmp(buffer, "789", 3));
    EXPECT_EQ(10, file.GetPosition());
    // Reading beyond the end gives no bytes but still moves the position to 20, without clamping
    // it to the length of 10.
    EXPECT_EQ(0u, file.ReadAt(20, buffer, 8));
    EXPECT_EQ(20, file.GetPosition());
    // An earlier read that hit the end must not make later ones fail.
    EXPECT_EQ(2u, file.ReadAt(0, buffer, 2));
    file.Close();

    // The position starts at the end of the file. It is still 10, so the reads beyond the end did
    // not lengthen it.
    ASSERT_TRUE(file.Open(Path("blocks"), kFileAppend));
    EXPECT_EQ(10, file.GetPosition());
    file.Close();
}

TEST_F(FileTest, StdioFileFailuresAreLogged)
{
    ConsoleCapture console;
    StdioFile file;
    EXPECT_FALSE(file.Open(Path("no/such/file"), kFileRead, kFileOpenSilently));
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_FALSE(file.Open(Path("no/such/file"), kFileRead));
    EXPECT_TRUE(console.Contains("Failed to open file at path: " + Path("no/such/file")));

    // The failed open left the object without a file, so reads and writes return zero or false and
    // log the reason.
    char buffer[4];
    EXPECT_EQ(0u, file.ReadAt(0, buffer, 4));
    EXPECT_TRUE(console.Contains("Reading failed because the file was not opened"));
    EXPECT_FALSE(file.Write(buffer, 4));
    EXPECT_FALSE(file.WriteAt(0, buffer, 4));
    EXPECT_TRUE(console.Contains("Writing failed because the file was not opened\n \n(Filename:  Line: 459)"));
    EXPECT_EQ(nullptr, OpenCFile(Path("x"), 9));
}

TEST_F(FileTest, PathInUseWhileAnotherDescriptorHoldsTheLock)
{
    ASSERT_TRUE(CreateDirectoryRecursive(Path("cache/entry")));
    ASSERT_TRUE(WriteBufferToFile("x", 1, Path("cache/entry/__lock")));
    EXPECT_FALSE(IsPathInUse(Path("cache/entry/__lock")));
    EXPECT_FALSE(IsPathInUse(Path("cache")));

    // flock locks belong to the open file description, so a second open conflicts even within one
    // process and no helper process is needed.
    int holder = open(Path("cache/entry/__lock").c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(0, flock(holder, LOCK_EX));
    EXPECT_TRUE(IsPathInUse(Path("cache/entry/__lock")));
    // The folder counts as in use because of a locked file two levels below it.
    EXPECT_TRUE(IsPathInUse(Path("cache")));
    // Closing the only descriptor of this description releases the lock.
    close(holder);
    EXPECT_FALSE(IsPathInUse(Path("cache")));
    EXPECT_FALSE(IsPathInUse(Path("missing")));
}

TEST_F(FileTest, DirectoriesCreatedListedAndRemoved)
{
    EXPECT_TRUE(CreateDirectoryRecursive(Path("a/b/c")));
    EXPECT_TRUE(IsDirectory(Path("a/b/c")));
    EXPECT_TRUE(CreateDirectoryRecursive(Path("a/b/c")));
    ASSERT_TRUE(WriteBufferToFile("f", 1, Path("a/file")));
    // A regular file in the way is a failure, both as the final name and as a parent, while an
    // existing directory counts as success.
    EXPECT_FALSE(CreateDirectoryIfMissing(Path("a/file")));
    EXPECT_FALSE(CreateDirectoryRecursive(Path("a/file")));
    EXPECT_FALSE(CreateDirectoryRecursive(Path("a/file/below")));

    for (const char* name : {"a/.hidden", "a/CVS", "a/backup.TMP", "a/old~", "a/keep.tmpx"})
        ASSERT_TRUE(WriteBufferToFile("x", 1, Path(name)));
    std::set<std::string> entries;
    // Entries are full paths of direct children only: a/b is listed and a/b/c is not. Hidden, CVS,
    // .TMP and ~ names are left out, while keep.tmpx stays because .tmp must end the name.
    ASSERT_TRUE(ListDirectory(Path("a"), entries));
    EXPECT_EQ((std::set<std::string>{Path("a/b"), Path("a/file"), Path("a/keep.tmpx")}), entries);
    EXPECT_FALSE(ListDirectory(Path("nothing"), entries));

    // The ignored entries have to be deleted too, or the directory could not be removed.
    EXPECT_TRUE(DeletePathRecursive(Path("a")));
    EXPECT_FALSE(IsDirectory(Path("a")));
    EXPECT_NE(0, RemovePathRecursive(Path("a")));
}

TEST(IgnoredDirectoryEntryTest, Names)
{
    struct Case
    {
        const char* name;
        bool ignored;
    };
    // The false cases are near misses: cvsroot only begins with cvs, and tmp lacks the dot. Upper
    // and lower case are treated alike.
    const Case cases[] = {
        {"", true},     {".git", true},   {"CVS", true},      {"cvs", true},   {"backup.TMP", true},
        {"x~", true},   {".tmp", true},   {"cvsroot", false}, {"tmp", false},  {"mainData", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ignored, IsIgnoredDirectoryEntry(c.name, strlen(c.name))) << c.name;
    // Only the given length counts.
    EXPECT_TRUE(IsIgnoredDirectoryEntry("CVSROOT", 3));
}

TEST_F(FileTest, ApplicationFoldersFollowTheEnvironment)
{
    setenv("XDG_DATA_HOME", Path("xdgdata").c_str(), 1);
    setenv("XDG_CACHE_HOME", Path("xdgcache").c_str(), 1);
    const std::string data = Path("bundle/Data");
    const char* argv[] = {"tarnu", "-Data", data.c_str()};
    StoreCommandLine(3, argv);
    setenv("TARNU_DATA_FOLDER", "/ignored/when/the/option/is/given", 1);
    EXPECT_EQ(data, GetDataPath());
    EXPECT_EQ(Path("bundle"), BundleFolderPath());
    EXPECT_EQ(Path("bundle/Data/Raw"), GetStreamingAssetsPath());
    // Leaves an empty command line behind, without the -Data option, for whatever runs next.
    StoreCommandLine(0, nullptr);
    EXPECT_EQ(Path("xdgdata/tarnu/Documents"), GetPersistentDataPath());
    // The root was fresh, so this directory exists only because asking for the path created it.
    EXPECT_TRUE(IsDirectory(Path("xdgdata/tarnu/Documents")));
    EXPECT_EQ(Path("xdgcache/tarnu"), GetTemporaryCachePath());
    EXPECT_TRUE(IsDirectory(Path("xdgcache/tarnu")));
}
