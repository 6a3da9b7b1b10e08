// The scene registry's per-frame work on 10,000 renderers: refreshing the bounds of the nodes that
// moved through the dirty list against refreshing every node, and the visibility bookkeeping of a
// frame in which a tenth of the nodes is seen.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Geometry/AABBUtility.h"

namespace
{
class BoxRenderer : public BaseRenderer
{
public:
    explicit BoxRenderer(float x) : BaseRenderer(kRendererMesh)
    {
        m_TransformInfo.worldMatrix.MakeTranslation(Vector3f(x, 0.0f, 0.0f));
        m_TransformInfo.localAABB = AABB(Vector3f::zero, Vector3f(1.0f, 1.0f, 1.0f));
    }
    void Render(int, const VertexChannelBindings&) override {}
    void RefreshTransformBlock() override
    {
        TransformAABBByMatrix(m_TransformInfo.localAABB, m_TransformInfo.worldMatrix, m_TransformInfo.worldAABB);
    }
    int GetLayer() override { return 0; }
    int GetMaterialCount() const override { return 0; }
    Tarnu::Material* GetMaterial(int) const override { return nullptr; }
    void Move() { m_TransformDirty = true; }
};

constexpr int kNodeCount = 10000;

struct Scene
{
    Scene()
    {
        for (int i = 0; i < kNodeCount; ++i)
        {
            renderers.push_back(std::make_unique<BoxRenderer>(static_cast<float>(i)));
            scene.AddRenderer(*renderers.back());
        }
    }
    RenderScene scene;
    std::vector<std::unique_ptr<BoxRenderer>> renderers;
};

// One node in a hundred moved: only those are refreshed.
void BM_DirtyListBoundsRefresh(benchmark::State& state)
{
    Scene s;
    for (auto _ : state)
    {
        for (int i = 0; i < kNodeCount; i += 100)
        {
            s.renderers[i]->Move();
            s.scene.MarkNodeDirty(i);
        }
        s.scene.UpdateDirtyBounds();
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(BM_DirtyListBoundsRefresh);

// The same movement, every node's bounds fetched again.
void BM_AllNodesBoundsRefresh(benchmark::State& state)
{
    Scene s;
    for (auto _ : state)
    {
        for (int i = 0; i < kNodeCount; i += 100)
            s.renderers[i]->Move();
        for (int i = 0; i < kNodeCount; ++i)
            s.renderers[i]->GetWorldAABB(s.scene.GetBounds(i));
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(BM_AllNodesBoundsRefresh);

// A tenth of the nodes seen in alternating frames: the became-visible and became-invisible calls
// and the ageing of every byte.
void BM_VisibilityBookkeeping(benchmark::State& state)
{
    Scene s;
    int frame = 0;
    for (auto _ : state)
    {
        s.scene.EndFrameVisibility();
        uint8_t* visibility = s.scene.GetVisibilityArray();
        for (int i = frame & 1; i < kNodeCount; i += 10)
            visibility[i] |= kVisibleThisFrame;
        s.scene.NotifyBecameVisible();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(BM_VisibilityBookkeeping);
}

BENCHMARK_MAIN();
