// Lathrik memories and state machines: creation balanced to the byte, transitions by exit time
// and conditions, interruption rules, transition blending.
#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
std::vector<NodeDesc> OneNode() { return {{-1, "root", Xform({0, 0, 0, 0})}}; }

// A state with one motion, a tree holding a single clip. The duration given here is what turns
// seconds into normalized state time.
StateDesc ClipState(int32_t clip, float duration, std::vector<TransitionDesc> transitions = {})
{
    StateDesc state;
    state.trees = {SingleClipTree(clip, duration)};
    state.transitions = std::move(transitions);
    return state;
}

// Owns everything a rig refers to. Members are destroyed in reverse order, so rig, declared last,
// goes first, while the controller it walks and the allocator it frees through still exist.
// controllerBlob must also stay above controller, whose initializer builds into it.
struct Rigged
{
    explicit Rigged(const ControllerDesc& desc) : controller(BuildController(controllerBlob, desc))
    {
        avatar = BuildGenericAvatar(avatarBlob, OneNode());
        // No clips are supplied, so each leaf resolves to a null clip; these tests look at times,
        // weights and indices and never at poses.
        rig.reset(new LathrikRig(*avatar, *controller, {}, allocator));
    }
    LathrikBlob avatarBlob;
    LathrikBlob controllerBlob;
    AvatarConstant* avatar;
    ControllerConstant* controller;
    CountingAllocator allocator;
    std::unique_ptr<LathrikRig> rig;
};

// The lists are taken by value and moved from, so a caller's own vectors stay intact and can be
// changed and passed again.
ControllerDesc OneMachine(std::vector<StateDesc> states, std::vector<ParameterDesc> parameters = {}, std::vector<TransitionDesc> any = {})
{
    ControllerDesc desc;
    desc.parameters = std::move(parameters);
    StateMachineDesc machine;
    machine.states = std::move(states);
    machine.anyState = std::move(any);
    desc.machines = {machine};
    desc.layers = {LayerDesc()};
    return desc;
}

class LathrikStateMachine : public ::testing::Test
{
protected:
    // The rig's constructor builds this table as well, but the tests build their controllers
    // before a rig exists.
    static void SetUpTestSuite() { BuildCrc32Table(); }
};
}

TEST_F(LathrikStateMachine, CreationAndDestructionBalanceToTheByte)
{
    LathrikBlob avatarBlob;
    LathrikBlob controllerBlob;
    AvatarConstant* avatar = BuildGenericAvatar(avatarBlob, OneNode());
    ControllerConstant* controller = BuildController(controllerBlob, SampleController());
    CountingAllocator allocator;
    ControllerMemory* memory = CreateControllerMemory(*controller, *avatar, allocator);
    ControllerWorkspace* workspace = CreateControllerWorkspace(*controller, *avatar, allocator);
    EXPECT_EQ(6u, workspace->m_MotionBlendWorkspace->slotCount) << "twice the three clips of the 2D tree";
    EXPECT_EQ(2u, memory->m_HumanLayerCount);
    EXPECT_EQ(0.5f, memory->m_Values->m_FloatValues[0]) << "parameters start at their defaults";
    EXPECT_EQ(6u, LayerClipCount(*controller, 0)) << "1 + 2 + 3 leaf clips";
    EXPECT_GT(allocator.LiveBytes(), 0u);
    // Both structures are released through the allocator that made them, and live bytes and blocks
    // must return to zero, so a leftover allocation of any size shows up.
    DestroyControllerWorkspace(workspace, allocator);
    DestroyControllerMemory(memory, allocator);
    EXPECT_EQ(0u, allocator.LiveBytes());
    EXPECT_EQ(0u, allocator.LiveBlocks());

    Rigged single(OneMachine({ClipState(1, 1.0f), ClipState(2, 1.0f)}));
    EXPECT_EQ(2u, single.rig->controllerWorkspace->m_MotionBlendWorkspace->slotCount) << "single-clip trees still get 2";
    // Destroys only the rig; the allocator lives on in the holder, so its counters can still be
    // read.
    single.rig.reset();
    EXPECT_EQ(0u, single.allocator.LiveBytes());

    // A controller without layers must also be created and destroyed evenly, here with a null
    // state machine array. The allocator is the one already back at zero, so the final count
    // covers this pair alone.
    ControllerDesc none;
    none.layers = {};
    LathrikBlob emptyBlob;
    ControllerConstant* empty = BuildController(emptyBlob, none);
    ControllerMemory* emptyMemory = CreateControllerMemory(*empty, *avatar, allocator);
    EXPECT_TRUE(emptyMemory->m_StateMachineMemory.IsNull());
    DestroyControllerMemory(emptyMemory, allocator);
    EXPECT_EQ(0u, allocator.LiveBytes());
}

