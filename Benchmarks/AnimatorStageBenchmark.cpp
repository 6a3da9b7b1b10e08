// The pose stage of 50 human Animators (three layers, each with its IK pass, a clip driving the
// root, goals and body muscles) on a scheduler of 4 workers against one without workers, where
// every job runs on the main thread.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/Animation/AnimatorJobRunner.h"
#include "Tests/Native/Animation/AnimatorTestScene.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
const int kAnimatorCount = 50;

struct Crowd
{
    Crowd()
    {
        StartEngineClasses();
        FinishEngineClasses();
        ControllerDesc controller;
        StateMachineDesc machine;
        StateDesc state;
        state.trees.push_back(SingleClipTree(0));
        machine.states = {state};
        controller.machines = {machine};
        controller.layers.resize(3);
        for (LayerDesc& layer : controller.layers)
            layer.ikPass = true;
        AnimationClip* played = &scene.NewClip(MovingHumanClip(), "walk", 3);
        for (int i = 0; i < kAnimatorCount; ++i)
        {
            TestAvatar& avatar = scene.NewAvatar(BuildHumanAvatar(scene.blob));
            animators.push_back(&scene.NewAnimator(avatar, scene.NewController(BuildController(scene.blob, controller), {played, played, played})));
        }
        Animator::UpdateAnimators(animators.data(), animators.size(), 1.0f / 60.0f, true, false);
    }
    AnimatorTestScene scene;
    std::vector<Animator*> animators;
};

Crowd& TheCrowd()
{
    static Crowd crowd;
    return crowd;
}

void BM_PoseStage(benchmark::State& state)
{
    Crowd& crowd = TheCrowd();
    JobScheduler scheduler(static_cast<int>(state.range(0)), 4);
    AnimatorJobRunner runner(&scheduler);
    AnimatorJobRunner::Install(&runner);
    for (auto _ : state)
        Animator::UpdateAnimators(crowd.animators.data(), crowd.animators.size(), 1.0f / 60.0f, false, true);
    AnimatorJobRunner::Install(nullptr);
    state.SetItemsProcessed(state.iterations() * kAnimatorCount);
}
BENCHMARK(BM_PoseStage)->ArgName("workers")->Arg(0)->Arg(4)->UseRealTime();
}

BENCHMARK_MAIN();
