// The scene cull over a registry of n nodes (stack index arrays up to 496 nodes, the LOD and
// layer filter, visibility bytes) beside the obvious alternative: testing every node's bounds
// against the planes into a std::vector.

#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/Camera/CullingParameters.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneCulling.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Geometry/Intersection.h"

namespace
{
class BenchRenderer : public BaseRenderer
{
public:
    explicit BenchRenderer(const Vector3f& center) : BaseRenderer(kRendererMesh)
    {
        m_TransformInfo.worldAABB = AABB(center, Vector3f(0.5f, 0.5f, 0.5f));
    }
    void Render(int, const VertexChannelBindings&) override {}
    void RefreshTransformBlock() override {}
    int GetLayer() override { return 0; }
    int GetMaterialCount() const override { return 0; }
    Tarnu::Material* GetMaterial(int) const override { return nullptr; }
};

// Nodes on a grid in front of the camera, half of them outside the frustum.
struct Scene
{
    explicit Scene(int count)
    {
        CreateRenderScene();
        for (int i = 0; i < count; ++i)
            renderers.emplace_back(new BenchRenderer(Vector3f(float(i % 40) - 20.0f, 0.0f, float(i / 40))));
        for (auto& renderer : renderers)
            GetRenderScene().AddRenderer(*renderer);
        parameters.planes[0] = Plane(1, 0, 0, 0);
        parameters.planes[1] = Plane(-1, 0, 0, 20);
        parameters.planes[2] = Plane(0, 1, 0, 5);
        parameters.planes[3] = Plane(0, -1, 0, 5);
        parameters.planes[4] = Plane(0, 0, 1, 0);
        parameters.planes[5] = Plane(0, 0, -1, 1000);
        parameters.planeCount = 6;
        parameters.cullingMask = ~0u;
    }
    ~Scene()
    {
        for (auto& renderer : renderers)
            GetRenderScene().RemoveRenderer(0);
        DestroyRenderScene();
    }
    std::vector<std::unique_ptr<BenchRenderer>> renderers;
    CullingParameters parameters;
};

bool CountVisible(void* count, SceneNode&, const AABB&)
{
    ++*static_cast<int*>(count);
    return true;
}

void BM_SceneCull(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state)
    {
        int visible = 0;
        CullingParameters parameters = scene.parameters;
        CullRenderScene(GetRenderScene(), parameters, CountVisible, &visible, nullptr);
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneCull)->Arg(200)->Arg(496)->Arg(4000);

void BM_PlainPlaneLoop(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    const AABB* bounds = GetRenderScene().GetBoundsArray();
    for (auto _ : state)
    {
        std::vector<int> visible;
        for (int i = 0; i < GetRenderScene().GetNodeCount(); ++i)
        {
            if (AABBInsidePlanes(bounds[i], scene.parameters.planes, scene.parameters.planeCount))
                visible.push_back(i);
        }
        benchmark::DoNotOptimize(visible.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainPlaneLoop)->Arg(200)->Arg(496)->Arg(4000);
} // namespace

BENCHMARK_MAIN();