TEST_F(LathrikStateMachine, ExitTimeFiresAcrossTheLoopWithTheTimePastIt)
{
    // The transition leads to state 1 with duration 0.5, offset 0.1 and exit time 0.9. Both states
    // last 1 s, so seconds and normalized time are the same number.
    Rigged s(OneMachine({ClipState(1, 1.0f, {{1, 0.5f, 0.1f, false, {{kConditionExitTime, "", 0, 0.9f}}}}), ClipState(2, 1.0f)}));
    s.rig->Evaluate(0.0f);
    // The first evaluation, with no time passing, sets the machine up; the state is then placed
    // just before its exit. The next 0.2 s takes it from 0.85 to 1.05, over the loop end and 0.15
    // past the exit at 0.9.
    s.rig->Machine().m_StateMemoryArray[0]->m_PreviousTime = 0.85f;
    s.rig->Evaluate(0.2f);
    StateMachineMemory& machine = s.rig->Machine();
    ASSERT_TRUE(machine.m_InTransition);
    EXPECT_EQ(1u, machine.m_NextStateIndex);
    EXPECT_NEAR(0.15f / 0.5f, machine.m_TransitionTime, 1e-5f) << "the frame started from idle keeps the time past the exit";
    EXPECT_NEAR(0.3f, s.rig->MachineOutput().m_BlendFactor, 1e-5f);
    // 0.15 past the exit, 0.1 offset and the frame's own 0.2 add up to 0.45.
    EXPECT_NEAR(0.15f + 0.1f + 0.2f, machine.m_StateMemoryArray[1]->m_PreviousTime, 1e-5f) << "started at 0.15 + offset, then advanced";
    EXPECT_EQ(1.0f, machine.m_MotionSetAutoWeightArray[0]);
}

TEST_F(LathrikStateMachine, ConditionsByMode)
{
    // The third field is the default value, so no setter is needed: Flag is true, Count is 3 and
    // Speed is 0.5.
    const std::vector<ParameterDesc> parameters = {{"Flag", kBoolType, 1}, {"Count", kIntType, 3}, {"Speed", kFloatType, 0.5f}};
    const struct
    {
        // The comparisons are strict: Count at 3 is not greater than 3 but is less than 3.5.
        // Greater on a bool does not fire even though 1 exceeds -1, and neither a missing
        // parameter nor the unknown mode 99 fires.
        ConditionDesc condition;
        bool fires;
    } cases[] = {
        {{kConditionIf, "Flag"}, true},          {{kConditionIfNot, "Flag"}, false},     {{kConditionGreater, "Speed", 0.25f}, true},
        {{kConditionGreater, "Count", 3.0f}, false}, {{kConditionLess, "Count", 3.5f}, true}, {{kConditionEquals, "Count", 3.0f}, true},
        {{kConditionNotEqual, "Count", 3.0f}, false}, {{kConditionGreater, "Flag", -1.0f}, false}, {{kConditionIf, "Missing"}, false},
        {{99, "Flag"}, false},
    };
    for (const auto& c : cases)
    {
        // A fresh rig for each case keeps a transition started by one condition from affecting the
        // next.
        Rigged s(OneMachine({ClipState(1, 1.0f, {{1, 0.5f, 0.0f, false, {c.condition}}}), ClipState(2, 1.0f)}, parameters));
        s.rig->Evaluate(0.1f);
        EXPECT_EQ(c.fires, s.rig->Machine().m_InTransition) << "mode " << c.condition.mode << " on " << c.condition.parameter;
    }
    // Thirty frames of 0.1 s run the 1 s state through about three loops, so passing its end does
    // not start the transition either.
    Rigged never(OneMachine({ClipState(1, 1.0f, {{1, 0.5f, 0.0f, false, {}}}), ClipState(2, 1.0f)}));
    for (int frame = 0; frame < 30; ++frame)
        never.rig->Evaluate(0.1f);
    EXPECT_FALSE(never.rig->Machine().m_InTransition) << "a transition without conditions never fires";
}

