/*
 * Creates and destroys what a state machine needs at run time: memory kept between frames,
 * workspaces for evaluation and the output clip lists. All sizes come from the machine's constant
 * data and a clip capacity given by the caller. Each structure records its own counts, so it can
 * be destroyed without the constant. Creation raises the state counts one by one, which lets the
 * destroy functions also clean up a half-built object. Everything must go back to the allocator it
 * came from.
 */
#include "Runtime/Animation/Lathrik/StateMachineStructures.h"

#include <algorithm>

namespace lathrik
{
namespace
{
// Fills the elements with T(), so numbers start at 0, flags at false and pointers at null. A
// failed allocation is returned as null without touching it.
template<class T>
T* ZeroedArray(memory::Allocator& allocator, size_t count, size_t alignment = 4)
{
    T* elements = ConstructArray<T>(allocator, count, alignment);
    if (elements != nullptr)
        std::fill(elements, elements + count, T());
    return elements;
}

// One workspace per transition, at the same index as its constant. An entry whose allocation fails
// stays null.
TransitionWorkspace** CreateTransitionWorkspaces(const OffsetPtr<OffsetPtr<TransitionConstant>>& transitions, uint32_t count,
                                                 memory::Allocator& allocator)
{
    TransitionWorkspace** workspaces = ZeroedArray<TransitionWorkspace*>(allocator, count);
    for (uint32_t i = 0; i < count; ++i)
        if ((workspaces[i] = ConstructObject<TransitionWorkspace>(allocator, 4)) != nullptr)
            workspaces[i]->m_ConditionCount = static_cast<int32_t>(transitions[i]->m_ConditionConstantCount);
    return workspaces;
}

// Frees the elements before the array that holds their pointers. The loop does not run for a null
// array.
void DestroyTransitionWorkspaces(TransitionWorkspace** workspaces, uint32_t count, memory::Allocator& allocator)
{
    for (uint32_t i = 0; workspaces != nullptr && i < count; ++i)
        DestroyObject(workspaces[i], allocator);
    DestroyObject(workspaces, allocator);
}

// A clip is spread over five parallel arrays, and one index addresses the same clip in all of
// them. Capacity is the most clips a motion set can hold; EvaluateStateMotions writes up to one
// per blend tree entry, so it must not be smaller than the capacity given to the tree outputs.
void CreateMotionOutputs(StateOutput& output, uint32_t motionSets, uint32_t capacity, memory::Allocator& allocator)
{
    output.m_Motions = ConstructArray<MotionOutput>(allocator, motionSets, 4);
    for (uint32_t k = 0; output.m_Motions != nullptr && k < motionSets; ++k)
    {
        MotionOutput& motion = output.m_Motions[k];
        motion.m_ClipIndex = ZeroedArray<int32_t>(allocator, capacity);
        motion.m_Weight = ZeroedArray<float>(allocator, capacity);
        motion.m_Reverse = ZeroedArray<bool>(allocator, capacity, 1);
        motion.m_Mirror = ZeroedArray<bool>(allocator, capacity, 1);
        motion.m_CycleOffset = ZeroedArray<float>(allocator, capacity);
    }
}

// Needs the motion set count used at creation, since the array does not store its own length. The
// inner arrays go first because their pointers live in the outer one.
void DestroyMotionOutputs(StateOutput& output, uint32_t motionSets, memory::Allocator& allocator)
{
    for (uint32_t k = 0; output.m_Motions != nullptr && k < motionSets; ++k)
    {
        MotionOutput& motion = output.m_Motions[k];
        DestroyObject(motion.m_ClipIndex, allocator);
        DestroyObject(motion.m_Weight, allocator);
        DestroyObject(motion.m_Reverse, allocator);
        DestroyObject(motion.m_Mirror, allocator);
        DestroyObject(motion.m_CycleOffset, allocator);
    }
    DestroyObject(output.m_Motions, allocator);
}
}

// The machine starts in its default state. Returns null when the memory itself or one of its state
// memories cannot be allocated; in the second case what was already built is released first.
StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& constant, memory::Allocator& allocator)
{
    StateMachineMemory* memory = ConstructObject<StateMachineMemory>(allocator, 4);
    if (memory == nullptr)
        return nullptr;
    memory->m_CurrentStateIndex = constant.m_DefaultState;
    memory->m_MotionSetCount = constant.m_MotionSetCount;
    // One weight per motion set, starting at 0 and rewritten by every EvaluateStateMachine call.
    memory->m_MotionSetAutoWeightArray.Set(ZeroedArray<float>(allocator, constant.m_MotionSetCount));
    OffsetPtr<StateMemory>* states = ConstructArray<OffsetPtr<StateMemory>>(allocator, constant.m_StateConstantCount, 4);
    memory->m_StateMemoryArray.Set(states);
    for (uint32_t i = 0; i < constant.m_StateConstantCount; ++i)
    {
        StateMemory* state = ConstructObject<StateMemory>(allocator, 4);
        if (state == nullptr)
        {
            DestroyStateMachineMemory(memory, allocator);
            return nullptr;
        }
        states[i].Set(state);
        // Raised only once the entry is set, because DestroyStateMachineMemory frees exactly this
        // many. If the third state fails, the count is 2 and just the first two are released.
        memory->m_StateMemoryCount = i + 1;
    }
    return memory;
}

