// The Animation component on a small hierarchy (root, "A") driven by explicit global times: fades,
// layers, the play queue, stopping by name, the final sample of a state that ends, clips removed
// from inside an event, and the AnimationManager's lists and fixed steps.

#include <gtest/gtest.h>

#include <climits>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationEventDispatch.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"
#include "Tests/Native/Support/SteppedClock.h"

using Tarnu::Transform;

namespace
{
// Drives one Animation on root whose three clips all move A's x, in ranges that do not overlap:
// walk 0 to 1, run 10 to 11, once 20 to 30. One read of X() therefore tells both which clip wrote
// the pose and at what clip time; 10.5 is run at 0.5 s.
class AnimationPlaybackTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InstallAnimationManagers(); }
    void SetUp() override
    {
        root = NewTransform("root");
        a = NewTransform("A", root);
        animation = static_cast<Animation*>(AddComponentInternal(*root->GetGameObject(), ClassID_Animation, nullptr, nullptr));
        ASSERT_NE(nullptr, animation);
        walk = ClipMovingX("walk", 0.0f, 1.0f, kWrapLoop);
        run = ClipMovingX("run", 10.0f, 11.0f, kWrapLoop);
        once = ClipMovingX("once", 20.0f, 30.0f, kWrapOnce);
        animation->SetClips({ PPtr<AnimationClip>(walk), PPtr<AnimationClip>(run), PPtr<AnimationClip>(once) });
        // The tests in this fixture leave the global clock alone, so whatever starts at the
        // clock's current time starts at t0.
        t0 = GetTimeManager().GetCurTime();
    }
    void TearDown() override
    {
        // The event function is global. Left installed, it could be called in a later test with a
        // pointer to the Animation destroyed here.
        SetAnimationEventFunction(nullptr);
        DestroyHierarchy(root);
        for (AnimationClip* clip : { walk, run, once })
            DestroyObject(clip);
    }
    // A's position x from `from` at 0 to `to` at 1, linearly.
    AnimationClip* ClipMovingX(const char* name, float from, float to, int wrapMode)
    {
        AnimationClip* clip = NewClip(name);
        const AnimationCurve curve = LinearCurveOf({ { 0.0f, from }, { 1.0f, to } });
        clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
        clip->SetWrapMode(wrapMode);
        return clip;
    }
    // Dereferences without a check, so the name must belong to an existing state; GetState returns
    // null for an unknown one.
    AnimationState& State(const char* name) { return *animation->GetState(name); }
    // The argument is an offset from t0, not a step: UpdateAt(0.25) followed by UpdateAt(0.5)
    // moves on by 0.25 s.
    void UpdateAt(double seconds) { animation->UpdateAnimation(t0 + seconds); }
    float X() const { return a->GetLocalPosition().x; }

    Transform* root = nullptr;
    Transform* a = nullptr;
    Animation* animation = nullptr;
    AnimationClip *walk = nullptr, *run = nullptr, *once = nullptr;
    double t0 = 0.0;
};
}

TEST_F(AnimationPlaybackTest, StatesAreBuiltPerLegacyClipAndLookedUpByName)
{
    EXPECT_EQ(3, animation->GetStateCount());
    EXPECT_EQ(walk, State("walk").GetClip());
    EXPECT_EQ(kWrapOnce, State("once").GetWrapMode());
    // The whole name has to match; a prefix finds nothing.
    EXPECT_EQ(nullptr, animation->GetState("wal"));
    EXPECT_EQ(nullptr, animation->GetStateAtIndex(3));
    EXPECT_EQ(nullptr, animation->GetStateAtIndex(-1));

    // The change reaches states that already exist, not just those built later.
    animation->SetWrapMode(kWrapPingPong);
    EXPECT_EQ(kWrapPingPong, State("once").GetWrapMode()) << "the component's wrap mode overrides the clip's";
}