TEST_F(LathrikStateMachine, AnyStateInterruptionRules)
{
    std::vector<ParameterDesc> parameters;
    std::vector<TransitionDesc> any;
    for (int k = 0; k < 4; ++k)
    {
        // Bool Ak drives any-state transition k. The targets alternate between states 1 and 2, so
        // A1 and A3 both lead to state 2 and are told apart only by their transition id.
        parameters.push_back({"A" + std::to_string(k), kBoolType});
        any.push_back({static_cast<uint32_t>(1 + k % 2), 0.5f, 0.0f, false, {{kConditionIf, "A" + std::to_string(k)}}});
    }
    parameters.push_back({"Own", kBoolType});
    Rigged s(OneMachine({ClipState(1, 1.0f, {{2, 0.5f, 0.0f, false, {{kConditionIf, "Own"}}}}), ClipState(2, 1.0f), ClipState(3, 1.0f)}, parameters, any));
    s.rig->SetBool("A3", true);
    s.rig->Evaluate(0.1f);
    // This reference stays valid over the evaluations below, because the rig is not relocated.
    StateMachineMemory& machine = s.rig->Machine();
    EXPECT_EQ(kAnyStateTransitionId + 3, machine.m_TransitionId);
    EXPECT_FALSE(machine.m_InInterruptedTransition);
    // A3 stays set, so its transition is still running when the condition of state 0's own
    // transition becomes true as well.
    s.rig->SetBool("Own", true);
    s.rig->Evaluate(0.1f);
    EXPECT_EQ(kAnyStateTransitionId + 3, machine.m_TransitionId) << "the current state's transitions may not interrupt";
    // Index 1 comes before the running index 3 in the any-state list. The frames are 0.1 s against
    // a transition of 0.5 s, so it is still in progress and can be interrupted.
    s.rig->SetBool("A1", true);
    s.rig->Evaluate(0.1f);
    EXPECT_EQ(kAnyStateTransitionId + 1, machine.m_TransitionId) << "an earlier any-state transition may";
    EXPECT_TRUE(machine.m_InInterruptedTransition);

    any[3].atomic = true;
    Rigged atomic(OneMachine({ClipState(1, 1.0f), ClipState(2, 1.0f), ClipState(3, 1.0f)}, parameters, any));
    atomic.rig->SetBool("A3", true);
    atomic.rig->Evaluate(0.1f);
    // A0 comes first in the list and would be entitled to interrupt by order, so only the atomic
    // flag holds it back.
    atomic.rig->SetBool("A0", true);
    atomic.rig->Evaluate(0.1f);
    EXPECT_EQ(kAnyStateTransitionId + 3, atomic.rig->Machine().m_TransitionId) << "an atomic transition is not interrupted";
}

