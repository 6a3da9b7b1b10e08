// Reads arbitrary bytes as each of the scene's rendering objects (a light, the render, lightmap and
// scene settings, a LOD group) and runs what loading runs on them: the consistency check and the
// post-load awake (precalculation, texture ids, occlusion data through the player's kit, the LOD
// records). With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes each class's
// default object there as a seed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
const int kClasses[] = {ClassID_Light, ClassID_RenderSettings, ClassID_LightmapSettings, ClassID_SceneSettings, ClassID_LODGroup};

Object* NewObject(int classID)
{
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    object->ResetToDefaults();
    return object;
}

void WriteSeeds(const std::string& folder)
{
    for (int classID : kClasses)
    {
        Object* object = NewObject(classID);
        object->ContextualReset();
        dynamic_array<uint8_t> bytes(kMemTempOverflow);
        WriteObjectToMemory(*object, bytes, 0);
        DeleteObject(object);
        const std::string path = folder + "/" + std::to_string(classID);
        if (FILE* file = std::fopen(path.c_str(), "wb"))
        {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);
    for (int classID : kClasses)
    {
        Object* object = NewObject(classID);
        ReadObjectFromMemory(*object, data, 0);
        object->CheckConsistency();
        object->PostLoadAwake(kDidLoadFromDisk);
        DeleteObject(object);
    }
    return 0;
}
