// One human clip evaluation (root, four goals and 52 muscles on curves, looping, mirrored) against
// the generic clip evaluation of the same clip (root motion and curve values only), and the human
// pose applied to a 25-node human skeleton with the IK step after it.
#include <benchmark/benchmark.h>

#include <string>

#include "Runtime/Animation/Lathrik/AvatarIK.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/HumanClip.h"
#include "Runtime/Animation/Lathrik/HumanSkeletonPose.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Tests/Native/Animation/LathrikConstantBuilder.h"
#include "Tests/Native/Animation/LathrikRig.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Times human clip evaluation, generic evaluation of an identical clip, and the path from muscle
// values to a finished skeleton with IK. The first two each build their own fixture, whose Next
// method supplies consecutive 60 Hz time steps starting from zero. The third needs no clip: it
// fills the muscles by hand, then applies the pose, solves IK and finishes the pose in that order
// on each iteration.
struct HumanClipFixture
{
    HumanClipFixture()
    {
        BuildCrc32Table();
        ClipDesc desc;
        desc.loopBlend = true;
        // Root, goals and body muscles: entries 0-6 (generic root), 7-41 and 42-93.
        for (int entry = 0; entry < 94; ++entry)
        {
            // Every seventh value rests at 1 and the others at a hundredth of their entry number:
            // entry 8 gives 0.08, entry 13 gives 1.
            const float base = entry % 7 == 6 ? 1.0f : 0.01f * entry;
            // Must come before the curve is pushed, because the current size is the position that
            // curve is about to take.
            desc.indexEntries.push_back({entry, static_cast<int32_t>(desc.curves.size())});
            // The first and last keys are equal, so the looping clip has no jump at its seam.
            desc.curves.push_back({"Curve" + std::to_string(entry), 0, {{0.0f, base}, {0.5f, base + 0.1f}, {1.0f, base}}});
        }
        constant = BuildMuscleClip(blob, desc);
        constant->m_Mirror = true;
        output = CreateClipOutput(*constant, allocator);
        memory = CreateMotionMemory(*constant, true, nullptr, allocator);
    }
    // Hands both objects back to the allocator that made them; the members blob and allocator are
    // destroyed only after this body has run. The fixture must not be copied, since two copies
    // would release the same pointers.
    ~HumanClipFixture()
    {
        DestroyClipOutput(output, allocator);
        DestroyMotionMemory(memory, allocator);
    }
    // Advances the clock by one frame and returns the interval just crossed; the first call gives
    // 0 to 1/60. Time is not wrapped at the clip's end, so later inputs run past 1 and looping is
    // left to the evaluation.
    ClipInput Next()
    {
        ClipInput input;
        input.previousTime = time;
        time += 1.0f / 60.0f;
        input.time = time;
        return input;
    }
    LathrikBlob blob;
    CountingAllocator allocator;
    ClipMuscleConstant* constant;
    ClipOutput* output;
    MotionMemory* memory;
    float time = 0.0f;
};

void BM_HumanClipEvaluation(benchmark::State& state)
{
    HumanClipFixture clip;
    for (auto _ : state)
    {
        EvaluateHumanClip(*clip.constant, clip.Next(), *clip.output, *clip.memory);
        // Index 51 is the last of the 52 muscles.
        benchmark::DoNotOptimize(clip.output->pose.m_DoFArray[51]);
    }
}
BENCHMARK(BM_HumanClipEvaluation);

void BM_GenericClipEvaluationOfTheSameClip(benchmark::State& state)
{
    HumanClipFixture clip;
    for (auto _ : state)
    {
        // Taken once and shared by both calls, since a second Next would move the clock on and
        // give them different frames.
        const ClipInput input = clip.Next();
        EvaluateGenericRootMotion(*clip.constant, input, *clip.output, *clip.memory);
        EvaluateClipValues(*clip.constant, input, *clip.output, *clip.memory);
        benchmark::DoNotOptimize(clip.output->deltaX);
    }
}
BENCHMARK(BM_GenericClipEvaluationOfTheSameClip);

void BM_HumanPoseToSkeletonWithIK(benchmark::State& state)
{
    BuildCrc32Table();
    LathrikBlob blob;
    LathrikBlob controllerBlob;
    CountingAllocator allocator;
    // The avatar and controller are built in the two blobs, which must outlive the loop. The four
    // objects created below are released by hand at the end, in reverse order.
    const AvatarConstant& avatar = *BuildHumanAvatar(blob);
    const ControllerConstant* controller = BuildController(controllerBlob, SampleController());
    AvatarInput* input = CreateAvatarInput(avatar, allocator);
    AvatarMemory* memory = CreateAvatarMemory(avatar, allocator);
    AvatarOutput* output = CreateAvatarOutput(avatar, allocator);
    AvatarWorkspace* workspace = CreateAvatarWorkspace(avatar, allocator);
    // A different value for each muscle, set once before timing starts.
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        output->motionPose.m_DoFArray[i] = 0.01f * i;
    for (auto _ : state)
    {
        // Starts each iteration from the default pose, so results do not build on the previous
        // one.
        CopySkeletonPose(*avatar.m_DefaultPose, *workspace->layerSkeletonPose);
        ApplyHumanPose(avatar, *input, *output, *memory, *workspace, controller);
        // Written between applying the pose and solving, so that the solver sees goal 2 at full
        // position weight and a half-strength look-at each time.
        output->pose.m_GoalArray[2].m_X.t = {0.3f, 1.2f, 0.2f, 0.0f};
        output->pose.m_GoalArray[2].m_WeightT = 1.0f;
        output->pose.m_LookAtWeight = {0.5f, 0.5f, 0.5f, 0.5f};
        SolveAvatarIK(avatar, *input, *output, *memory, *workspace, controller);
        FinishAvatarPose(avatar, *input, *output, *memory, *workspace, controller);
        benchmark::DoNotOptimize(output->skeletonPose->m_X[24]);
    }
    DestroyAvatarWorkspace(workspace, allocator);
    DestroyAvatarOutput(output, allocator);
    DestroyAvatarMemory(memory, allocator);
    DestroyAvatarInput(input, allocator);
}
BENCHMARK(BM_HumanPoseToSkeletonWithIK);
}

BENCHMARK_MAIN();