TEST_F(LathrikStateMachine, TransitionBlendsOverItsDurationTimesTheStateDuration)
{
    const std::vector<ParameterDesc> parameters = {{"Go", kBoolType}};
    // The transition duration is a fraction of the source state's length: 0.25 of 2 s is 0.5 s.
    // Each frame of 0.125 s therefore adds 0.25 to the blend, and these binary fractions add up
    // without rounding.
    Rigged s(OneMachine({ClipState(1, 2.0f, {{1, 0.25f, 0.0f, false, {{kConditionIf, "Go"}}}}), ClipState(2, 1.0f)}, parameters));
    s.rig->Evaluate(0.125f);
    s.rig->SetBool("Go", true);
    s.rig->Evaluate(0.125f);
    // The condition is withdrawn at once, so the frames below also show that a started transition
    // runs on without it.
    s.rig->SetBool("Go", false);
    EXPECT_EQ(0.0f, s.rig->MachineOutput().m_BlendFactor) << "the frame it fires";
    const float expected[] = {0.25f, 0.5f, 0.75f};
    for (float b : expected)
    {
        s.rig->Evaluate(0.125f);
        EXPECT_FLOAT_EQ(b, s.rig->MachineOutput().m_BlendFactor);
        EXPECT_EQ(0u, s.rig->Machine().m_CurrentStateIndex);
    }
    // The fourth step reaches 0.5 s. The blend factor does not stay at 1: the target becomes the
    // current state and the factor returns to 0.
    s.rig->Evaluate(0.125f);
    EXPECT_FALSE(s.rig->Machine().m_InTransition) << "0.25 x 2 s of delta time after the frame it fired";
    EXPECT_EQ(1u, s.rig->Machine().m_CurrentStateIndex);
    EXPECT_EQ(0.0f, s.rig->MachineOutput().m_BlendFactor);
    EXPECT_EQ(1u, s.rig->MachineOutput().m_Current.m_Motions[0].m_Count);

    // With no duration to cover, the machine is already in the target state at the end of the
    // frame in which the condition holds.
    Rigged instant(OneMachine({ClipState(1, 1.0f, {{1, 0.0f, 0.0f, false, {{kConditionIf, "Go"}}}}), ClipState(2, 1.0f)}, parameters));
    instant.rig->SetBool("Go", true);
    instant.rig->Evaluate(0.1f);
    EXPECT_FALSE(instant.rig->Machine().m_InTransition) << "duration 0 is an instant transition";
    EXPECT_EQ(1u, instant.rig->Machine().m_CurrentStateIndex);
}

TEST_F(LathrikStateMachine, StateTimeAdvancesByTheTreeDurationAndASetTime)
{
    // A motion index of -1 gives the state no tree, so there is no duration to divide by; the
    // negative speed shows whether its sign matters.
    StateDesc noMotion;
    noMotion.motions = {-1};
    noMotion.speed = -2.0f;
    Rigged s(OneMachine({ClipState(1, 4.0f), noMotion}));
    // 1 s in a 4 s tree is 0.25 of normalized time.
    s.rig->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(0.25f, s.rig->MachineOutput().m_Current.m_Time);
    // A set time replaces the state's time instead of adding to it. The previous time is placed
    // one step behind the target, 0.6 - 0.25 = 0.35, and not at the 0.25 reached before.
    s.rig->input->m_SetTime = true;
    s.rig->input->m_TargetTime = 0.6f;
    s.rig->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(0.6f, s.rig->MachineOutput().m_Current.m_Time);
    EXPECT_FLOAT_EQ(0.35f, s.rig->MachineOutput().m_Current.m_PreviousTime);

    // Here the state without a tree is the only one, so it is current: 0.5 s times 2 gives 1.0.
    Rigged none(OneMachine({noMotion}));
    none.rig->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(1.0f, none.rig->MachineOutput().m_Current.m_Time) << "no tree: raw delta time x |speed|";
    EXPECT_EQ(0u, none.rig->MachineOutput().m_Current.m_Motions[0].m_Count);
    EXPECT_EQ(0.0f, none.rig->Machine().m_MotionSetAutoWeightArray[0]);
}

TEST_F(LathrikStateMachine, AClipMissingFromTheLeafInfoDropsOnlyItself)
{
    ControllerDesc desc = SampleController();
    // Starts the machine in the directional state, so its tree is evaluated from the first frame
    // without a transition.
    desc.machines[0].defaultState = 2;
    Rigged s(desc);
    // The directional state lists clips 10, 11, 12; take 10 out of its leaf info.
    s.controller->m_StateMachineArray[0]->m_StateConstantArray[2]->m_LeafInfoArray[0].m_IDArray[0] = 99;
    s.rig->SetFloat("X", 0.25f);
    s.rig->SetFloat("Y", 0.25f);
    s.rig->Evaluate(0.1f);
    const MotionOutput& motion = s.rig->MachineOutput().m_Current.m_Motions[0];
    ASSERT_EQ(2u, motion.m_Count) << "the centre clip is dropped, the two after it are kept";
    // The state's clips begin at position 3, after 1 + 2 earlier leaf clips. Clips 11 and 12 keep
    // positions 4 and 5, because the entry taken out still occupies 3.
    EXPECT_EQ(3 + 1, motion.m_ClipIndex[0]) << "after the idle clip and the 1D tree's two";
    EXPECT_EQ(3 + 2, motion.m_ClipIndex[1]);
    EXPECT_FLOAT_EQ(0.25f, motion.m_Weight[0]);
}
