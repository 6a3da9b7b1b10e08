// One frame of the particle systems' update: 100 systems of about 500 particles each (steady
// emission, gravity, two sub-steps), simulated on 4 job-scheduler workers beside the same frame
// with no workers (every job run on the main thread).
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Times the particle frame update over a scene built afresh for each run of the benchmark
// function. The scene's constructor fills every system before timing starts, the timed loop pairs
// each StartFrameUpdate with a FinishFrameUpdate, and the live particle count is read once the
// loop ends.
constexpr int kSystems = 100;
constexpr int kParticles = 500;
constexpr float kFrame = 0.033f;

Vector3f Gravity()
{
    return Vector3f(0.0f, -9.81f, 0.0f);
}

struct Scene
{
    Scene()
    {
        // The static's initializer runs once per process, while the benchmark library may call the
        // benchmark function, and so this constructor, many times.
        static const bool started = (StartEngineClasses(), FinishEngineClasses(), true);
        (void)started;
        SetParticleGravitySource(Gravity);
        for (int i = 0; i < kSystems; ++i)
        {
            Tarnu::GameObject* gameObject = CreateGameObject("particles", "Transform", "ParticleSystem", nullptr);
            ParticleSystem& system = *static_cast<ParticleSystem*>(gameObject->FindComponentExact(ClassID_ParticleSystem));
            system.m_ShapeModule.SetEnabled(false);
            system.m_InitialModule.gravityModifier = 1.0f;
            system.m_InitialModule.startLifetime.scalar = 1.0f;
            system.m_InitialModule.startLifetime.Refresh();
            system.m_InitialModule.startSpeed.minMaxState = kMinMaxRandomBetweenScalars;
            system.m_InitialModule.startSpeed.Refresh();
            // With a lifetime of 1 and a rate of 500, births balance deaths at about 500 live
            // particles per system.
            system.m_EmissionModule.rate.scalar = static_cast<float>(kParticles);
            system.m_EmissionModule.rate.Refresh();
            system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, kParticles, 0);
            gameObjects.push_back(gameObject);
        }
    }
    ~Scene()
    {
        for (Tarnu::GameObject* gameObject : gameObjects)
            DestroyObjectWithChecks(gameObject, true);
        SetParticleGravitySource(nullptr);
    }
    std::vector<Tarnu::GameObject*> gameObjects;
};

void BM_ParticleFrame(benchmark::State& state)
{
    // Declared before the scene, so the scene is destroyed first, while the scheduler still
    // exists.
    JobScheduler scheduler(static_cast<int>(state.range(0)), 4);
    Scene scene;
    size_t particles = 0;
    for (auto _ : state)
    {
        ParticleSystem::StartFrameUpdate(scheduler, kFrame, 0);
        ParticleSystem::FinishFrameUpdate();
    }
    // Summed outside the timed loop; 100 systems near 500 each should report roughly 50,000.
    for (ParticleSystem* system : ParticleSystem::GetUpdateList())
        particles += system->GetParticles().Size();
    state.counters["particles"] = static_cast<double>(particles);
}
// Wall-clock time is used because the main thread's CPU time would miss work done on the workers.
BENCHMARK(BM_ParticleFrame)->ArgName("workers")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
