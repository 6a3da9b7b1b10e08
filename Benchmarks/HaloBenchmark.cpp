// One camera's halo pass at the 3120-halo limit (transform to camera space, near fade, 21 strip
// vertices each into the dynamic buffer of the recording device), beside a plain memcpy of the
// same vertex bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Measures drawing a full set of halos and, as a yardstick, copying the same amount of vertex
// data. The first call to Scene builds a HaloScene with the device, managers, camera, material and
// filled halo manager, and each timed pass then draws that unchanged set. The copy benchmark needs
// none of this and works on two plain buffers. Both count halos as items, so their rates compare
// directly.
constexpr int kHalos = HaloManager::kMaxHalos;

struct HaloScene
{
    HaloScene()
    {
        StartEngineClasses();
        FinishEngineClasses();
        device.grantCombinerSets = true;
        // The device is a member, so it already exists when the constructor body runs and its
        // address can be handed out here, ahead of the steps that follow.
        SetCurrentGfxDevice(&device);
        VorselInitialize();
        renderManager = static_cast<RenderManager*>(ProduceObjectOfClass(ClassID_RenderManager, 0, kMemManager, CreationModeDefault));
        ManagerTable::Instance().Set(ManagerContext_RenderManager, renderManager);
        halos = static_cast<HaloManager*>(ProduceObjectOfClass(ClassID_HaloManager, 0, kMemManager, CreationModeDefault));
        Tarnu::GameObject* gameObject = CreateGameObject("camera", "Transform", "Camera", nullptr);
        camera = static_cast<Camera*>(gameObject->FindComponentExact(ClassID_Camera));
        renderManager->SetCurrentCamera(camera);
        Shader* shader = static_cast<Shader*>(ProduceObjectHelper<Shader>(kMemShader, CreationModeDefault));
        RegisterObjectWithNewInstanceID(shader);
        shader->SetScript(EngineString("Shader \"Halo\" { SubShader { Pass { } } }"));
        SetHaloMaterial(Tarnu::Material::NewForShader(shader, 13));
        // A fixed seed gives the same number sequence on each run, so timings are not shifted by a
        // new random layout. Sideways positions lie within 20 units of zero and depths between 1
        // and 60.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> spread(-20.0f, 20.0f), depth(1.0f, 60.0f);
        for (int i = 0; i < kHalos; ++i)
        {
            const int handle = halos->AddHalo();
            halos->UpdateHalo(handle, Vector3f(spread(random), spread(random), depth(random)), ColorRGBA32(255, 200, 120, 255), 1.5f, 1u);
        }
    }
    RecordingGfxDevice device;
    RenderManager* renderManager = nullptr;
    HaloManager* halos = nullptr;
    Camera* camera = nullptr;
};

HaloScene& Scene()
{
    // The scene is allocated once and never deleted, so the device pointer given to
    // SetCurrentGfxDevice stays valid until the process ends.
    static HaloScene* scene = new HaloScene();
    return *scene;
}

void BM_HaloPass(benchmark::State& state)
{
    // Fetched before the loop, which keeps the one-time construction out of the measured time.
    HaloScene& scene = Scene();
    for (auto _ : state)
    {
        scene.halos->RenderRenderable(false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kHalos);
}
BENCHMARK(BM_HaloPass);

void BM_CopySameVertexBytes(benchmark::State& state)
{
    // At 24 bytes a vertex this is 3120 * 21 * 24 = 1572480 bytes. Both vectors are filled on
    // construction, so their memory has been written before timing starts.
    std::vector<uint8_t> from(size_t(kHalos) * HaloManager::kVerticesPerHalo * 24, 1), to(from.size());
    for (auto _ : state)
    {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kHalos);
}
BENCHMARK(BM_CopySameVertexBytes);
} // namespace

BENCHMARK_MAIN();
