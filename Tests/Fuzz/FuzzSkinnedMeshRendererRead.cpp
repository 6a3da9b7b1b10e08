// Reads arbitrary bytes as a SkinnedMeshRenderer beside a skinned mesh and bones of its own, then
// runs what loading and a frame run after a read: the awake, the drawing matrix and bounds, a skin
// job and baking. With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seed: a
// renderer that names the mesh and both bones.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Mesh/MeshFixtures.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/SerializedBytes.h"

namespace
{
Mesh* gMesh = nullptr;
int gBoneIDs[4] = {};

Object* MakeRegistered(Object* object)
{
    RegisterObjectWithNewInstanceID(object);
    object->ResetToDefaults();
    object->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return object;
}

void WriteSeed(const std::string& folder)
{
    SkinnedMeshRenderer renderer(kMemRenderer, CreationModeDefault);
    renderer.SetSharedMesh(gMesh);
    renderer.SetBones(gBoneIDs, 4);
    renderer.SetQuality(2);
    dynamic_array<uint8_t> bytes = WriteObjectBytes(renderer);
    WriteScratchFile(folder + "/renderer.bin", bytes.data(), bytes.size());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineClasses();
    CreateJobScheduler();
    SetCurrentGfxDevice(new RecordingGfxDevice());
    gMesh = static_cast<Mesh*>(MakeRegistered(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    MakeFullMesh(*gMesh);
    for (int& id : gBoneIDs)
        id = MakeRegistered(ProduceObjectHelper<Tarnu::Transform>(kMemTransform, CreationModeDefault))->GetInstanceID();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeed(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SkinnedMeshRenderer* renderer = static_cast<SkinnedMeshRenderer*>(
        MakeRegistered(ProduceObjectHelper<SkinnedMeshRenderer>(kMemRenderer, CreationModeDefault)));
    dynamic_array<uint8_t> bytes;
    bytes.assign(data, data + size);
    ReadObjectBytes(*renderer, bytes);
    renderer->PostLoadAwake(kDidLoadFromDisk);
    renderer->SetUpdateWhenOffscreen(size % 2 == 1);
    renderer->GetLocalBounds();
    SkinMeshJob job;
    job.Clear();
    if (renderer->PrepareSkinJob(job, kVertexChannelPositionMask, kSkinToMemory))
    {
        job.Run();
        job.FreeBuffer();
    }
    Mesh baked(kMemGeometry, CreationModeDefault);
    renderer->BakeMesh(baked);
    DeleteObject(renderer);
    return 0;
}
