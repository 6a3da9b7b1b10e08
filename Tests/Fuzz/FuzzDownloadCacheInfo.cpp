// The download cache's description files: the input, split where its first byte says, becomes the
// cache's "Shared/__info" and one entry's "__info"; the cache is then opened (its description read
// and renewed, the entries scanned and indexed, expired ones deleted) and asked to make room.
#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/DownloadCache.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return 0;
    static const std::string root = JoinPath(FuzzScratchFolder(), "TarnuCache");
    const std::string shared = JoinPath(root, "Shared");
    const std::string entry = JoinPath(shared, "0123456789abcdef0123456789abcdef01234567@3");
    size_t split = (size - 1) * bytes[0] / 255;
    CreateDirectoryRecursive(entry);
    WriteScratchFile(JoinPath(shared, "__info"), bytes + 1, split);
    WriteScratchFile(JoinPath(entry, "__info"), bytes + 1 + split, size - 1 - split);
    {
        DownloadCache cache(root, "Shared", 1 << 20);
        cache.WaitForScan();
        cache.GetEntries();
        cache.MakeRoom(1 << 19);
    }
    DeletePathRecursive(root);
    return 0;
}
