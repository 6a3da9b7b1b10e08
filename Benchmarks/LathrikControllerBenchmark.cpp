// One controller evaluation per frame for 100 generic avatars (a 20-node chain, one layer in a
// transition between a two-clip 1D blend and a looping clip: three clip slots), and the skeleton
// pose blend of four slots done by the batched call against node by node through the transform
// blend.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/SlotBlending.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"
#include "Tests/Native/Animation/LathrikConstantBuilder.h"
#include "Tests/Native/Animation/LathrikRig.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Measures a crowd's controller evaluation and two ways of blending four skeleton poses. A single
// Crowd, built on first use, owns the avatar, clips, controller and rigs. The evaluation benchmark
// steps its rigs, while Slots borrows pose buffers from the first two rigs for both blend
// benchmarks. Those two use the same inputs and weights and count nodes as items, so their rates
// are comparable.
const int kAvatarCount = 100;
const int kNodeCount = 20;
const float kFrame = 1.0f / 60.0f;

struct Crowd
{
    Crowd()
    {
        BuildCrc32Table();
        std::vector<NodeDesc> nodes;
        std::string path = "n0";
        nodes.push_back({-1, path, Xform({0, 0, 0, 0})});
        // Each node is the child of the one before, and its path extends the parent's: n0, n0/n1,
        // n0/n1/n2. The clip curves below find their nodes by these same strings.
        for (int i = 1; i < kNodeCount; ++i)
        {
            path += "/n" + std::to_string(i);
            nodes.push_back({i - 1, path, Xform({0, 1, 0, 0})});
        }
        avatar = BuildGenericAvatar(avatarBlob, nodes);
        for (uint32_t id = 1; id <= 3; ++id)
        {
            // The three clips differ on purpose: only clip 3 has loop blending and only clip 2 is
            // not streamed. Each has two curves per node, 40 in all, which start and end on the
            // same value, so repeating the clip brings no jump.
            ClipDesc clip;
            clip.loopBlend = id == 3;
            clip.streamed = id != 2;
            for (int i = 0; i < kNodeCount; ++i)
                for (int component : {4, 6})
                    clip.curves.push_back({nodes[i].path, FixedNameId(kFirstTransformComponentName + component),
                                           {{0.0f, 0.1f * id}, {0.5f, 0.2f * i / kNodeCount}, {1.0f, 0.1f * id}}});
            clips.push_back({id, BuildMuscleClip(clipBlob, clip)});
        }
        ControllerDesc desc;
        // Speed at 0.4 lies between the thresholds 0 and 1, so clips 1 and 2 both take part. Go
        // starts at 1, so the transition condition is met without a later parameter change.
        desc.parameters = {{"Speed", kFloatType, 0.4f}, {"Go", kBoolType, 1.0f}};
        StateDesc blend;
        TreeDesc tree;
        TreeNodeDesc root;
        root.parameter = "Speed";
        root.thresholds = {0, 1};
        // Children are positions in tree.nodes, so the order root, a, b below must match these
        // numbers.
        root.children = {1, 2};
        TreeNodeDesc a, b;
        a.clip = 1;
        b.clip = 2;
        tree.nodes = {root, a, b};
        blend.trees = {tree};
        // A transition far longer than the run keeps the layer blending both states: three slots.
        blend.transitions = {{1, 1000.0f, 0.0f, false, {{kConditionIf, "Go"}}}};
        StateDesc loop;
        loop.trees = {SingleClipTree(3)};
        StateMachineDesc machine;
        machine.states = {blend, loop};
        desc.machines = {machine};
        desc.layers = {LayerDesc()};
        controller = BuildController(controllerBlob, desc);
        for (int i = 0; i < kAvatarCount; ++i)
            rigs.emplace_back(new LathrikRig(*avatar, *controller, clips, allocator));
    }
    LathrikBlob avatarBlob, clipBlob, controllerBlob;
    AvatarConstant* avatar;
    ControllerConstant* controller;
    std::vector<RigClip> clips;
    TarnuLathrikAllocator allocator{kMemAnimation};
    // Declared last and therefore destroyed first, while the allocator, clips and blobs the rigs
    // were built from still exist.
    std::vector<std::unique_ptr<LathrikRig>> rigs;
};

Crowd& SharedCrowd()
{
    static Crowd crowd;
    return crowd;
}

void BM_ControllerEvaluation100Avatars(benchmark::State& state)
{
    Crowd& crowd = SharedCrowd();
    // Rigs keep their state between iterations, so each pass continues from the previous frame.
    // One item is one avatar's frame.
    for (auto _ : state)
        for (auto& rig : crowd.rigs)
            rig->Evaluate(kFrame);
    state.SetItemsProcessed(state.iterations() * kAvatarCount);
}
BENCHMARK(BM_ControllerEvaluation100Avatars);

// Holds borrowed pointers and frees nothing. Building it overwrites rotations in the shared
// crowd's buffers.
struct Slots
{
    Slots()
    {
        // Reads slots 0 to 3, so the workspace must have at least four poses, each with kNodeCount
        // nodes or more.
        const MotionBlendWorkspace& workspace = *SharedCrowd().rigs[0]->controllerWorkspace->m_MotionBlendWorkspace;
        for (int k = 0; k < 4; ++k)
        {
            sources[k] = workspace.slotSkeletonPoses[k];
            // Gives each slot its own rotation, for example {0.3, 0.2, 0, 1} for slot 3, so the
            // blend has differing inputs.
            for (int j = 0; j < kNodeCount; ++j)
                sources[k]->m_X[j].q = {0.1f * k, 0.2f, 0.0f, 1.0f};
        }
        // Taken from another rig than the sources, so that blending does not write over its own
        // inputs.
        destination = SharedCrowd().rigs[1]->workspace->layerSkeletonPose;
    }
    SkeletonPose* sources[4];
    SkeletonPose* destination;
    // The weights sum to 1.
    const float weights[4] = {0.4f, 0.3f, 0.2f, 0.1f};
};

void BM_BlendSkeletonPoseSlots(benchmark::State& state)
{
    Slots slots;
    for (auto _ : state)
    {
        BlendSkeletonPoseSlots(*slots.destination, slots.sources, slots.weights, 4);
        benchmark::DoNotOptimize(slots.destination->m_X[kNodeCount - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(BM_BlendSkeletonPoseSlots);

void BM_BlendNodeByNodeThroughXformSlots(benchmark::State& state)
{
    Slots slots;
    for (auto _ : state)
    {
        for (int j = 0; j < kNodeCount; ++j)
        {
            // Poses are stored slot by slot, but BlendXformSlots takes one node's transforms side
            // by side, so each node is gathered first. This copying is part of the measured cost.
            xform gathered[4];
            for (int k = 0; k < 4; ++k)
                gathered[k] = slots.sources[k]->m_X[j];
            slots.destination->m_X[j] = BlendXformSlots(gathered, slots.weights, 4);
        }
        benchmark::DoNotOptimize(slots.destination->m_X[kNodeCount - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kNodeCount);
}
BENCHMARK(BM_BlendNodeByNodeThroughXformSlots);
}

BENCHMARK_MAIN();
