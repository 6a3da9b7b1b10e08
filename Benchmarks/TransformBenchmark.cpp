// Transform updates, the scene's hot path: after a change at the root, the local-to-world matrix
// of every leaf of a deep chain and of a wide hierarchy, through the per-transform cache, beside
// the obvious alternative of multiplying each leaf's chain of local matrices anew; and the cached
// query with nothing changed.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Math/MatrixSimd.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

using Tarnu::Transform;

namespace
{
constexpr int kDeepChainLength = 200;
constexpr int kWideGroups = 64;
constexpr int kWideLeavesPerGroup = 32;

// The index varies the pose: node 3 sits at (0.3, 1, -0.5), turned by 0.03 about y, and is scaled
// because 3 is a multiple of 3. The pose is set while the node has no parent, so at that moment it
// is its world pose too.
Transform* NewTransform(Transform* parent, int index)
{
    Transform* transform = Tarnu::GetTransformOf(*CreateGameObject("node", "Transform", nullptr));
    transform->SetLocalPosition(Vector3f(0.1f * index, 1.0f, -0.5f));
    transform->SetLocalRotation(AxisAngleToQuaternion(Vector3f::yAxis, 0.01f * index));
    if (index % 3 == 0)
        transform->SetLocalScale(Vector3f(1.01f, 0.99f, 1.0f));
    if (parent != nullptr)
        transform->SetParentKeepingWorldPose(parent, 0);
    return transform;
}

struct Scene
{
    Scene()
    {
        // The class and message tables are set up before the first NewTransform, which creates
        // game objects.
        RecordMainThread();
        RunRuntimeInitCallbacks();
        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateMessageRegistry();
        ManagerTable::Instance().ResolveClassIDs();
        RunClassInitializeCallbacks();
        RunClassPostInitializeCallbacks();
        BuildMessageHandlerTables();

        // A chain, every link of which is queried (as when each carries a renderer), deepest first.
        Transform* parent = nullptr;
        for (int i = 0; i < kDeepChainLength; ++i)
        {
            parent = NewTransform(parent, i);
            // Inserting at the front puts link 199 first and link 0, the root, last. A pass
            // therefore asks for the deepest matrix before any of its ancestors has been asked
            // for.
            deepLeaves.insert(deepLeaves.begin(), parent);
        }
        // The loop leaves the last link in parent, so the root found from it is link 0.
        deepRoot = parent->GetRoot();

        // Wide: a root, groups under it, many leaves under each group.
        wideRoot = NewTransform(nullptr, 0);
        // 64 groups of 32 make 2,048 leaves; the root and the groups are not queried themselves.
        // Leaf indices restart at 0 in each group.
        for (int g = 0; g < kWideGroups; ++g)
        {
            Transform* group = NewTransform(wideRoot, g);
            for (int l = 0; l < kWideLeavesPerGroup; ++l)
                wideLeaves.push_back(NewTransform(group, l));
        }
    }

    Transform* deepRoot = nullptr;
    Transform* wideRoot = nullptr;
    std::vector<Transform*> deepLeaves;
    std::vector<Transform*> wideLeaves;
};

// Built on the first call, which comes while a benchmark's arguments are evaluated and so before
// its timed loop. All benchmarks share the one scene, and a root stays where the previous run left
// it.
Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// The product of the chain's local matrices, root first, with no cache.
void BruteForceLocalToWorld(Transform& transform, Matrix4x4f& out)
{
    transform.GetLocalMatrix(out);
    Matrix4x4f local;
    for (Transform* a = transform.GetParent(); a != nullptr; a = a->GetParent())
    {
        a->GetLocalMatrix(local);
        // Each ancestor is multiplied in from the left: for root R, middle M and leaf L, out goes
        // from L to M * L to R * (M * L). The result is written over the second operand, so the
        // multiply has to allow that overlap. A transform without a parent skips the loop and
        // keeps its local matrix.
        MultiplyMatrix4x4Simd(&local, &out, &out);
    }
}

void RunAfterRootChange(benchmark::State& state, Transform* root, const std::vector<Transform*>& leaves)
{
    Matrix4x4f matrix;
    float offset = 0.0f;
    for (auto _ : state)
    {
        root->SetLocalPosition(Vector3f(offset, 0.0f, 0.0f));
        // Moves on so that a pass doesn't set the position of the pass before it, which would be
        // no change at all.
        offset += 0.001f;
        for (Transform* leaf : leaves)
        {
            leaf->GetCachedLocalToWorldMatrix(matrix);
            benchmark::DoNotOptimize(matrix);
        }
    }
    // An item is one matrix query: 200 a pass for the chain, 2,048 for the wide hierarchy.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}

// Moves the root just as RunAfterRootChange does, so both sides pay for the move and differ only
// in how a matrix is obtained. On the chain a pass costs 0 + 1 + ... + 199 = 19,900
// multiplications, on the wide hierarchy two per leaf, 4,096.
void RunBruteForce(benchmark::State& state, Transform* root, const std::vector<Transform*>& leaves)
{
    Matrix4x4f matrix;
    float offset = 0.0f;
    for (auto _ : state)
    {
        root->SetLocalPosition(Vector3f(offset, 0.0f, 0.0f));
        offset += 0.001f;
        for (Transform* leaf : leaves)
        {
            BruteForceLocalToWorld(*leaf, matrix);
            benchmark::DoNotOptimize(matrix);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(leaves.size()));
}

void BM_DeepChainAfterRootChange(benchmark::State& state) { RunAfterRootChange(state, TheScene().deepRoot, TheScene().deepLeaves); }
void BM_DeepChainBruteForce(benchmark::State& state) { RunBruteForce(state, TheScene().deepRoot, TheScene().deepLeaves); }
void BM_WideHierarchyAfterRootChange(benchmark::State& state) { RunAfterRootChange(state, TheScene().wideRoot, TheScene().wideLeaves); }
void BM_WideHierarchyBruteForce(benchmark::State& state) { RunBruteForce(state, TheScene().wideRoot, TheScene().wideLeaves); }

void BM_WideHierarchyCached(benchmark::State& state)
{
    Scene& scene = TheScene();
    Matrix4x4f matrix;
    // Brings the caches up to date before timing: the brute-force run moves the same root without
    // a cached query after it, and the first timed pass would otherwise include that refresh.
    for (Transform* leaf : scene.wideLeaves)
        leaf->GetCachedLocalToWorldMatrix(matrix);
    for (auto _ : state)
    {
        for (Transform* leaf : scene.wideLeaves)
        {
            leaf->GetCachedLocalToWorldMatrix(matrix);
            benchmark::DoNotOptimize(matrix);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.wideLeaves.size()));
}

BENCHMARK(BM_DeepChainAfterRootChange);
BENCHMARK(BM_DeepChainBruteForce);
BENCHMARK(BM_WideHierarchyAfterRootChange);
BENCHMARK(BM_WideHierarchyBruteForce);
BENCHMARK(BM_WideHierarchyCached);
}

BENCHMARK_MAIN();
