// The collision module's world step: 1,000 particles falling over a field of 200 static boxes,
// through the module (one batch to the ray-cast service, then the response), beside the obvious
// alternative, one physics ray cast per particle, and beside the cached mode with a budget of 100.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Times one collision step of 1000 falling particles, through the particle module and through
// single physics ray casts. GetField starts the engine and builds the boxes and the particle
// system once, and the benchmarks share that one system. Each iteration changes particle positions
// and velocities in place, so Field::Restore puts the saved ones back, with the timer paused,
// before the next.
constexpr int kParticleCount = 1000;
constexpr float kStep = 1.0f / 60.0f;

struct Field
{
    // The order matters: classes are started before the physics manager is created, and the
    // manager is in place before actors are added to its scene. The particle start state is saved
    // last.
    Field()
    {
        StartEngineClasses();
        FinishEngineClasses();
        ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 10; ++z)
            {
                NxBoxShapeDesc shape;
                shape.dimensions = Vector3f(0.5f, 0.25f + 0.035f * x, 0.5f);
                NxActorDesc actor;
                actor.shapes.push_back(&shape);
                // Raising the centre by the box's half height rests its bottom on y = 0. Boxes
                // grow along x: the column at x = 19 has a half height of 0.915 and so reaches
                // 1.83.
                actor.globalPose = NxMat34(Vector3f(1.5f * x, shape.dimensions.y, 1.5f * z), Quaternionf::identity());
                GetDynamicsScene()->createActor(actor);
            }
        Tarnu::GameObject* gameObject = CreateGameObject("particles", "Transform", "ParticleSystem", nullptr);
        system = static_cast<ParticleSystem*>(gameObject->FindComponentExact(ClassID_ParticleSystem));
        system->GetSettings().moveWithTransform = false;
        system->m_InitialModule.maxNumParticles = kParticleCount;
        system->m_CollisionModule->SetEnabled(true);
        system->m_CollisionModule->type = CollisionModule::kWorldCollision;
        // Emits the full count first so that the particle arrays have their entries; the loop
        // below then overwrites the fields it needs.
        system->Emit(system->GetParticles(), 0.0f, 0.0f, 0, kParticleCount, 0);
        uint32_t seed = 12345;
        // The shift leaves 24 bits, which a float holds exactly, so dividing by 2^24 gives a value
        // from 0 up to but not including 1.
        auto next = [&seed]() { seed = seed * 1664525u + 1013904223u; return (seed >> 8) / float(1 << 24); };
        ParticleStorage& particles = system->GetParticles();
        for (int i = 0; i < kParticleCount; ++i)
        {
            particles.lifetime[i] = particles.startLifetime[i] = 100.0f;
            particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
            // At 18 units a second a particle falls 0.3 in one step of 1/60 second, with a
            // sideways speed of at most 3 on each axis.
            particles.velocity[i] = Vector3f(6.0f * (next() - 0.5f), -18.0f, 6.0f * (next() - 0.5f));
            particles.position[i] = Vector3f(30.0f * next(), 2.5f * next(), 15.0f * next());
        }
        positions.assign(particles.position.begin(), particles.position.end());
        velocities.assign(particles.velocity.begin(), particles.velocity.end());
    }
    // Without this, particles that bounced in one iteration would enter the next moving upwards,
    // and the iterations would not measure the same step. It copies into the existing arrays,
    // which must still hold all 1000 particles.
    void Restore()
    {
        ParticleStorage& particles = system->GetParticles();
        std::copy(positions.begin(), positions.end(), particles.position.begin());
        std::copy(velocities.begin(), velocities.end(), particles.velocity.begin());
    }

    ParticleSystem* system;
    std::vector<Vector3f> positions, velocities;
};

Field& GetField()
{
    static Field field;
    return field;
}

void RunModule(benchmark::State& state, int quality, int budget)
{
    Field& field = GetField();
    ParticleSystem& system = *field.system;
    system.m_CollisionModule->quality = quality;
    for (auto _ : state)
    {
        // Set again before each update, so whatever one step uses of the budget does not carry
        // over into the next.
        system.GetState().raycastBudget = budget;
        system.m_CollisionModule->Update(system, system.GetSettings(), system.GetState(), system.GetParticles(), 0, kStep);
        state.PauseTiming();
        field.Restore();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kParticleCount);
}

void CollisionModuleWorldStep(benchmark::State& state) { RunModule(state, 0, kParticleCount); }
void CollisionModuleCachedStepBudget100(benchmark::State& state) { RunModule(state, 1, 100); }

// Each particle's step cast alone through the physics manager, then the same reflection.
void RaycastPerParticle(benchmark::State& state)
{
    Field& field = GetField();
    ParticleStorage& particles = field.system->GetParticles();
    PhysicsManager& physics = GetPhysicsManager();
    size_t hits = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kParticleCount; ++i)
        {
            const Vector3f step = particles.velocity[i] * kStep;
            const float length = Magnitude(step);
            RaycastHit hit;
            // The ray starts one step behind the particle and is as long as the step, so it covers
            // the movement that ended at the current position. The length is never zero, since
            // each velocity starts with -18 on y.
            if (physics.Raycast(Ray(particles.position[i] - step, step / length), length, hit, -1))
            {
                const Vector3f& n = hit.normal;
                // Mirrors the velocity at the surface and keeps its speed: (1, -18, 0) against the
                // normal (0, 1, 0) has a dot product of -18 and becomes (1, 18, 0).
                particles.velocity[i] = particles.velocity[i] - 2.0f * Dot(particles.velocity[i], n) * n;
                // The small offset along the normal keeps the particle just off the surface it
                // hit.
                particles.position[i] = hit.point + n * 1e-5f;
                ++hits;
            }
        }
        state.PauseTiming();
        field.Restore();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(hits);
    // The total divided by the iterations gives hits per step.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kParticleCount);
}
}

BENCHMARK(CollisionModuleWorldStep);
BENCHMARK(RaycastPerParticle);
BENCHMARK(CollisionModuleCachedStepBudget100);
BENCHMARK_MAIN();
