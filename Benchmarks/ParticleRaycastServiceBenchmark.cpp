// The batch ray-cast service of particle collision: 1,000 particle movement segments over a field
// of 200 static boxes, one batch, beside the obvious alternative, one world ray cast per segment.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Geometry/IRaycast.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Times 1000 short ray casts into a field of static boxes, once as a single batch and once as
// separate scene queries. Field starts the engine, fills the scene and prepares the segments on
// the first GetField call, and both benchmarks then read the same segments without changing them.
// Each reports its average hits per pass beside its speed, so the two results can be checked
// against each other.
constexpr int kBoxColumns = 20;
constexpr int kBoxRows = 10;
constexpr int kSegmentCount = 1000;

struct Field
{
    // The physics manager has to be created and registered before the loop, which adds its actors
    // to the dynamics scene.
    Field()
    {
        StartEngineClasses();
        FinishEngineClasses();
        ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));
        // 20 x 10 boxes on a 1.5 grid, 0.5 to 1.2 high.
        for (int x = 0; x < kBoxColumns; ++x)
            for (int z = 0; z < kBoxRows; ++z)
            {
                NxBoxShapeDesc shape;
                shape.dimensions = Vector3f(0.5f, 0.25f + 0.035f * x, 0.5f);
                NxActorDesc actor;
                actor.shapes.push_back(&shape);
                actor.globalPose = NxMat34(Vector3f(1.5f * x, shape.dimensions.y, 1.5f * z), Quaternionf::identity());
                GetDynamicsScene()->createActor(actor);
            }
        // Particles falling over the field, each moving 0.3 in a frame.
        uint32_t seed = 12345;
        // Dropping the low 8 bits leaves 24, so the result lies from 0 up to but not including 1.
        // The fixed seed repeats the same segments in each run.
        auto next = [&seed]() { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / float(1 << 24); };
        for (int i = 0; i < kSegmentCount; ++i)
        {
            const Vector3f start(30.0f * next(), 2.5f * next(), 15.0f * next());
            // Sideways drift stays within 0.05 on each axis, while y always falls by 0.3, so no
            // segment has zero length.
            segments.push_back(RaycastSegment{ start, start + Vector3f(0.1f * (next() - 0.5f), -0.3f, 0.1f * (next() - 0.5f)) });
        }
    }

    std::vector<RaycastSegment> segments;
};

Field& GetField()
{
    static Field field;
    return field;
}

void BatchRaycastService(benchmark::State& state)
{
    Field& field = GetField();
    // Room for one result per segment, allocated once outside the timed loop.
    std::vector<RaycastSegmentHit> hits(field.segments.size());
    size_t found = 0;
    for (auto _ : state)
        found += GetRaycastService()->BatchRaycast(field.segments.data(), field.segments.size(), hits.data(), -1, false);
    benchmark::DoNotOptimize(found);
    state.counters["hits"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSegmentCount);
}

void WorldRaycastPerSegment(benchmark::State& state)
{
    Field& field = GetField();
    // Fetched after GetField, whose first call sets up the physics manager.
    NxScene& scene = *GetDynamicsScene();
    size_t found = 0;
    for (auto _ : state)
    {
        for (const RaycastSegment& segment : field.segments)
        {
            const Vector3f span = segment.end - segment.start;
            const float length = Magnitude(span);
            NxRaycastHit hit;
            // The ray takes a unit direction, so the segment's length is passed separately to stop
            // the cast at its end. A returned shape counts as one hit, a null as none.
            found += scene.raycastClosestShape(NxRay{ segment.start, span / length }, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, length) != nullptr ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["hits"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kSegmentCount);
}
}

BENCHMARK(BatchRaycastService);
BENCHMARK(WorldRaycastPerSegment);
BENCHMARK_MAIN();
