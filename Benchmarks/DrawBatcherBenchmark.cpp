// Draw submission of 64 small quads on the OpenGL ES 2.0 device over Mesa: handed to the draw
// batcher (one dynamic batch) beside drawing each quad on its own, each frame finished on the GPU.

#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Mesh/MeshFixtures.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"
#include "Tests/Native/Support/ScopedBuildSettings.h"

namespace
{
constexpr int kQuads = 64;

struct QuadScene
{
    QuadScene() : factory(256, 256)
    {
        static const bool started = (StartEngineClasses(), FinishEngineClasses(), true);
        (void)started;
        InstallGfxDevice(factory);
        assets = new ShaderAssets();
        material = assets->NewMaterial(assets->NewShader(UnlitColorShaderSource("Bench/Unlit Color")));
        Mesh* quad = static_cast<Mesh*>(assets->Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
        RegisterObjectWithNewInstanceID(quad);
        MakeQuad(*quad);
        for (int i = 0; i < kQuads; ++i)
        {
            Tarnu::GameObject* gameObject = CreateGameObject("quad", "Transform", "MeshFilter", "MeshRenderer", nullptr);
            static_cast<MeshFilter*>(gameObject->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(quad));
            renderers.push_back(static_cast<MeshRenderer*>(gameObject->FindComponentExact(ClassID_MeshRenderer)));
            Matrix4x4f scale, move;
            scale.MakeScale(Vector3f(0.2f, 0.2f, 1.0f));
            move.MakeTranslation(Vector3f(-1.0f + 0.25f * float(i % 8), -1.0f + 0.25f * float(i / 8), 0.0f));
            TransformInfo transform = {};
            transform.worldMatrix = move * scale;
            transforms.push_back(transform);
        }
        GfxDevice& device = CurrentGfxDevice();
        device.ApplyViewport(0, 0, 256, 256);
        device.LoadProjectionMatrix(Matrix4x4f::identity);
        device.LoadViewMatrix(Matrix4x4f::identity);
        channels = material->ApplyPass(0);
    }
    ~QuadScene()
    {
        for (MeshRenderer* renderer : renderers)
            DestroyGameObjectHierarchy(*renderer->GetGameObject());
        delete assets;
        DestroyGfxDevice();
    }

    ScopedBuildSettings settings{true};
    HeadlessGfxDeviceFactory factory;
    ShaderAssets* assets;
    Tarnu::Material* material;
    const VertexChannelBindings* channels;
    std::vector<MeshRenderer*> renderers;
    std::vector<TransformInfo> transforms;
};

void BM_QuadsThroughTheDrawBatcher(benchmark::State& state)
{
    QuadScene scene;
    DrawBatcher batcher;
    for (auto _ : state)
    {
        for (int i = 0; i < kQuads; ++i)
            batcher.Add(*scene.renderers[size_t(i)], 0, *scene.channels, scene.transforms[size_t(i)], 0);
        batcher.Flush();
        CurrentGfxDevice().FinishAllWork();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_QuadsThroughTheDrawBatcher);

void BM_QuadsDrawnOneByOne(benchmark::State& state)
{
    QuadScene scene;
    GfxDevice& device = CurrentGfxDevice();
    for (auto _ : state)
    {
        for (int i = 0; i < kQuads; ++i)
        {
            device.LoadWorldMatrixWithType(scene.transforms[size_t(i)].worldMatrix, 0);
            scene.renderers[size_t(i)]->Render(0, *scene.channels);
        }
        device.FinishAllWork();
    }
    state.SetItemsProcessed(state.iterations() * kQuads);
}
BENCHMARK(BM_QuadsDrawnOneByOne);
} // namespace
BENCHMARK_MAIN();
