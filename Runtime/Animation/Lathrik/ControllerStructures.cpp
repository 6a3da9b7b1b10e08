/*
 * Builds and tears down the run-time storage of a controller: the memory that lasts between
 * frames, the scratch workspace, and the per-layer clip tables. Sizes are worked out from the
 * controller constant and the avatar's skeleton, so the evaluation can index these arrays without
 * growing them. The counts needed for teardown are stored in the created objects, and a destroy
 * call must get the allocator that the matching create call used. Several arrays hold borrowed
 * pointers, whose targets the teardown leaves alone.
 */
#include "Runtime/Animation/Lathrik/ControllerStructures.h"

#include <algorithm>

namespace lathrik
{
namespace
{
// Gives every element a known start value, because the callers rely on empty entries being null,
// zero or -1. A failed allocation is passed on as null.
template<class T>
T* FilledArray(memory::Allocator& allocator, size_t count, const T& value, size_t alignment = 4)
{
    T* elements = ConstructArray<T>(allocator, count, alignment);
    if (elements != nullptr)
        std::fill(elements, elements + count, value);
    return elements;
}

// Needs at least one state machine; the callers rule out an empty list first.
const StateMachineConstant& LayerStateMachine(const ControllerConstant& controller, uint32_t layer)
{
    return *controller.m_StateMachineArray[controller.m_LayerArray[layer]->m_StateMachineIndex];
}

uint32_t ParameterCount(const ControllerConstant& controller) { return controller.m_Values->m_Count; }

// Per layer arrays of one element type, sized by each layer's clip list, every entry empty until
// the Animator binds its clip.
template<class T>
T** CreatePerLayerClipArrays(const ControllerConstant& controller, memory::Allocator& allocator)
{
    T** layers = FilledArray<T*>(allocator, controller.m_LayerCount, nullptr);
    // Raises the alignment to 8 for element types that need it, such as pointers on a 64-bit
    // platform, and uses 4 for the rest.
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
        layers[i] = FilledArray<T>(allocator, LayerClipCount(controller, i), T(), alignof(T) >= 8 ? 8 : 4);
    return layers;
}

// Frees the inner arrays before the outer one that holds their addresses. Where the elements are
// themselves pointers, their targets are not freed, so the owner must release them before this
// runs.
template<class T>
void DestroyPerLayerArrays(T** layers, uint32_t count, memory::Allocator& allocator)
{
    for (uint32_t i = 0; layers != nullptr && i < count; ++i)
        DestroyObject(layers[i], allocator);
    DestroyObject(layers, allocator);
}
}

// Adds up the clips that the states list for this layer's motion set. States with 2, 0 and 3 clips
// give 5, and a clip used by two states counts twice. The per-layer tables are sized by this
// number, so it must agree with the positions used to index them.
uint32_t LayerClipCount(const ControllerConstant& controller, uint32_t layer)
{
    if (controller.m_StateMachineCount == 0)
        return 0;
    const LayerConstant& constant = *controller.m_LayerArray[layer];
    const StateMachineConstant& machine = LayerStateMachine(controller, layer);
    uint32_t count = 0;
    for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        // A state with fewer motion sets has no leaf info for this one and adds nothing; reading
        // on would run past its array.
        if (constant.m_StateMachineMotionSetIndex < state.m_MotionSetCount)
            count += state.m_LeafInfoArray[constant.m_StateMachineMotionSetIndex].m_Count;
    }
    return count;
}

