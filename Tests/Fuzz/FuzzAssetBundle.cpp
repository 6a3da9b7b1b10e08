// Asset-bundle contents: arbitrary bytes opened as a bundle's serialized file over memory, the
// bundle object found at local id 1 or 2 and loaded, then its container walked by name and every
// entry's range of the preload table (and the main asset's) loaded. Seeds are data-writer files.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

namespace
{
const char* const kPath = "CAB-fuzz";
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
    if (AssetBundle* bundle = FindAssetBundleInFile(kPath))
    {
        for (auto& named : bundle->m_Container)
        {
            AssetBundle::Range range = bundle->GetPathRange(named.first);
            for (auto entry = range.first; entry != range.second; ++entry)
                bundle->PreloadEntry(entry->second);
        }
        bundle->PreloadEntry(bundle->m_MainAsset);
        bundle->m_MainAsset.asset.Resolve();
    }
    UnloadLoadedObjectsOfFile(kPath);
    manager.UnloadStream(kPath);
    return 0;
}
