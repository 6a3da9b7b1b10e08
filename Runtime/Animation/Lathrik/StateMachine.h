#pragma once
// State machine evaluation, the first step of every evaluation: each state machine advances its
// current state, evaluates the blend trees of the current (and during a transition the next)
// state into per-motion-set clip lists, tests transitions against the parameters and starts,
// advances and ends transitions.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
enum ConditionMode : uint32_t
{
    kConditionIf = 1,
    kConditionIfNot = 2,
    kConditionGreater = 3,
    kConditionLess = 4,
    kConditionExitTime = 5,
    kConditionEquals = 6,
    kConditionNotEqual = 7
};

struct StateMachineInput
{
    float m_DeltaTime = 0.0f;
    const ValueArray* m_Values = nullptr;
    bool m_SetTime = false;
    float m_TargetTime = 0.0f;
};

struct StateEvaluation
{
    float m_Duration = 0.0f;
    StateOutput* m_Output = nullptr;
};

struct TransitionInput
{
    const ValueArray* m_Values = nullptr;
    float m_StateTime = 0.0f;
    float m_StateDuration = 0.0f;
    float m_Time = 0.0f;
    float m_PreviousTime = 0.0f;
};

struct TransitionOutput
{
    bool m_Do = false;
    float m_TransitionTime = 0.0f;
    float m_NextStateStartTime = 0.0f;
    float m_Duration = 0.0f;
    float m_Offset = 0.0f;
};

// Every state machine of the controller; nothing for a null controller.
void EvaluateStateMachines(const AvatarConstant* avatar, const AvatarInput& input, AvatarOutput* output, AvatarMemory& memory,
                           AvatarWorkspace& workspace, const ControllerConstant* controller);
void EvaluateStateMachine(const StateMachineConstant& constant, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace);
void EvaluateState(const ValueArrayConstant* parameters, const StateConstant& state, const StateMachineInput& input, StateEvaluation& evaluation,
                   StateMemory& memory, StateWorkspace& workspace);
// The state's duration (that of motion set 0's tree; 0 without one).
float EvaluateStateMotions(const StateConstant& state, StateEvaluation& evaluation, StateWorkspace& workspace, const ValueArrayConstant* parameters,
                           const StateMachineInput& input, float weightScale);
void EvaluateTransition(const TransitionConstant& transition, const TransitionInput& input, TransitionOutput& output,
                        const ValueArrayConstant* parameters);
// The transition an id names from the state (null when it names none).
const TransitionConstant* GetTransitionConstant(const StateMachineConstant& machine, const StateConstant& state, uint32_t id);
}
