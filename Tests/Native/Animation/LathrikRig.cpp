/*
 * Builds, steps, moves and frees the runtime structures of one animator for the tests. The
 * constructor walks layers, states and leaf clips with one running position per layer, and the
 * binding table, clip outputs and motion memories are all indexed by layer and that position.
 * Evaluate then passes the same input, memory, workspace and output through three steps. Relocate
 * swaps the separately created memories for a single block, which MoveBlock can then copy
 * elsewhere. m_ControllerMemory caches a pointer found through memory, so it is fetched again
 * after each move.
 */
#include "LathrikRig.h"

#include "LathrikConstantBuilder.h"

#include <cstring>

#include "Runtime/Animation/AnimatorBinding.h"
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/ControllerBlending.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/MemoryTransfer.h"
#include "Runtime/Animation/Lathrik/RootMotion.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"

using namespace lathrik;

namespace lathrik_test
{
namespace
{
// The clip at its start written into the reference pose of an additive layer.
void BuildReferencePose(const AvatarConstant& avatar, const ClipMuscleConstant& constant, MotionMemory& memory, ClipOutput& output,
                        AvatarWorkspace& workspace)
{
    ClipInput input;
    // Both evaluations fill output and memory from the same default input, and they must run
    // before the pose is written, because WriteClipToSkeletonPose takes its values from output.
    EvaluateGenericRootMotion(constant, input, output, memory);
    EvaluateClipValues(constant, input, output, memory);
    const uint32_t nodes = workspace.layerSkeletonPose->m_Count;
    // One zeroed entry per node of the layer pose. The poses from the workspace are scratch here;
    // the lasting result goes to the motion memory's referenceSkeletonPose.
    std::vector<uint32_t> mask(nodes, 0u);
    WriteClipToSkeletonPose(avatar, *memory.referenceSkeletonPose, *workspace.layerSkeletonPose, mask.data(), *workspace.loopStartPose,
                            *workspace.loopStopPose, *avatar.m_DefaultPose, constant, output, *memory.clipMemory);
}
}

void* CountingAllocator::Allocate(size_t size, size_t alignment)
{
    void* pointer = TarnuLathrikAllocator::Allocate(size, alignment);
    // A failed allocation is returned as it is and not recorded, so the counters cover only blocks
    // that exist.
    if (pointer != nullptr)
    {
        // Deallocate is given no size, so the size is kept under the pointer for the later
        // subtraction.
        m_Sizes[pointer] = size;
        m_LiveBytes += size;
    }
    return pointer;
}

void CountingAllocator::Deallocate(void* pointer)
{
    // A pointer that was not recorded, null included, leaves the counters alone but is still
    // passed to the base allocator.
    auto found = m_Sizes.find(pointer);
    if (found != m_Sizes.end())
    {
        // The size is read before the erase, which invalidates the iterator.
        m_LiveBytes -= found->second;
        m_Sizes.erase(found);
    }
    TarnuLathrikAllocator::Deallocate(pointer);
}

LathrikRig::LathrikRig(const AvatarConstant& avatar_, const ControllerConstant& controller_, const std::vector<RigClip>& clips,
                       memory::Allocator& allocator_)
    : avatar(avatar_), controller(controller_), allocator(allocator_)
{
    BuildCrc32Table();
    input = CreateAvatarInput(avatar, allocator);
    memory = CreateAvatarMemory(avatar, allocator);
    output = CreateAvatarOutput(avatar, allocator);
    workspace = CreateAvatarWorkspace(avatar, allocator);
    m_ControllerMemory = CreateControllerMemory(controller, avatar, allocator);
    // Evaluate hands over the avatar memory and the avatar workspace but not their controller
    // parts, so both parts are attached here to be reached through them.
    memory->m_ControllerMemory.Set(m_ControllerMemory);
    controllerWorkspace = CreateControllerWorkspace(controller, avatar, allocator);
    workspace->controllerWorkspace = controllerWorkspace;
    bindings = CreateClipBindingTable(controller, allocator);
    motionMemories = CreateMotionMemoryTable(controller, allocator);
    const bool human = IsHumanAvatar(avatar);
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
    {
        const LayerConstant& layer = *controller.m_LayerArray[i];
        const bool additive = layer.m_LayerBlendingMode == kLayerBlendingAdditive;
        m_ControllerMemory->m_LayerWeights[i] = 1.0f;
        // The position runs on through all states of the layer instead of restarting: states with
        // 1, 2 and 3 leaf clips take positions 0, 1 to 2 and 3 to 5.
        uint32_t position = 0;
        const StateMachineConstant& machine = *controller.m_StateMachineArray[layer.m_StateMachineIndex];
        for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
        {
            // The layer's motion set index picks the leaf info, so two layers sharing one machine
            // can play different clips in the same state.
            const LeafInfoConstant& leaves = machine.m_StateConstantArray[s]->m_LeafInfoArray[layer.m_StateMachineMotionSetIndex];
            for (uint32_t p = 0; p < leaves.m_Count; ++p, ++position)
            {
                // Stays null when no clip has the leaf's id. The search does not stop at a match,
                // so the last of several clips with the same id is used.
                const ClipMuscleConstant* constant = nullptr;
                for (const RigClip& clip : clips)
                    if (clip.id == leaves.m_IDArray[p])
                        constant = clip.constant;
                // The slot is filled even without a clip, as in the two tables below, so a missing
                // clip does not shift the positions after it.
                bindings->layers[i][position] = {constant, 0};
                controllerWorkspace->m_ClipOutput[i][position] = constant != nullptr ? CreateClipOutput(*constant, allocator) : nullptr;
                MotionMemory* motion = constant != nullptr
                                           ? CreateMotionMemory(*constant, human && additive, additive ? avatar.m_AvatarSkeleton.Get() : nullptr, allocator)
                                           : nullptr;
                motionMemories->layers[i][position] = motion;
                if (constant == nullptr)
                    continue;
                // Curve targets are bound first because BuildReferencePose passes the same
                // clipMemory on when it writes the pose.
                BindClipCurveTargets(*avatar.m_AvatarSkeleton, *constant, *motion->clipMemory, nullptr, 0);
                if (additive)
                    BuildReferencePose(avatar, *constant, *motion, *controllerWorkspace->m_ClipOutput[i][position], *workspace);
                const ValueArrayConstant& binding = *constant->m_Clip->m_Binding;
                for (uint32_t v = 0; v < binding.m_Count; ++v)
                {
                    // A controller parameter whose id also appears among the clip's bound values
                    // is flagged as clip-driven; a negative index means the controller has no such
                    // parameter.
                    const int parameter = FindValueIndex(controller.m_Values.Get(), binding.m_ValueArray[v].m_ID);
                    if (parameter >= 0)
                        m_ControllerMemory->m_IsAdditionalArray[parameter] = true;
                }
            }
        }
        const SkeletonMask* constant = layer.m_SkeletonMask.Get();
        SkeletonMask* mask = constant != nullptr ? CreateLayerSkeletonMask(*constant, *avatar.m_AvatarSkeleton, allocator) : nullptr;
        // Null masks are stored too, keeping the list indexed by layer. The destructor frees masks
        // from this list, which Relocate leaves untouched.
        m_LayerMasks.push_back(mask);
        m_ControllerMemory->m_LayerSkeletonMask[i].Set(mask);
    }
}

LathrikRig::~LathrikRig()
{
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
    {
        // Counts the leaf clips just as the constructor advanced its position, so exactly the
        // slots it filled are released. The tables themselves are freed after this loop, which
        // still reads them.
        uint32_t count = 0;
        const LayerConstant& layer = *controller.m_LayerArray[i];
        const StateMachineConstant& machine = *controller.m_StateMachineArray[layer.m_StateMachineIndex];
        for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
            count += machine.m_StateConstantArray[s]->m_LeafInfoArray[layer.m_StateMachineMotionSetIndex].m_Count;
        for (uint32_t p = 0; p < count; ++p)
        {
            DestroyClipOutput(controllerWorkspace->m_ClipOutput[i][p], allocator);
            DestroyMotionMemory(motionMemories->layers[i][p], allocator);
        }
        DestroySkeletonMask(m_LayerMasks[i], allocator);
    }
    DestroyMotionMemoryTable(motionMemories, allocator);
    DestroyClipBindingTable(bindings, allocator);
    DestroyControllerWorkspace(controllerWorkspace, allocator);
    // After Relocate the controller memory lies inside the avatar memory's block, so one
    // Deallocate releases both; before that, each has its own destroy call.
    if (m_Relocated)
        allocator.Deallocate(memory);
    else
    {
        DestroyControllerMemory(m_ControllerMemory, allocator);
        DestroyAvatarMemory(memory, allocator);
    }
    DestroyAvatarWorkspace(workspace, allocator);
    DestroyAvatarOutput(output, allocator);
    DestroyAvatarInput(input, allocator);
}

void LathrikRig::Evaluate(float deltaTime)
{
    input->m_DeltaTime = deltaTime;
    EvaluateStateMachines(&avatar, *input, output, *memory, *workspace, &controller);
    BlendControllerLayers(avatar, *input, *output, *memory, *workspace, controller, *bindings, *motionMemories);
    IntegrateRootMotion(avatar, *input, *output, *memory, *workspace);
    // Cleared only after the three steps, so all of them see the flag during the first frame.
    memory->m_FirstEval = false;
}

uint32_t LathrikRig::Relocate()
{
    // The block is written from the live memories, so they are destroyed only afterwards.
    // References obtained earlier from Machine point into the old memory and must be fetched
    // again.
    AvatarMemory* block = RelocateAvatarMemory(*memory, allocator, &m_BlockSize);
    DestroyControllerMemory(m_ControllerMemory, allocator);
    DestroyAvatarMemory(memory, allocator);
    memory = block;
    m_ControllerMemory = memory->m_ControllerMemory.Get();
    m_Relocated = true;
    return m_BlockSize;
}

void LathrikRig::MoveBlock()
{
    // Needs an earlier Relocate, which sets m_BlockSize and makes memory a single block.
    allocator.AccountAllocation(m_BlockSize, 1, 16, "unknow", nullptr, 0);
    void* copy = allocator.Allocate(m_BlockSize, 16);
    // A plain byte copy is enough only if nothing inside the block depends on its address, which
    // is what moving it puts to the test.
    std::memcpy(copy, memory, m_BlockSize);
    // The old bytes are overwritten before release, so a pointer still aimed at the old block
    // reads 0xCD filler instead of plausible values.
    std::memset(static_cast<void*>(memory), 0xCD, m_BlockSize);
    allocator.Deallocate(memory);
    memory = static_cast<AvatarMemory*>(copy);
    m_ControllerMemory = memory->m_ControllerMemory.Get();
}

ValueArray& LathrikRig::Values() const { return *m_ControllerMemory->m_Values; }

const ValueConstant& LathrikRig::Parameter(const std::string& name) const
{
    // The found index is used unchecked, so the name must belong to a parameter of this
    // controller.
    return controller.m_Values->m_ValueArray[FindValueIndex(controller.m_Values.Get(), Id(name))];
}

// m_Index counts within the array of the parameter's own type. The accessors do not check that
// type, so the caller has to pick the one that matches.
void LathrikRig::SetFloat(const std::string& name, float value) { Values().m_FloatValues[Parameter(name).m_Index] = value; }
void LathrikRig::SetBool(const std::string& name, bool value) { Values().m_BoolValues[Parameter(name).m_Index] = value; }
void LathrikRig::SetInt(const std::string& name, int value) { Values().m_IntValues[Parameter(name).m_Index] = value; }
float LathrikRig::GetFloat(const std::string& name) const { return Values().m_FloatValues[Parameter(name).m_Index]; }
StateMachineMemory& LathrikRig::Machine(uint32_t index) { return *m_ControllerMemory->m_StateMachineMemory[index]; }
StateMachineOutput& LathrikRig::MachineOutput(uint32_t index) { return *controllerWorkspace->m_StateMachineOutput[index]; }
}