TEST_F(AnimationPlaybackTest, SerializedFieldsRoundTrip)
{
    animation->SetClip(run->GetInstanceID());
    animation->SetWrapMode(kWrapPingPong);
    animation->SetPlayAutomatically(false);
    animation->SetUserAABB(AABB(Vector3f(1.0f, 2.0f, 3.0f), Vector3f(4.0f, 5.0f, 6.0f)));
    animation->SetCullingType(Animation::kBasedOnUserBounds);
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(*animation, bytes, 0);
    // Behaviour 12, default clip 8, three clips 4 + 24, wrap mode 4, two bools aligned 4, culling
    // type 4, box 24.
    EXPECT_EQ(84u, bytes.size());

    // The copy belongs to no game object, so destroying the hierarchy in TearDown does not reach
    // it and the test destroys it itself.
    Animation* copy = static_cast<Animation*>(ProduceObjectOfClass(ClassID_Animation, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*copy, bytes, 0);
    EXPECT_EQ(run, copy->GetClip());
    EXPECT_EQ(3, copy->GetClipCount());
    EXPECT_EQ(kWrapPingPong, copy->GetWrapMode());
    EXPECT_FALSE(copy->GetPlayAutomatically());
    EXPECT_EQ(Animation::kBasedOnUserBounds, copy->GetCullingType());
    EXPECT_EQ(6.0f, copy->GetUserAABB().GetExtent().z);
    DestroyObject(copy);

    // Older data's visibility flag is read as the culling type (true is 1, based on renderers).
    const auto* oldNames = GetAllowedOldFieldNames("Animation", "m_CullingType");
    ASSERT_NE(nullptr, oldNames);
    EXPECT_EQ(1u, oldNames->count("m_AnimateIfVisible"));
    // A name without registered old names gives null rather than an empty set, so callers have to
    // check before using the result.
    EXPECT_EQ(nullptr, GetAllowedOldFieldNames("Animation", "m_AnimateOnlyIfVisible"));
}

TEST_F(AnimationPlaybackTest, CrossFadeOfNoLengthStopsTheLayerAtOnce)
{
    animation->Play("walk", Animation::kStopSameLayer);
    UpdateAt(0.25);
    EXPECT_FLOAT_EQ(0.25f, X());

    // A fade this short counts as none: walk is already off and run already at full weight when
    // the call returns, with no update in between.
    animation->CrossFade("run", 0.001f, Animation::kStopSameLayer);
    EXPECT_FALSE(State("walk").IsEnabled());
    EXPECT_FLOAT_EQ(1.0f, State("run").GetWeight());
    // Only the Animation was updated to 0.25, not the global clock, so run counts from t0 and
    // reaches 10 + 0.5. Counted from the last update it would be at 10.25.
    UpdateAt(0.5);
    EXPECT_FLOAT_EQ(10.5f, X()) << "run started at the clock's time, t0";

    animation->CrossFade("walk", 0.5f, Animation::kStopSameLayer);
    EXPECT_TRUE(State("run").IsEnabled()) << "a real fade keeps the others playing while they fade out";
    // 1.25 lies beyond the end of the 0.5 s fade, which is when the faded state is switched off.
    UpdateAt(1.25);
    EXPECT_FALSE(State("run").IsEnabled());
    EXPECT_TRUE(animation->IsPlayingByName("walk"));
}

TEST_F(AnimationPlaybackTest, ModeFourReachesOtherLayersAndClearsTheQueue)
{
    // Putting run on its own layer lets it survive the Play of walk below, so that both are still
    // playing when kStopAll comes.
    State("run").SetLayer(1);
    animation->Play("run", Animation::kStopSameLayer);
    animation->Play("walk", Animation::kStopSameLayer);
    EXPECT_TRUE(State("run").IsEnabled()) << "another layer is untouched";
    // Each queued entry adds a copied state next to the three built from the clips, so the two
    // calls bring the count from 3 to 5.
    AnimationState* queuedRun = animation->QueueCrossFade("run", 0.0f, 0, 0);
    animation->QueueCrossFade("walk", 0.0f, 0, 0);
    ASSERT_NE(nullptr, queuedRun);
    EXPECT_EQ(2u, animation->GetQueueLength());

    animation->Play("once", Animation::kStopAll);
    EXPECT_FALSE(State("run").IsEnabled());
    EXPECT_FALSE(State("walk").IsEnabled());
    EXPECT_EQ(0u, animation->GetQueueLength());
    // A cleared copy is only marked here, and the pointer still works. The next update takes the
    // state out of the list, so queuedRun must not be used after it.
    EXPECT_TRUE(queuedRun->IsMarkedForRemoval());
    const int withCopies = animation->GetStateCount();
    UpdateAt(0.1);
    EXPECT_EQ(withCopies - 2, animation->GetStateCount()) << "cleared copies go at the next update";
}

TEST_F(AnimationPlaybackTest, BlendTouchesOnlyItsStateAndLeavesTheQueue)
{
    animation->Play("walk", Animation::kStopSameLayer);
    animation->QueueCrossFade("run", 0.0f, 0, 0);
    // The three states share a layer here, yet Blend neither stops walk nor lowers its weight,
    // where Play with kStopSameLayer would stop it.
    animation->Blend("once", 0.5f, 0.0f);
    EXPECT_TRUE(State("walk").IsEnabled());
    EXPECT_FLOAT_EQ(1.0f, State("walk").GetWeight());
    EXPECT_TRUE(State("once").IsEnabled());
    EXPECT_EQ(1u, animation->GetQueueLength());
}

TEST_F(AnimationPlaybackTest, TheQueueStartsCopiesWhenTheirTurnComes)
{
    // Nothing playing: the copy starts at the next update (remaining 0 <= fade 0).
    AnimationState* copy = animation->QueueCrossFade("run", 0.0f, 0, 0);
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(copy->IsEnabled());
    EXPECT_TRUE(animation->IsPlayingByName("run") == false);
    UpdateAt(0.1);
    EXPECT_TRUE(copy->IsEnabled());
    EXPECT_TRUE(animation->IsPlayingByName("run")) << "the copy plays under its source's name";
    // The queue plays the copy and never enables the state it was copied from, so a caller holding
    // the source state sees it stopped.
    EXPECT_FALSE(State("run").IsEnabled());

    // Behind a looping state on its layer a copy waits for as long as that state plays.
    animation->Stop();
    animation->Play("walk", Animation::kStopSameLayer);
    AnimationState* waiting = animation->QueueCrossFade("once", 0.0f, 0, 0);
    // Ten updates, from 0.2 to 4.7, take the 1 s loop past four lap ends. The end of a lap does
    // not count as the end of the state, so the queued copy never gets its turn.
    for (double t = 0.2; t < 5.0; t += 0.5)
        UpdateAt(t);
    EXPECT_FALSE(waiting->IsEnabled());
    EXPECT_EQ(1u, animation->GetQueueLength());

    // StopByName drops the queue entry; the copy stays, stopped.
    const int count = animation->GetStateCount();
    // The copy shares its source's name, so stopping by name reaches the waiting entry as well.
    animation->StopByName("once");
    EXPECT_EQ(0u, animation->GetQueueLength());
    EXPECT_EQ(count, animation->GetStateCount());
    EXPECT_FALSE(waiting->IsEnabled());
}

TEST_F(AnimationPlaybackTest, PlayQueuedModeOneQueuesBehindTheOthers)
{
    animation->Play("once", Animation::kStopSameLayer);
    // The call returns true although walk only joins the queue and is not playing yet.
    EXPECT_TRUE(animation->Play("walk", Animation::kPlayQueued));
    EXPECT_TRUE(animation->Play("missing", Animation::kStopSameLayer)) << "Play reports true also without a state";
    EXPECT_EQ(1u, animation->GetQueueLength());
    // At 0.5 the once clip still has half a second to go, so walk waits. By 1.5 it has passed its
    // end at 1 and the queued copy has started.
    UpdateAt(0.5);
    EXPECT_FALSE(animation->IsPlayingByName("walk"));
    UpdateAt(1.5);
    EXPECT_TRUE(animation->IsPlayingByName("walk"));
}

TEST_F(AnimationPlaybackTest, AStateThatEndsIsSampledOnceMoreAtItsEnd)
{
    animation->Play("once", Animation::kStopSameLayer);
    // The clip rises by 10 in one second, so half way it stands at 20 + 5 = 25.
    UpdateAt(0.5);
    EXPECT_FLOAT_EQ(25.0f, X());
    // The update jumps from 0.5 to 1.5 and never lands on the end at 1. Without the extra sample
    // the state would be switched off with A still at 25.
    UpdateAt(1.5);
    EXPECT_FALSE(State("once").IsEnabled());
    EXPECT_FLOAT_EQ(30.0f, X()) << "the last pose is the end of the clip";
    EXPECT_FLOAT_EQ(0.0f, State("once").GetWeight()) << "the final sample's weight is restored";
}

TEST_F(AnimationPlaybackTest, SampleAndRewindPoseWithoutAdvancing)
{
    animation->Play("walk", Animation::kStopSameLayer);
    State("walk").SetTime(0.75f);
    // Sample writes the pose from the state's present time, so the value set by hand shows up
    // without any update.
    animation->Sample();
    EXPECT_FLOAT_EQ(0.75f, X());
    animation->Rewind();
    // Rewind sets the state's time back; the pose on A comes from the Sample that follows it.
    animation->Sample();
    EXPECT_FLOAT_EQ(0.0f, X());
}

TEST_F(AnimationPlaybackTest, SyncedLayersRunInStep)
{
    State("run").SetLayer(1);
    animation->SyncLayer(0);
    animation->Play("walk", Animation::kStopSameLayer);
    // Blend switches once on beside walk without stopping it, so layer 0 has two running states to
    // line up.
    animation->Blend("once", 1.0f, 0.0f);
    State("walk").SetTime(0.5f);
    animation->SyncLayerTime(0);
    // Both clips last 1 s, so equal phase and equal seconds are the same here. With clips of
    // different lengths this comparison could fail although the states run in step.
    EXPECT_FLOAT_EQ(State("walk").GetTime(), State("once").GetTime());
}

TEST_F(AnimationPlaybackTest, AddAndRemoveClips)
{
    EXPECT_EQ(3, animation->GetStateCount());
    animation->AddClip(walk, "walk", INT_MIN, INT_MAX, false);
    EXPECT_EQ(3, animation->GetClipCount()) << "the whole clip under its own name is the clip itself";
    EXPECT_EQ(walk, State("walk").GetClip());

    // Frame 30 becomes an end time of 0.5 s, which is 60 frames per second.
    animation->AddClip(walk, "half", 0, 30, false);
    ASSERT_NE(nullptr, animation->GetState("half"));
    // The pointer is taken while the state exists. Removing the clip drops the state but not the
    // clip object that AddClip made, so the test keeps the pointer and destroys the clip at the
    // end.
    AnimationClip* half = State("half").GetClip();
    EXPECT_NE(walk, half);
    EXPECT_FLOAT_EQ(0.5f, half->GetTimeRange().second);

    animation->RemoveClipByName("half");
    EXPECT_EQ(nullptr, animation->GetState("half"));
    animation->RemoveClip(run);
    // Three clips plus half, less half and run, leaves two. run itself stays alive until TearDown
    // destroys it.
    EXPECT_EQ(2, animation->GetClipCount());
    EXPECT_EQ(2, animation->GetStateCount());
    DestroyObject(half);
}

TEST_F(AnimationPlaybackTest, ANonLegacyClipGetsNoState)
{
    // Only the clip is changed and the component is not told, yet its next state count already
    // leaves the clip out.
    run->SetAnimationType(2);
    EXPECT_EQ(2, animation->GetStateCount());
    EXPECT_EQ(nullptr, animation->GetState("run"));
    run->SetAnimationType(1);
}

namespace
{
// The event function is a plain function and carries no data of its own, so the tests pass it what
// it needs through these globals. Each test has to set them and zero the counter before installing
// a function.
Animation* gEventTarget = nullptr;
AnimationClip* gClipToRemove = nullptr;
int gEventCalls = 0;

// The state passed in is the one whose clip gets removed, so the function does not touch it after
// the call.
bool RemoveClipFromEvent(AnimationEvent&, AnimationState&, Tarnu::Component*)
{
    ++gEventCalls;
    gEventTarget->RemoveClip(gClipToRemove);
    return true;
}

bool DisableFromEvent(AnimationEvent&, AnimationState&, Tarnu::Component*)
{
    ++gEventCalls;
    gEventTarget->SetEnabled(false);
    return true;
}
}

TEST_F(AnimationPlaybackTest, AnEventMayRemoveTheClipOfTheStateBeingUpdated)
{
    AnimationEvent event;
    // The update goes from 0 to 0.75 and crosses 0.5 once, so one call is expected. The clip would
    // have to play past 1.5 for a second.
    event.time = 0.5f;
    event.functionName = "OnEvt";
    walk->AddEvent(event);
    gEventTarget = animation;
    gClipToRemove = walk;
    gEventCalls = 0;
    SetAnimationEventFunction(RemoveClipFromEvent);

    animation->Play("walk", Animation::kStopSameLayer);
    UpdateAt(0.75);
    EXPECT_EQ(1, gEventCalls);
    // The state is gone once the update has returned, though it was the one being updated when the
    // event came. The clip object lives on and is destroyed in TearDown.
    EXPECT_EQ(nullptr, animation->GetState("walk"));
    EXPECT_EQ(2, animation->GetStateCount());
}

TEST(AnimationManagerTest, ListsFollowTheComponentAndItsPhysicsFlag)
{
    // These tests do not use the fixture, so they install the managers themselves before asking
    // for one.
    InstallAnimationManagers();
    AnimationManager* manager = AnimationManagerInstance();
    ASSERT_NE(nullptr, manager);
    Transform* root = NewTransform("root");
    Transform* a = NewTransform("A", root);
    AnimationClip* clip = NewClip("walk");
    const AnimationCurve curve = LinearCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    // The event gets no function name, and the installed event function is still expected to
    // receive it.
    AnimationEvent event;
    event.time = 0.5f;
    clip->AddEvent(event);

    Animation* animation = static_cast<Animation*>(AddComponentInternal(*root->GetGameObject(), ClassID_Animation, nullptr, nullptr));
    EXPECT_FALSE(animation->GetManagerNode().IsInList()) << "no clips, no updates";
    animation->SetClips({ PPtr<AnimationClip>(clip) });
    animation->Play("walk", Animation::kStopSameLayer);
    EXPECT_TRUE(animation->GetManagerNode().IsInList());
    EXPECT_TRUE(manager->HasFrameUpdates());

    animation->SetAnimatePhysics(true);
    EXPECT_TRUE(manager->HasFixedUpdates());
    animation->SetAnimatePhysics(false);
    // The question is put to the whole manager, so the answer is false only if no other physics
    // Animation is alive at this point.
    EXPECT_FALSE(manager->HasFixedUpdates());

    // A component that disables itself from an event leaves the list during the pass.
    gEventTarget = animation;
    gEventCalls = 0;
    SetAnimationEventFunction(DisableFromEvent);
    // The state last saw the clock 0.2 s ago, so the pass at the current time crosses 0.5.
    AnimationState& state = *animation->GetStates()[0];
    state.SetTime(0.4f);
    // Play has already enabled the state, so it is switched off and on again to give it a clock
    // time 0.2 s back. With its time at 0.4, the first pass takes it to 0.6, across the event at
    // 0.5.
    state.SetEnabled(false, 0.0);
    state.SetEnabled(true, GetTimeManager().GetCurTime() - 0.2);
    manager->Update();
    manager->Update();
    // The second pass must not reach the component any more; the counter would otherwise be free
    // to grow.
    EXPECT_EQ(1, gEventCalls);
    EXPECT_FALSE(animation->GetManagerNode().IsInList());
    // The pass still writes its pose after the event has disabled the component: x follows the
    // clip time, so it is above 0.
    EXPECT_GT(a->GetLocalPosition().x, 0.0f);
    SetAnimationEventFunction(nullptr);

    DestroyHierarchy(root);
    DestroyObject(clip);
}

TEST(AnimationManagerTest, EveryFixedStepUpdatesThePhysicsListOnceAtItsTime)
{
    InstallAnimationManagers();
    AnimationManager* manager = AnimationManagerInstance();
    SteppedClock clock;
    SetRealtimeClock(&clock);
    TimeManager& time = GetTimeManager();
    time.SetFixedDeltaTime(0.02f);
    // Comes after the stepped clock is installed, so that time starts again from that clock and
    // the frame times below can be worked out exactly.
    time.ResetClocks();

    Transform* root = NewTransform("root");
    Transform* a = NewTransform("A", root);
    AnimationClip* clip = NewClip("walk");
    const AnimationCurve curve = LinearCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
    clip->SetCurve("A", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    Animation* animation = static_cast<Animation*>(AddComponentInternal(*root->GetGameObject(), ClassID_Animation, nullptr, nullptr));
    animation->SetClips({ PPtr<AnimationClip>(clip) });
    animation->SetAnimatePhysics(true);
    animation->Play("walk", Animation::kStopSameLayer);

    // After the reset the frame clock stands at 0, 0.02 (one nominal step), 0.07, 0.083 and 0.183:
    // fixed steps at 0, 0.02, 0.04 and 0.06, 0.08, then 0.10 to 0.18.
    int steps = 0;
    // The five frames yield 1, 1, 2, 1 and 5 fixed steps, 10 together.
    for (double seconds : { 0.0, 0.0, 0.05, 0.013, 0.1 })
    {
        clock.Advance(seconds);
        time.Update();
        while (time.NextFixedStep())
        {
            // Moving A away before each step means a value left over from the previous one cannot
            // pass. The curve's value equals its time and walk starts at 0, so a step that did
            // update puts the current time into x.
            a->SetLocalPosition(Vector3f(-1.0f, 0.0f, 0.0f));
            manager->Update();
            ++steps;
            EXPECT_NEAR(time.GetCurTime(), a->GetLocalPosition().x, 1e-4) << "step " << steps;
        }
        const float afterSteps = a->GetLocalPosition().x;
        // The same Update call serves the physics list inside the fixed step loop and the frame
        // list once the loop has ended.
        manager->Update();
        EXPECT_EQ(afterSteps, a->GetLocalPosition().x) << "the frame pass leaves a physics component alone";
    }
    EXPECT_EQ(10, steps);

    DestroyHierarchy(root);
    DestroyObject(clip);
    // The clock is a local variable, so it has to be uninstalled before the function returns and
    // the global pointer would dangle.
    SetRealtimeClock(nullptr);
    time.ResetClocks();
}