// Takes the largest tree over the layer's states. It looks at the trees of all motion sets, not
// just the layer's own, so the result can be higher than this layer needs but not lower.
uint32_t LayerMaxBlendedClips(const ControllerConstant& controller, uint32_t layer)
{
    if (controller.m_StateMachineCount == 0)
        return 0;
    const StateMachineConstant& machine = LayerStateMachine(controller, layer);
    uint32_t most = 0;
    for (uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        // Null tree entries are skipped and leave the maximum unchanged.
        for (uint32_t t = 0; t < state.m_BlendTreeCount; ++t)
            if (const BlendTreeConstant* tree = state.m_BlendTreeConstantArray[t].Get())
                most = std::max(most, TreeMaxBlendedClips(*tree));
    }
    return most;
}

ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant& avatar, memory::Allocator& allocator)
{
    ControllerMemory* memory = ConstructObject<ControllerMemory>(allocator, 4);
    if (memory == nullptr)
        return nullptr;
    memory->m_StateMachineCount = controller.m_StateMachineCount;
    // Despite the name this holds the count of all layers, and DestroyControllerMemory walks the
    // blending states with it.
    memory->m_HumanLayerCount = controller.m_LayerCount;
    OffsetPtr<StateMachineMemory>* machines = ConstructArray<OffsetPtr<StateMachineMemory>>(allocator, controller.m_StateMachineCount, 4);
    memory->m_StateMachineMemory.Set(machines);
    // Aligned to 16 like the other blocks here that hold transforms.
    BlendingState* states = ConstructArray<BlendingState>(allocator, controller.m_LayerCount, 16);
    memory->m_InteruptedTransitionsBlendingStateArray.Set(states);
    // Weights start at zero, so a layer after the first adds nothing to the output until its
    // weight is set. BlendControllerLayers takes layer 0 regardless.
    memory->m_LayerWeights.Set(FilledArray<float>(allocator, controller.m_LayerCount, 0.0f));
    memory->m_LayerSkeletonMask.Set(ConstructArray<OffsetPtr<SkeletonMask>>(allocator, controller.m_LayerCount, 4));
    memory->m_Values.Set(CreateValueArray(*controller.m_Values, allocator));
    // The live parameters begin as a copy of the defaults, so later writes leave the read-only
    // constant untouched.
    if (memory->m_Values.Get() != nullptr)
        ValueArrayCopy(*controller.m_DefaultValues, *memory->m_Values);
    const uint32_t parameters = ParameterCount(controller);
    memory->m_AdditionalCount = parameters;
    // No parameter counts as clip-driven until its flag is set; ResetAdditionalValues then returns
    // it to its default on each evaluation.
    memory->m_IsAdditionalArray.Set(FilledArray<bool>(allocator, parameters, false, 1));
    const Skeleton& skeleton = *avatar.m_AvatarSkeleton;
    // Each layer gets its own pose, node mask and value set, so interrupted transitions in
    // different layers do not share storage.
    for (uint32_t i = 0; states != nullptr && i < controller.m_LayerCount; ++i)
    {
        BlendingState& state = states[i];
        state.m_Pose.Set(ConstructObject<HumanPose>(allocator, 16));
        state.m_SkeletonPose.Set(CreateSkeletonPose(skeleton, allocator));
        state.m_SkeletonPoseMaskCount = skeleton.m_Count;
        state.m_SkeletonPoseMask.Set(FilledArray<int32_t>(allocator, skeleton.m_Count, 0));
        state.m_AdditionalValue.Set(CreateValueArray(*controller.m_Values, allocator));
        state.m_AdditionalValueCount = parameters;
        // Filled with -1 so that an unset entry cannot be taken for index 0.
        state.m_AdditionalValueIndexArray.Set(FilledArray<int32_t>(allocator, parameters, -1));
    }
    for (uint32_t s = 0; machines != nullptr && s < controller.m_StateMachineCount; ++s)
        machines[s].Set(CreateStateMachineMemory(*controller.m_StateMachineArray[s], allocator));
    return memory;
}

void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    // The pointers to the inner objects live inside the states block, so that block is released
    // near the end, after everything reached through it.
    BlendingState* states = memory->m_InteruptedTransitionsBlendingStateArray.Get();
    for (uint32_t i = 0; states != nullptr && i < memory->m_HumanLayerCount; ++i)
    {
        DestroyObject(states[i].m_Pose.Get(), allocator);
        DestroySkeletonPose(states[i].m_SkeletonPose.Get(), allocator);
        DestroyValueArray(states[i].m_AdditionalValue.Get(), allocator);
        DestroyObject(states[i].m_AdditionalValueIndexArray.Get(), allocator);
        DestroyObject(states[i].m_SkeletonPoseMask.Get(), allocator);
    }
    for (uint32_t s = 0; !memory->m_StateMachineMemory.IsNull() && s < memory->m_StateMachineCount; ++s)
        DestroyStateMachineMemory(memory->m_StateMachineMemory[s].Get(), allocator);
    DestroyValueArray(memory->m_Values.Get(), allocator);
    // Frees the array of mask pointers but not the masks, which belong to someone else.
    DestroyObject(memory->m_LayerSkeletonMask.Get(), allocator);
    DestroyObject(memory->m_LayerWeights.Get(), allocator);
    DestroyObject(memory->m_IsAdditionalArray.Get(), allocator);
    DestroyObject(states, allocator);
    DestroyObject(memory->m_StateMachineMemory.Get(), allocator);
    DestroyObject(memory, allocator);
}

