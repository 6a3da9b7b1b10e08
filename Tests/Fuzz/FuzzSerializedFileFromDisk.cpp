// The player's path to a serialized file: arbitrary bytes written to a file that the persistent
// manager opens through its disk block reader (blocks read and cached on demand), then every
// listed object read. Seeds are the same data-writer files as those of the memory target.
#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeSerializedFileFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const std::string path = JoinPath(FuzzScratchFolder(), "sharedassets0.assets");
    if (!WriteScratchFile(path, bytes, size))
        return 0;
    PathNamePersistentManager& manager = FuzzPersistentManager();
    ReadEveryObject(manager.InsertPathName(path, true));
    manager.UnloadStream(path);
    manager.ForgetFileInstanceIDs(path);
    return 0;
}
