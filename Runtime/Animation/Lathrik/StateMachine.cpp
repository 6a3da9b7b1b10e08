/*
 * Advances each state machine of a controller by one frame. A call settles the current state's
 * clips and time, then tests transitions against the time span just covered and the parameter
 * values, and while a transition runs it evaluates the next state too and blends by the transition
 * time. Everything that survives between frames sits in the memory structures; the output and
 * workspace are refilled as states are evaluated. The order matters: a state's duration comes from
 * its blend tree, its time step from that duration, and exit-time conditions from that time step.
 */
#include "Runtime/Animation/Lathrik/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace lathrik
{
namespace
{
// Null when the id is not among the parameters. Callers treat that as a missing value: a condition
// fails and a blend tree input becomes 0.
const ValueConstant* FindParameter(const ValueArrayConstant* parameters, uint32_t id)
{
    const int index = FindValueIndex(parameters, id);
    return index >= 0 ? &parameters->m_ValueArray[index] : nullptr;
}

// Returns whether the value exists, not what it is. Keeping the two apart lets both If and IfNot
// fail on an index outside the array, where a plain false would have satisfied IfNot. Only the
// lowest bit of the stored value counts.
bool ReadBool(const ValueArray& values, const ValueConstant& p, bool& value)
{
    if (p.m_Index >= values.m_BoolCount)
        return false;
    value = (values.m_BoolValues[p.m_Index] & 1u) != 0;
    return true;
}

// The value comes back as a float because condition thresholds are floats, so the caller compares
// both in one type.
bool ReadInt(const ValueArray& values, const ValueConstant& p, float& value)
{
    if (p.m_Index >= values.m_IntCount)
        return false;
    value = static_cast<float>(values.m_IntValues[p.m_Index]);
    return true;
}

// Ints converted to float, or floats; false for other types.
bool ReadNumber(const ValueArray& values, const ValueConstant& p, float& value)
{
    if (p.m_Type == kIntType)
        return ReadInt(values, p, value);
    if (p.m_Type == kFloatType && p.m_Index < values.m_FloatCount)
    {
        value = values.m_FloatValues[p.m_Index];
        return true;
    }
    return false;
}

// Parameter modes only answer yes or no. Exit time also writes the transition time and the next
// state's start time, replacing the defaults that EvaluateTransition put in the output, and it
// reads the duration and offset from there, so those must be set first.
bool EvaluateCondition(const ConditionConstant& condition, const TransitionInput& input, const ValueArrayConstant* parameters, float prev, float cur,
                       float prevLooped, float curLooped, TransitionOutput& output)
{
    if (condition.m_ConditionMode == kConditionExitTime)
    {
        // True when the exit time lies in the span covered this frame, start excluded and end
        // included, so neighbouring frames cannot both claim it. After a wrap from 0.9 to 0.1 the
        // span is tested as -0.1 to 0.1 and as 0.9 to 1.1. Exit time 0.05 matches the first with g
        // = 0.1, 0.95 the second with g = 1.1.
        const float x = condition.m_ExitTime;
        float g;
        if (prevLooped < x && cur >= x)
            g = cur;
        else if (prev < x && curLooped >= x)
            g = curLooped;
        else
            return false;
        // A transition of no duration is instant: it ends on the frame it starts.
        output.m_TransitionTime = output.m_Duration > 0.0f ? (g - x) / output.m_Duration : 1.0f;
        // The overshoot past the exit time is carried over, so the start does not depend on where
        // the frame fell. With g = 1.1, x = 0.95 and a duration of 0.25, the transition starts at
        // 0.15 / 0.25 = 0.6 and the next state at its offset plus 0.15.
        output.m_NextStateStartTime = (g - x) + output.m_Offset;
        return true;
    }
    // An unknown parameter or absent values fail the condition in every mode, the negated ones
    // included.
    const ValueConstant* p = FindParameter(parameters, condition.m_EventID);
    if (p == nullptr || input.m_Values == nullptr)
        return false;
    const ValueArray& values = *input.m_Values;
    bool flag = false;
    float number = 0.0f;
    switch (condition.m_ConditionMode)
    {
    case kConditionIf: return ReadBool(values, *p, flag) && flag;
    case kConditionIfNot: return ReadBool(values, *p, flag) && !flag;
    case kConditionGreater: return ReadNumber(values, *p, number) && number > condition.m_EventThreshold;
    case kConditionLess: return ReadNumber(values, *p, number) && number < condition.m_EventThreshold;
    case kConditionEquals: return ReadInt(values, *p, number) && number == condition.m_EventThreshold;
    case kConditionNotEqual: return ReadInt(values, *p, number) && number != condition.m_EventThreshold;
    default: return false;
    }
}

// EvaluateStateMotions appends at m_Count, so the counts must return to 0 before each evaluation;
// the arrays themselves keep old entries, which lie beyond the count.
void ClearMotionCounts(StateOutput& output, uint32_t motionSets)
{
    for (uint32_t k = 0; k < motionSets; ++k)
        output.m_Motions[k].m_Count = 0;
}

// Absent values, an unknown parameter and an index out of range all read as 0, so a blend tree
// still gets a defined input.
float FloatParameter(const ValueArray* values, const ValueConstant* p)
{
    if (values == nullptr || p == nullptr || p->m_Index >= values->m_FloatCount)
        return 0.0f;
    return values->m_FloatValues[p->m_Index];
}
}

// Ids from kAnyStateTransitionId upwards index the machine's any-state list after subtracting that
// base, and lower ids index the state's own list. One stored number can therefore name a
// transition of either kind, and EvaluateStateMachine builds its ids by the same rule.
const TransitionConstant* GetTransitionConstant(const StateMachineConstant& machine, const StateConstant& state, uint32_t id)
{
    if (id >= kAnyStateTransitionId)
    {
        const uint32_t k = id - kAnyStateTransitionId;
        return k < machine.m_AnyStateTransitionConstantCount ? machine.m_AnyStateTransitionConstantArray[k].Get() : nullptr;
    }
    return id < state.m_TransitionConstantCount ? state.m_TransitionConstantArray[id].Get() : nullptr;
}

// All conditions must hold, and testing stops at the first that fails. A transition without
// conditions does not fire. The other output fields mean something only when m_Do is true, since
// an exit-time condition may have written them before a later condition failed.
void EvaluateTransition(const TransitionConstant& transition, const TransitionInput& input, TransitionOutput& output, const ValueArrayConstant* parameters)
{
    output.m_Do = transition.m_ConditionConstantCount != 0;
    output.m_TransitionTime = 0.0f;
    output.m_NextStateStartTime = transition.m_TransitionOffset;
    output.m_Duration = transition.m_TransitionDuration;
    output.m_Offset = transition.m_TransitionOffset;
    // State time keeps growing over the loops, so only its fraction is compared. A previous
    // fraction above the current one means the state wrapped; then each end is also given shifted
    // by one loop, so the span can be tested on either side of the wrap. Without a wrap the
    // shifted values equal the plain ones.
    const float prev = std::fmod(input.m_PreviousTime, 1.0f);
    const float cur = std::fmod(input.m_Time, 1.0f);
    const bool looped = prev > cur;
    const float curLooped = looped ? cur + 1.0f : cur;
    const float prevLooped = looped ? prev - 1.0f : prev;
    for (uint32_t i = 0; i < transition.m_ConditionConstantCount && output.m_Do; ++i)
        output.m_Do = EvaluateCondition(*transition.m_ConditionConstantArray[i], input, parameters, prev, cur, prevLooped, curLooped, output);
}

// Fills one clip list per motion set from its blend tree, appending to the counts the caller has
// cleared. The state's speed sign, mirror flag and cycle offset are folded into each clip here.
// Motion sets without a tree are skipped and stay empty.
float EvaluateStateMotions(const StateConstant& state, StateEvaluation& evaluation, StateWorkspace& workspace, const ValueArrayConstant* parameters,
                           const StateMachineInput& input, float weightScale)
{
    float duration = 0.0f;
    for (uint32_t k = 0; k < state.m_MotionSetCount; ++k)
    {
        const BlendTreeConstant* tree = StateBlendTree(state, k);
        if (tree == nullptr)
            continue;
        // The tree has its own value array, so the parameters it names are copied in by id before
        // it is evaluated; without this it would blend on the values of an earlier frame.
        BlendTreeValues& treeValues = *workspace.m_BlendTreeValues[k];
        if (const ValueArrayConstant* treeParameters = tree->m_BlendEventArrayConstant.Get())
            for (uint32_t v = 0; v < treeParameters->m_Count; ++v)
            {
                const ValueConstant& value = treeParameters->m_ValueArray[v];
                const float f = FloatParameter(input.m_Values, FindParameter(parameters, value.m_ID));
                if (treeValues.m_BlendValueArray != nullptr && value.m_Index < treeValues.m_BlendValueArray->m_FloatCount)
                    treeValues.m_BlendValueArray->m_FloatValues[value.m_Index] = f;
            }
        BlendTreeOutput& treeOutput = *workspace.m_BlendTreeOutput[k];
        EvaluateBlendTree(*tree, treeValues, treeOutput, *workspace.m_BlendTreeWorkspace[k]);
        MotionOutput& motion = evaluation.m_Output->m_Motions[k];
        const LeafInfoConstant& leaves = state.m_LeafInfoArray[k];
        // Each entry is looked up from the start of the leaf list: a clip missing from it drops
        // only itself.
        for (uint32_t e = 0; e < treeOutput.capacity && treeOutput.entries[e].clipId != static_cast<uint32_t>(-1); ++e)
        {
            const BlendTreeOutputEntry& entry = treeOutput.entries[e];
            uint32_t p = 0;
            // The entry's clip id is turned into an index by its position in the leaf list plus
            // the list's offset: position 2 with offset 5 gives 7. With repeated ids the first
            // position wins.
            while (p < leaves.m_Count && leaves.m_IDArray[p] != entry.clipId)
                ++p;
            if (p == leaves.m_Count)
                continue;
            const uint32_t n = motion.m_Count;
            motion.m_Weight[n] = weightScale * entry.weight;
            // The two reversals cancel out: a reversed entry in a state of negative speed plays
            // forwards. Mirroring combines the same way. EvaluateState advances time by the
            // absolute speed, so this flag alone carries the direction.
            motion.m_Reverse[n] = entry.reverse != (state.m_Speed < 0.0f);
            motion.m_Mirror[n] = entry.mirror != state.m_Mirror;
            motion.m_CycleOffset[n] = state.m_CycleOffset + entry.cycleOffset;
            motion.m_ClipIndex[n] = static_cast<int32_t>(p + leaves.m_IndexOffset);
            motion.m_Count = n + 1;
        }
        // Only motion set 0 sets the duration, and with it the pace of the whole state.
        if (k == 0)
            duration = treeOutput.duration;
    }
    return duration;
}

// Evaluates the motions first, because the time step needs the duration they yield. The new time
// goes into the state's memory, where the next frame picks it up as its previous time.
void EvaluateState(const ValueArrayConstant* parameters, const StateConstant& state, const StateMachineInput& input, StateEvaluation& evaluation,
                   StateMemory& memory, StateWorkspace& workspace)
{
    StateOutput& output = *evaluation.m_Output;
    ClearMotionCounts(output, state.m_MotionSetCount);
    output.m_Flag = state.m_IKOnFeet;
    const float duration = EvaluateStateMotions(state, evaluation, workspace, parameters, input, 1.0f);
    evaluation.m_Duration = duration;
    // State time counts in loops of the state: a delta of 0.1 over a duration of 2 is a step of
    // 0.05. With a duration of 0 the raw delta is used, which avoids the division.
    const float step = duration != 0.0f ? input.m_DeltaTime / duration : input.m_DeltaTime;
    if (input.m_SetTime)
    {
        // A set time replaces the remembered one. The previous time is placed one step behind it,
        // so exit-time conditions still see a span.
        output.m_Time = input.m_TargetTime;
        output.m_PreviousTime = input.m_TargetTime - step;
    }
    else
    {
        output.m_Time = memory.m_PreviousTime + step * std::fabs(state.m_Speed);
        output.m_PreviousTime = memory.m_PreviousTime;
    }
    memory.m_PreviousTime = output.m_Time;
    memory.m_Duration = duration;
}

// Runs one machine for a frame. A transition can start, blend and end within a single call, and
// m_CurrentStateIndex moves only when it ends; until then the current state stays the source and
// is evaluated each frame.
void EvaluateStateMachine(const StateMachineConstant& constant, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace)
{
    output.m_BlendFactor = 0.0f;
    ClearMotionCounts(output.m_Current, constant.m_MotionSetCount);
    ClearMotionCounts(output.m_Next, constant.m_MotionSetCount);
    float* autoWeights = memory.m_MotionSetAutoWeightArray.Get();
    if (constant.m_StateConstantCount == 0)
    {
        // With no states there is nothing to index below, so the motion sets get weight 0 and the
        // call ends.
        std::fill(autoWeights, autoWeights + memory.m_MotionSetCount, 0.0f);
        return;
    }
    const ValueArrayConstant* parameters = workspace.m_ValuesConstant;
    const StateConstant& current = *constant.m_StateConstantArray[memory.m_CurrentStateIndex];
    StateMemory& currentMemory = *memory.m_StateMemoryArray[memory.m_CurrentStateIndex];
    StateEvaluation currentEvaluation{0.0f, &output.m_Current};
    EvaluateState(parameters, current, input, currentEvaluation, currentMemory, *workspace.m_StateWorkspaceArray[memory.m_CurrentStateIndex]);
    const float currentDuration = currentEvaluation.m_Duration;

    TransitionInput transitionInput{input.m_Values, currentMemory.m_PreviousTime, currentDuration, output.m_Current.m_Time, output.m_Current.m_PreviousTime};
    const bool wasInTransition = memory.m_InTransition;
    const TransitionConstant* active = wasInTransition ? GetTransitionConstant(constant, current, memory.m_TransitionId) : nullptr;

    // Starting weights for a frame without a transition: 1 where the current state has clips in a
    // motion set, 0 where it has none. The fades further down change them only where one side of a
    // transition is empty.
    for (uint32_t k = 0; k < constant.m_MotionSetCount; ++k)
        autoWeights[k] = output.m_Current.m_Motions[k].m_Count > 0 ? 1.0f : 0.0f;

    // A running atomic transition cannot be interrupted, so no other one is tested. In any other
    // case the limits below keep just the transitions that rank before the active one.
    if (!(wasInTransition && active != nullptr && active->m_Atomic))
    {
        uint32_t anyLimit = constant.m_AnyStateTransitionConstantCount;
        uint32_t ownLimit = current.m_TransitionConstantCount;
        if (wasInTransition)
        {
            // Any-state transitions rank before the state's own, and lower indices before higher.
            // If own transition 3 is active, every any-state transition and own 0 to 2 may
            // interrupt it; if any-state transition 2 is active, only any-state 0 and 1 may.
            if (memory.m_TransitionId >= kAnyStateTransitionId)
            {
                anyLimit = std::min(anyLimit, memory.m_TransitionId - kAnyStateTransitionId);
                ownLimit = 0;
            }
            else
                ownLimit = std::min(ownLimit, memory.m_TransitionId);
        }
        bool fired = false;
        // Pass 0 takes the any-state list and pass 1 the state's own; the first transition that
        // fires ends both loops.
        for (uint32_t pass = 0; pass < 2 && !fired; ++pass)
        {
            const uint32_t limit = pass == 0 ? anyLimit : ownLimit;
            for (uint32_t t = 0; t < limit && !fired; ++t)
            {
                const TransitionConstant& transition =
                    pass == 0 ? *constant.m_AnyStateTransitionConstantArray[t] : *current.m_TransitionConstantArray[t];
                TransitionOutput result;
                EvaluateTransition(transition, transitionInput, result, parameters);
                if (!result.m_Do)
                    continue;
                fired = true;
                memory.m_InTransition = true;
                memory.m_NextStateIndex = transition.m_DestinationState;
                memory.m_TransitionId = pass == 0 ? t + kAnyStateTransitionId : t;
                memory.m_TransitionDuration = result.m_Duration;
                memory.m_TransitionOffset = result.m_Offset;
                memory.m_TransitionTime = result.m_TransitionTime;
                // The destination's remembered time is overwritten, so its evaluation below starts
                // from the transition's offset rather than from where the state last stopped.
                memory.m_StateMemoryArray[transition.m_DestinationState]->m_PreviousTime = result.m_NextStateStartTime;
                memory.m_InInterruptedTransition = wasInTransition;
            }
        }
    }
    if (!memory.m_InTransition)
        return;

    if (wasInTransition)
    {
        // A transition of no duration is instant.
        const float span = memory.m_TransitionDuration * (currentDuration != 0.0f ? currentDuration : 1.0f);
        memory.m_TransitionTime = span > 0.0f ? memory.m_TransitionTime + input.m_DeltaTime / span : 1.0f;
    }
    else if (!(memory.m_TransitionDuration > 0.0f))
        memory.m_TransitionTime = 1.0f;
    // Clamped because the overshoot of an exit time or a long frame can push the transition time
    // past 1.
    output.m_BlendFactor = std::min(std::max(memory.m_TransitionTime, 0.0f), 1.0f);

    const uint32_t nextIndex = memory.m_NextStateIndex;
    StateEvaluation nextEvaluation{0.0f, &output.m_Next};
    EvaluateState(parameters, *constant.m_StateConstantArray[nextIndex], input, nextEvaluation, *memory.m_StateMemoryArray[nextIndex],
                  *workspace.m_StateWorkspaceArray[nextIndex]);
    // A motion set with clips on one side only fades in or out as a whole: at blend factor 0.25 an
    // entering one weighs 0.25 and a leaving one 0.75. Where both sides have clips the weight
    // stays 1.
    for (uint32_t k = 0; k < constant.m_MotionSetCount; ++k)
    {
        const bool currentHas = output.m_Current.m_Motions[k].m_Count > 0;
        const bool nextHas = output.m_Next.m_Motions[k].m_Count > 0;
        if (!currentHas && nextHas)
            autoWeights[k] = output.m_BlendFactor;
        else if (currentHas && !nextHas)
            autoWeights[k] = 1.0f - output.m_BlendFactor;
    }

    // Runs after the weights, which at blend factor 1 already suit the destination. The swap makes
    // its freshly evaluated clips the current output, so nothing is evaluated again; both outputs
    // are built with equal sizes, which lets them trade places.
    if (memory.m_TransitionTime >= 1.0f)
    {
        memory.m_InTransition = false;
        memory.m_TransitionTime = 0.0f;
        memory.m_TransitionDuration = 0.0f;
        memory.m_TransitionOffset = 0.0f;
        memory.m_CurrentStateIndex = memory.m_NextStateIndex;
        memory.m_InInterruptedTransition = false;
        std::swap(output.m_Current, output.m_Next);
        output.m_BlendFactor = 0.0f;
        if (constant.m_MotionSetCount > 0)
            output.m_Next.m_Motions[0].m_Count = 0;
    }
}

void EvaluateStateMachines(const AvatarConstant*, const AvatarInput& input, AvatarOutput*, AvatarMemory& memory, AvatarWorkspace& workspace,
                           const ControllerConstant* controller)
{
    if (controller == nullptr)
        return;
    workspace.m_StateFlag = false;
    ControllerMemory& controllerMemory = *memory.m_ControllerMemory;
    ControllerWorkspace& controllerWorkspace = *workspace.controllerWorkspace;
    for (uint32_t i = 0; i < controller->m_StateMachineCount; ++i)
    {
        StateMachineInput machineInput;
        machineInput.m_DeltaTime = input.m_DeltaTime;
        machineInput.m_Values = controllerMemory.m_Values.Get();
        // Only the first machine follows a set time; the others keep advancing by the delta.
        machineInput.m_SetTime = i == 0 && input.m_SetTime;
        machineInput.m_TargetTime = i == 0 ? input.m_TargetTime : 0.0f;
        StateMachineWorkspace& machineWorkspace = *controllerWorkspace.m_StateMachineWorkspace[i];
        // Must be set before the call below, which finds parameters through the workspace.
        machineWorkspace.m_ValuesConstant = controller->m_Values.Get();
        StateMachineOutput& output = *controllerWorkspace.m_StateMachineOutput[i];
        EvaluateStateMachine(*controller->m_StateMachineArray[i], machineInput, output, *controllerMemory.m_StateMachineMemory[i], machineWorkspace);
        // Gathers over all machines, so one flagged state output is enough.
        workspace.m_StateFlag = workspace.m_StateFlag || output.m_Current.m_Flag || output.m_Next.m_Flag;
    }
}
}