// Makes c slots for blending clips. Skeleton poses and node masks are allocated per slot and owned
// here; human poses, value constants, values and additional indices are bare pointers that start
// null and are filled in by the user of the workspace.
MotionBlendWorkspace* CreateMotionBlendWorkspace(uint32_t c, const AvatarConstant& avatar, memory::Allocator& allocator)
{
    MotionBlendWorkspace* workspace = ConstructObject<MotionBlendWorkspace>(allocator, 4);
    if (workspace == nullptr)
        return nullptr;
    const Skeleton& skeleton = *avatar.m_AvatarSkeleton;
    workspace->slotHumanPoses = FilledArray<HumanPose*>(allocator, c, nullptr);
    workspace->slotSkeletonPoses = FilledArray<SkeletonPose*>(allocator, c, nullptr);
    workspace->slotNodeMasks = FilledArray<uint32_t*>(allocator, c, nullptr);
    for (uint32_t k = 0; k < c; ++k)
    {
        workspace->slotSkeletonPoses[k] = CreateSkeletonPose(skeleton, allocator);
        workspace->slotNodeMasks[k] = FilledArray<uint32_t>(allocator, skeleton.m_Count, 0u);
    }
    workspace->slotDeltaX = ConstructArray<xform>(allocator, c, 16);
    workspace->slotTargetX = ConstructArray<xform>(allocator, c, 16);
    workspace->slotLeftFootX = ConstructArray<xform>(allocator, c, 16);
    workspace->slotRightFootX = ConstructArray<xform>(allocator, c, 16);
    workspace->slotGravityWeights = FilledArray<float>(allocator, c, 0.0f);
    workspace->slotWeights = FilledArray<float>(allocator, c, 0.0f);
    workspace->slotAdditionalCounts = FilledArray<uint32_t>(allocator, c, 0u);
    workspace->slotValueConstants = FilledArray<const ValueArrayConstant*>(allocator, c, nullptr);
    workspace->slotValues = FilledArray<ValueArray*>(allocator, c, nullptr);
    workspace->slotAdditionalIndices = FilledArray<const int32_t*>(allocator, c, nullptr);
    // DestroyMotionBlendWorkspace frees the per-slot objects by this count, so it must match the
    // length of the arrays.
    workspace->slotCount = c;
    return workspace;
}

void DestroyMotionBlendWorkspace(MotionBlendWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    // Only these two arrays own what they point to. The human poses and value arrays are borrowed,
    // and freeing them here would release them twice.
    for (uint32_t k = 0; k < workspace->slotCount; ++k)
    {
        DestroySkeletonPose(workspace->slotSkeletonPoses[k], allocator);
        DestroyObject(workspace->slotNodeMasks[k], allocator);
    }
    DestroyObject(workspace->slotHumanPoses, allocator);
    DestroyObject(workspace->slotSkeletonPoses, allocator);
    DestroyObject(workspace->slotNodeMasks, allocator);
    DestroyObject(workspace->slotDeltaX, allocator);
    DestroyObject(workspace->slotTargetX, allocator);
    DestroyObject(workspace->slotLeftFootX, allocator);
    DestroyObject(workspace->slotRightFootX, allocator);
    DestroyObject(workspace->slotGravityWeights, allocator);
    DestroyObject(workspace->slotWeights, allocator);
    DestroyObject(workspace->slotAdditionalCounts, allocator);
    DestroyObject(workspace->slotValueConstants, allocator);
    DestroyObject(workspace->slotValues, allocator);
    DestroyObject(workspace->slotAdditionalIndices, allocator);
    DestroyObject(workspace, allocator);
}