// Accepts null and partly built memory. The states are freed before the array, and the memory
// block last, as the pointers to the rest are read from it.
void DestroyStateMachineMemory(StateMachineMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    for (uint32_t i = 0; i < memory->m_StateMemoryCount; ++i)
        DestroyObject(memory->m_StateMemoryArray[i].Get(), allocator);
    DestroyObject(memory->m_StateMemoryArray.Get(), allocator);
    DestroyObject(memory->m_MotionSetAutoWeightArray.Get(), allocator);
    DestroyObject(memory, allocator);
}

// The blend tree structures sit in three arrays indexed by motion set. Capacity limits the clips a
// tree may output and should match the one given to CreateStateMachineOutput, whose lists receive
// those clips.
StateWorkspace* CreateStateWorkspace(const StateConstant& constant, uint32_t capacity, memory::Allocator& allocator)
{
    StateWorkspace* workspace = ConstructObject<StateWorkspace>(allocator, 4);
    if (workspace == nullptr)
        return nullptr;
    // These counts are kept for DestroyStateWorkspace, which does not see the state's constant.
    workspace->m_TransitionCount = constant.m_TransitionConstantCount;
    workspace->m_MotionSetCount = constant.m_MotionSetCount;
    workspace->m_TransitionWorkspaceArray = CreateTransitionWorkspaces(constant.m_TransitionConstantArray, constant.m_TransitionConstantCount, allocator);
    workspace->m_BlendTreeValues = ZeroedArray<BlendTreeValues*>(allocator, constant.m_MotionSetCount);
    workspace->m_BlendTreeOutput = ZeroedArray<BlendTreeOutput*>(allocator, constant.m_MotionSetCount);
    workspace->m_BlendTreeWorkspace = ZeroedArray<BlendTreeWorkspace*>(allocator, constant.m_MotionSetCount);
    // A motion set without a tree leaves its three entries null. EvaluateStateMotions makes the
    // same StateBlendTree test before it touches them.
    for (uint32_t k = 0; k < constant.m_MotionSetCount; ++k)
        if (const BlendTreeConstant* tree = StateBlendTree(constant, k))
        {
            workspace->m_BlendTreeValues[k] = CreateBlendTreeValues(*tree, allocator);
            workspace->m_BlendTreeOutput[k] = CreateBlendTreeOutput(*tree, capacity, allocator);
            workspace->m_BlendTreeWorkspace[k] = CreateBlendTreeWorkspace(*tree, allocator);
        }
    return workspace;
}

