// Opens arbitrary bytes as a serialized file over memory through the persistent manager (header,
// metadata, external references), then reads every listed object with the file's references
// translated relative to it. Seeds are files written by the data writer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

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
    PathNamePersistentManager& manager = FuzzPersistentManager();
    std::vector<uint8_t> copy(bytes, bytes + size);
    std::vector<uint8_t*> blocks = MemoryFileBlocks(copy);
    if (!manager.LoadExternalStream(kPath, blocks.data(), 0, static_cast<uint32_t>(copy.size())))
        return 0;
    ReadEveryObject(manager.InsertPathName(kPath, false));
    manager.UnloadStream(kPath);
    manager.ForgetFileInstanceIDs(kPath);
    return 0;
}