ControllerWorkspace* CreateControllerWorkspace(const ControllerConstant& controller, const AvatarConstant& avatar, memory::Allocator& allocator)
{
    ControllerWorkspace* workspace = ConstructObject<ControllerWorkspace>(allocator, 4);
    if (workspace == nullptr)
        return nullptr;
    const uint32_t machines = controller.m_StateMachineCount;
    workspace->m_StateMachineCount = machines;
    workspace->m_LayerCount = controller.m_LayerCount;
    workspace->m_StateMachineWorkspace = FilledArray<StateMachineWorkspace*>(allocator, machines, nullptr);
    workspace->m_StateMachineOutput = FilledArray<StateMachineOutput*>(allocator, machines, nullptr);
    // Built from the same constant as the values in ControllerMemory, so an entry's index means
    // the same parameter in both when BlendControllerLayers combines them.
    workspace->evaluatedValues = CreateValueArray(*controller.m_Values, allocator);
    workspace->valueWeights = FilledArray<float>(allocator, ParameterCount(controller), 0.0f);
    workspace->m_ClipOutput = CreatePerLayerClipArrays<ClipOutput*>(controller, allocator);
    uint32_t most = 0;
    // One motion blend workspace serves all layers, so it is sized for the most demanding one.
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
        most = std::max(most, LayerMaxBlendedClips(controller, i));
    // Leaves room for two trees of the largest size, with at least two slots. A maximum of 3 gives
    // 6 slots, and a controller without clips still gets 2.
    const uint32_t capacity = std::max(2u, 2 * most);
    workspace->m_MotionBlendWorkspace = CreateMotionBlendWorkspace(capacity, avatar, allocator);
    for (uint32_t s = 0; s < machines; ++s)
    {
        // Outputs and workspaces of the state machines get the same capacity as the blend slots;
        // changing one without the others would let their counts drift apart.
        workspace->m_StateMachineOutput[s] = CreateStateMachineOutput(*controller.m_StateMachineArray[s], capacity, allocator);
        workspace->m_StateMachineWorkspace[s] = CreateStateMachineWorkspace(*controller.m_StateMachineArray[s], capacity, allocator);
    }
    return workspace;
}

void DestroyControllerWorkspace(ControllerWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    // Releases the clip output arrays but not the outputs their entries point to.
    DestroyPerLayerArrays(workspace->m_ClipOutput, workspace->m_LayerCount, allocator);
    for (uint32_t s = 0; s < workspace->m_StateMachineCount; ++s)
    {
        DestroyStateMachineOutput(workspace->m_StateMachineOutput[s], allocator);
        DestroyStateMachineWorkspace(workspace->m_StateMachineWorkspace[s], allocator);
    }
    DestroyMotionBlendWorkspace(workspace->m_MotionBlendWorkspace, allocator);
    DestroyObject(workspace->m_StateMachineWorkspace, allocator);
    DestroyObject(workspace->m_StateMachineOutput, allocator);
    DestroyObject(workspace->valueWeights, allocator);
    DestroyValueArray(workspace->evaluatedValues, allocator);
    DestroyObject(workspace, allocator);
}

// Holds the bindings by value, one per place in a layer's clip list. The table has the same shape
// as the clip outputs and motion memories, so one layer and clip position addresses all three.
ClipBindingTable* CreateClipBindingTable(const ControllerConstant& controller, memory::Allocator& allocator)
{
    ClipBindingTable* table = ConstructObject<ClipBindingTable>(allocator, 4);
    if (table == nullptr)
        return nullptr;
    table->layers = CreatePerLayerClipArrays<ClipBinding>(controller, allocator);
    table->layerCount = controller.m_LayerCount;
    return table;
}

void DestroyClipBindingTable(ClipBindingTable* table, memory::Allocator& allocator)
{
    if (table == nullptr)
        return;
    DestroyPerLayerArrays(table->layers, table->layerCount, allocator);
    DestroyObject(table, allocator);
}

// Entries are pointers that start null; the motion memories are created and assigned elsewhere.
MotionMemoryTable* CreateMotionMemoryTable(const ControllerConstant& controller, memory::Allocator& allocator)
{
    MotionMemoryTable* table = ConstructObject<MotionMemoryTable>(allocator, 4);
    if (table == nullptr)
        return nullptr;
    table->layers = CreatePerLayerClipArrays<MotionMemory*>(controller, allocator);
    table->layerCount = controller.m_LayerCount;
    return table;
}

// The motion memories must already have been released by their owner, since their addresses are
// lost with the table.
void DestroyMotionMemoryTable(MotionMemoryTable* table, memory::Allocator& allocator)
{
    if (table == nullptr)
        return;
    DestroyPerLayerArrays(table->layers, table->layerCount, allocator);
    DestroyObject(table, allocator);
}
}
