#pragma once
// The runtime structures of one state machine: its memory (current and next state, the running
// transition, per-state times; serialized with the avatar memory), its workspace (per-state blend
// tree values, outputs and scratch) and its output (per motion set the weighted clips of the
// current and the next state, and the blend factor between them).

#include <cstdint>

#include "Runtime/Animation/Lathrik/BlendTree.h"
#include "Runtime/Animation/Lathrik/ControllerConstant.h"

namespace lathrik
{
struct StateMemory
{
    float m_PreviousTime = 0.0f; // normalized time after the last evaluation
    float m_Duration = 0.0f;     // seconds, from the last evaluation
};

struct StateMachineMemory
{
    uint32_t m_MotionSetCount = 0;
    OffsetPtr<float> m_MotionSetAutoWeightArray;
    uint32_t m_StateMemoryCount = 0;
    OffsetPtr<OffsetPtr<StateMemory>> m_StateMemoryArray;
    uint32_t m_CurrentStateIndex = 0;
    uint32_t m_NextStateIndex = 0;
    uint32_t m_TransitionId = 0; // below 20000 a transition of the current state, else any-state transition id - 20000
    float m_TransitionTime = 0.0f;
    float m_TransitionDuration = 0.0f;
    float m_TransitionOffset = 0.0f;
    bool m_InInterruptedTransition = false;
    bool m_InTransition = false;
};

const uint32_t kAnyStateTransitionId = 20000;

struct TransitionWorkspace
{
    int32_t m_ConditionCount = 0;
};

struct StateWorkspace
{
    TransitionWorkspace** m_TransitionWorkspaceArray = nullptr;
    BlendTreeValues** m_BlendTreeValues = nullptr; // per motion set; null entries without a tree
    BlendTreeOutput** m_BlendTreeOutput = nullptr;
    BlendTreeWorkspace** m_BlendTreeWorkspace = nullptr;
    uint32_t m_TransitionCount = 0;
    uint32_t m_MotionSetCount = 0;
};

struct StateMachineWorkspace
{
    StateWorkspace** m_StateWorkspaceArray = nullptr;
    uint32_t m_StateCount = 0;
    TransitionWorkspace** m_AnyStateTransitionWorkspaceArray = nullptr;
    uint32_t m_AnyStateTransitionCount = 0;
    const ValueArrayConstant* m_ValuesConstant = nullptr; // the controller parameters, set before each evaluation
};

// The clips of one motion set: capacity c entries in five parallel arrays.
struct MotionOutput
{
    uint32_t m_Count = 0;
    int32_t* m_ClipIndex = nullptr; // index in the layer's clip list
    float* m_Weight = nullptr;
    bool* m_Reverse = nullptr;
    bool* m_Mirror = nullptr;
    float* m_CycleOffset = nullptr;
};

struct StateOutput
{
    MotionOutput* m_Motions = nullptr; // one per motion set
    float m_Time = 0.0f;               // normalized time after this evaluation
    float m_PreviousTime = 0.0f;
    bool m_Flag = false; // the state's foot goal flag
};

struct StateMachineOutput
{
    float m_BlendFactor = 0.0f; // weight of the next state
    StateOutput m_Current;
    StateOutput m_Next;
    uint32_t m_MotionSetCount = 0;
};

StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& constant, memory::Allocator& allocator);
void DestroyStateMachineMemory(StateMachineMemory* memory, memory::Allocator& allocator);
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& constant, uint32_t capacity, memory::Allocator& allocator);
void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator);
StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& constant, uint32_t capacity, memory::Allocator& allocator);
void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator);
StateWorkspace* CreateStateWorkspace(const StateConstant& constant, uint32_t capacity, memory::Allocator& allocator);
void DestroyStateWorkspace(StateWorkspace* workspace, memory::Allocator& allocator);
}