// Frees the trees' structures while the arrays pointing to them still exist, then the arrays, then
// the workspace. Null is accepted.
void DestroyStateWorkspace(StateWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    for (uint32_t k = 0; k < workspace->m_MotionSetCount; ++k)
    {
        DestroyBlendTreeValues(workspace->m_BlendTreeValues[k], allocator);
        DestroyBlendTreeOutput(workspace->m_BlendTreeOutput[k], allocator);
        DestroyBlendTreeWorkspace(workspace->m_BlendTreeWorkspace[k], allocator);
    }
    DestroyTransitionWorkspaces(workspace->m_TransitionWorkspaceArray, workspace->m_TransitionCount, allocator);
    DestroyObject(workspace->m_BlendTreeValues, allocator);
    DestroyObject(workspace->m_BlendTreeOutput, allocator);
    DestroyObject(workspace->m_BlendTreeWorkspace, allocator);
    DestroyObject(workspace, allocator);
}

// Workspaces are stored by state index, the index that the machine's memory uses for its current
// and next state. The parameter constants are not set here; EvaluateStateMachines stores them
// before each evaluation.
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& constant, uint32_t capacity, memory::Allocator& allocator)
{
    StateMachineWorkspace* workspace = ConstructObject<StateMachineWorkspace>(allocator, 4);
    if (workspace == nullptr)
        return nullptr;
    workspace->m_StateWorkspaceArray = ZeroedArray<StateWorkspace*>(allocator, constant.m_StateConstantCount);
    for (uint32_t i = 0; i < constant.m_StateConstantCount; ++i)
    {
        StateWorkspace* state = CreateStateWorkspace(*constant.m_StateConstantArray[i], capacity, allocator);
        if (state == nullptr)
        {
            DestroyStateMachineWorkspace(workspace, allocator);
            return nullptr;
        }
        // The pointer is stored before the count rises, so the destroy call in the failure branch
        // covers just the states finished so far.
        workspace->m_StateWorkspaceArray[i] = state;
        workspace->m_StateCount = i + 1;
    }
    workspace->m_AnyStateTransitionCount = constant.m_AnyStateTransitionConstantCount;
    workspace->m_AnyStateTransitionWorkspaceArray =
        CreateTransitionWorkspaces(constant.m_AnyStateTransitionConstantArray, constant.m_AnyStateTransitionConstantCount, allocator);
    return workspace;
}

// Takes null as well as a workspace whose creation stopped at a state: only m_StateCount entries
// are visited, not the full number of states.
void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    for (uint32_t i = 0; i < workspace->m_StateCount; ++i)
        DestroyStateWorkspace(workspace->m_StateWorkspaceArray[i], allocator);
    DestroyTransitionWorkspaces(workspace->m_AnyStateTransitionWorkspaceArray, workspace->m_AnyStateTransitionCount, allocator);
    DestroyObject(workspace->m_StateWorkspaceArray, allocator);
    DestroyObject(workspace, allocator);
}

// Both sides get the same motion set count and capacity. EvaluateStateMachine depends on this when
// it swaps them at the end of a transition.
StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& constant, uint32_t capacity, memory::Allocator& allocator)
{
    StateMachineOutput* output = ConstructObject<StateMachineOutput>(allocator, 4);
    if (output == nullptr)
        return nullptr;
    output->m_MotionSetCount = constant.m_MotionSetCount;
    CreateMotionOutputs(output->m_Current, constant.m_MotionSetCount, capacity, allocator);
    CreateMotionOutputs(output->m_Next, constant.m_MotionSetCount, capacity, allocator);
    return output;
}

// The sides may have been swapped any number of times since creation; as their sizes are equal,
// one motion set count serves to free both.
void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    DestroyMotionOutputs(output->m_Current, output->m_MotionSetCount, allocator);
    DestroyMotionOutputs(output->m_Next, output->m_MotionSetCount, allocator);
    DestroyObject(output, allocator);
}
}
