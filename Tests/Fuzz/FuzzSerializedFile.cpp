// Opens arbitrary bytes as a serialized file over memory through the persistent manager (header,
// metadata, external references), then reads every listed object with the file's references
// translated relative to it. Seeds are files written by the data writer.
#include <cstddef>
#include <cstdint>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
const char* const kPath = "fuzz.assets";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeSerializedFileFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    MemoryFile file(kPath, bytes, size);
    if (!file.Load())
        return 0;
    PathNamePersistentManager& manager = FuzzPersistentManager();
    ReadEveryObject(manager.InsertPathName(kPath, false));
    file.Unload();
    manager.ForgetFileInstanceIDs(kPath);
    return 0;
}
