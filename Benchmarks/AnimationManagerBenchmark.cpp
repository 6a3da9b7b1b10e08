// The legacy animation frame update: 200 Animation components, each playing one looping clip on
// its own child transform, updated through the AnimationManager's list, against a plain loop over
// the same components calling their frame update directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
const int kComponentCount = 200;

// One clip is shared by all 200 components, so both benchmarks animate the same roots and differ
// only in how the frame update is reached.
struct Scene
{
    Scene()
    {
        StartEngineClasses();
        FinishEngineClasses();
        // The managers are produced by class ID, so this can only run after the engine classes are
        // started.
        for (int slot : { ManagerContext_TimeManager, ManagerContext_AnimationManager })
            ManagerTable::Instance().Set(slot, CreateDefaultManager(ManagerTable::Instance().GetClassID(slot)));
        clip = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
        clip->SetName("walk");
        clip->PostLoadAwake(0);
        // Both tangents are 1, the slope between the keys (0, 0) and (1, 1), so the curve is a
        // straight line: at 0.25 s the child's x is 0.25.
        Keyframe keys[] = { Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 1.0f, 1.0f) };
        AnimationCurve curve;
        curve.SetKeys(keys, 2);
        // The path "child" must match the name given to each root's child below, just as
        // Play("walk") must match the clip's name.
        clip->SetCurve("child", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
        clip->SetWrapMode(kWrapLoop);
        for (int i = 0; i < kComponentCount; ++i)
        {
            Tarnu::GameObject* root = CreateGameObject(("root" + std::to_string(i)).c_str(), "Transform", nullptr);
            Tarnu::GetTransformOf(*CreateGameObject("child", "Transform", nullptr))->SetParentKeepingWorldPose(Tarnu::GetTransformOf(*root), 0);
            Animation* animation = static_cast<Animation*>(AddComponentInternal(*root, ClassID_Animation, nullptr, nullptr));
            animation->SetClips({ PPtr<AnimationClip>(clip) });
            animation->Play("walk", Animation::kStopSameLayer);
            components.push_back(animation);
        }
    }

    AnimationClip* clip;
    std::vector<Animation*> components;
};

// The scene is built on the first call and then shared. Both benchmarks call this before their
// timed loop, so construction is not measured.
Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void ManagerUpdate(benchmark::State& run)
{
    // The result is dropped, but the call must come first: the Scene constructor puts the
    // AnimationManager into the manager table.
    TheScene();
    AnimationManager& manager = *AnimationManagerInstance();
    for (auto _ : run)
        manager.Update();
    run.SetItemsProcessed(run.iterations() * kComponentCount);
}

void DirectLoop(benchmark::State& run)
{
    Scene& scene = TheScene();
    // The time is read once, so every pass hands the components the same time.
    const double time = GetTimeManager().GetCurTime();
    for (auto _ : run)
    {
        for (Animation* animation : scene.components)
            animation->UpdateAnimation(time);
    }
    run.SetItemsProcessed(run.iterations() * kComponentCount);
}
}

BENCHMARK(ManagerUpdate);
BENCHMARK(DirectLoop);
BENCHMARK_MAIN();
