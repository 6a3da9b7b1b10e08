// Ray casts against a level of 1,000 static box colliders spread over the ground, as a camera
// picks them: the physics manager's closest-hit cast (the kit's broadphase walk and exact box
// tests) beside the obvious alternative, a brute-force slab test of every box in turn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
constexpr int kBoxRows = 25;
constexpr int kBoxColumns = 40;
constexpr int kRayCount = 256;

struct Box
{
    Vector3f min, max;
};

struct Scene
{
    Scene()
    {
        StartEngineClasses();
        FinishEngineClasses();
        ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));

        // A 40 x 25 grid of boxes 1 to 2.5 wide and 1 to 3 high, 3 apart on the ground.
        for (int x = 0; x < kBoxColumns; ++x)
            for (int z = 0; z < kBoxRows; ++z)
                {
                    const Vector3f size(1.0f + 0.04f * x, 1.0f + 0.08f * z, 1.0f + 0.06f * z);
                    const Vector3f center(3.0f * x, 0.5f * size.y, 3.0f * z);
                    Tarnu::GameObject* gameObject = CreateGameObject("box", "Transform", nullptr);
                    Tarnu::GetTransformOf(*gameObject)->SetWorldPosition(center);
                    static_cast<BoxCollider*>(AddComponentByName(*gameObject, "BoxCollider", nullptr))->SetSize(size);
                    boxes.push_back(Box{ center - size * 0.5f, center + size * 0.5f });
                }
        // A camera above one corner looking across the level, through points on the ground.
        uint32_t seed = 12345;
        auto next = [&seed]() { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / float(1 << 24); };
        const Vector3f eye(-10.0f, 40.0f, -20.0f);
        for (int i = 0; i < kRayCount; ++i)
        {
            const Vector3f target(120.0f * next(), 0.0f, 75.0f * next());
            rays.emplace_back(eye, Normalize(target - eye));
        }
    }

    std::vector<Box> boxes;
    std::vector<Ray> rays;
};

Scene& GetScene()
{
    static Scene scene;
    return scene;
}

// The slab test of one axis-aligned box: the entry distance, or +infinity for a miss.
float SlabDistance(const Box& box, const Ray& ray)
{
    float enter = 0.0f, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis)
    {
        const float o = (&ray.m_Origin.x)[axis], d = (&ray.m_Direction.x)[axis];
        const float inverse = 1.0f / d;
        float near = ((&box.min.x)[axis] - o) * inverse, far = ((&box.max.x)[axis] - o) * inverse;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? enter : std::numeric_limits<float>::infinity();
}

void PhysicsManagerRaycast(benchmark::State& state)
{
    Scene& scene = GetScene();
    PhysicsManager& manager = GetPhysicsManager();
    size_t hits = 0;
    for (auto _ : state)
    {
        for (const Ray& ray : scene.rays)
        {
            RaycastHit hit;
            hits += manager.Raycast(ray, std::numeric_limits<float>::infinity(), hit, -1) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRayCount);
}

void BruteForceRayBoxLoop(benchmark::State& state)
{
    Scene& scene = GetScene();
    size_t hits = 0;
    for (auto _ : state)
    {
        for (const Ray& ray : scene.rays)
        {
            float closest = std::numeric_limits<float>::infinity();
            const Box* found = nullptr;
            for (const Box& box : scene.boxes)
            {
                const float distance = SlabDistance(box, ray);
                if (distance < closest)
                {
                    closest = distance;
                    found = &box;
                }
            }
            hits += found != nullptr ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRayCount);
}
}

BENCHMARK(PhysicsManagerRaycast);
BENCHMARK(BruteForceRayBoxLoop);

BENCHMARK_MAIN();
