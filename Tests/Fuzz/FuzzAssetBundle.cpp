// Asset-bundle contents: arbitrary bytes opened as a bundle's serialized file over memory, the
// bundle object found at local id 1 or 2 and loaded, then its container walked by name and every
// entry's range of the preload table (and the main asset's) loaded; a file holding a game manager is
// refused before anything of it loads. Seeds are data-writer files.
#include <cstddef>
#include <cstdint>

#include "Runtime/Streaming/AssetBundle.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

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
    MemoryFile file(kPath, bytes, size);
    if (!file.Load())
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
    file.Unload();
    return 0;
}
