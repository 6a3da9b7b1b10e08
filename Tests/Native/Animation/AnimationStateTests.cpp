// Animation states: wrap modes, event firing in every direction, fades, and enabling after a pause.
// Events go to a recording handler in place of the script dispatch.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "Runtime/Animation/AnimationEventDispatch.h"
#include "Runtime/Animation/AnimationState.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
std::vector<std::string> gFired;
// When set, this runs inside the event call, so a test can change the state while UpdateTime is
// still firing events. SetUp clears it, because a reaction left over from one test would act in
// the next.
std::function<void(AnimationEvent&, AnimationState&)> gReaction;

bool RecordEvent(AnimationEvent& event, AnimationState& state, Tarnu::Component*)
{
    gFired.push_back(event.functionName);
    EXPECT_EQ(&state, event.sender) << "the sender is set during the call";
    if (gReaction)
        gReaction(event, state);
    return true;
}

class AnimationStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetAnimationEventFunction(RecordEvent);
        gFired.clear();
        gReaction = nullptr;
        clip = NewClip("run");
        // The keys span 0 to 1, which gives the clip a range of one second. The times and wrapped
        // values in the tests below count on that length.
        const AnimationCurve curve = FloatCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
        clip->SetCurve("", ClassID_Transform, nullptr, "m_LocalPosition.x", &curve);
    }
    void TearDown() override
    {
        // The state goes before the clip it plays, so an ordinary teardown does not pass through
        // the destroyed-clip handling that the last test covers.
        state.reset();
        DestroyObject(clip);
        SetAnimationEventFunction(nullptr);
    }
    void AddEvents(std::initializer_list<std::pair<float, const char*>> events)
    {
        for (const auto& e : events)
        {
            AnimationEvent event;
            event.time = e.first;
            event.functionName = e.second;
            clip->AddEvent(event);
        }
    }
    // Each call replaces the state held by the fixture, so a reference from an earlier call
    // dangles afterwards. The state is enabled at time 0 with full weight, so at speed 1 the times
    // given to Advance match unwrapped clip times.
    AnimationState& Play(int wrapMode)
    {
        state.reset(new AnimationState());
        state->Init("run", clip, 0.0, wrapMode, false);
        state->SetEnabled(true, 0.0);
        state->SetWeightImmediate(1.0f, false);
        return *state;
    }
    // The argument is an absolute time, not a step: Advance(0.25) followed by Advance(0.5) moves a
    // quarter second twice. The result is true when the state stopped itself during the update.
    bool Advance(double to) { return state->UpdateTime(to, nullptr); }

    AnimationClip* clip = nullptr;
    std::unique_ptr<AnimationState> state;
};
}

TEST(WrapTime, ModesTable)
{
    const std::pair<float, float> range(1.0f, 3.0f);
    struct Case { float time; int mode; float expected; };
    // The range starts at 1, so wrapping has to work relative to the start. Mode 2 at 4.5 is 3.5
    // past the start, 1.5 after removing one length of 2, hence 2.5. Mode 4 at 3.5 is 0.5 past the
    // end and mirrors back to 2.5. At exactly 3, mode 1 stays at the end while mode 2 is already
    // back at 1.
    const Case cases[] = {
        { 2.0f, 1, 2.0f }, { 3.0f, 1, 3.0f }, { 0.0f, 1, 1.0f }, { 5.0f, 8, 3.0f }, { -4.0f, 8, 1.0f },
        { 3.0f, 2, 1.0f }, { 4.5f, 2, 2.5f }, { 0.5f, 2, 2.5f },
        { 3.5f, 4, 2.5f }, { 5.5f, 4, 1.5f }, { 0.5f, 4, 1.5f },
        { 7.0f, 0, 7.0f }, { -2.0f, 0, -2.0f },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, WrapTime(c.time, range, c.mode)) << c.time << " mode " << c.mode;
    EXPECT_EQ(2.0f, WrapTime(5.0f, { 2.0f, 2.0f }, 2)) << "a range of length 0 gives its start";
    EXPECT_EQ(2.0f, WrapTime(5.0f, { 2.0f, 2.0f }, 4));
}

TEST_F(AnimationStateTest, UnknownWrapModesLogAndAdvanceWithoutEvents)
{
    AddEvents({ { 0.5f, "Mid" } });
    AnimationState& s = Play(3);
    LogCapture log;
    Advance(0.75);
    EXPECT_EQ(1, log.Count("Unknown wrapMode"));
    EXPECT_FLOAT_EQ(0.75f, s.GetWrappedTime());
    EXPECT_TRUE(gFired.empty());
    Advance(5.0);
    EXPECT_TRUE(s.IsEnabled()) << "an unknown mode never stops by itself";
}

TEST_F(AnimationStateTest, AnEventAtTheStartFiresOnceGoingForward)
{
    AddEvents({ { 0.0f, "Start" }, { 0.5f, "Mid" } });
    Play(kWrapClampForever);
    // The first step must include its own start, or the event at 0 is lost. The next step ends
    // exactly on 0.5 and the one after begins there, so "Mid" would fire twice if both ends
    // counted.
    Advance(0.25);
    Advance(0.5);
    Advance(0.75);
    EXPECT_EQ((std::vector<std::string>{ "Start", "Mid" }), gFired);
}

TEST_F(AnimationStateTest, AHandlerSettingSpeedZeroSuspendsEvents)
{
    AddEvents({ { 0.25f, "Stop" }, { 0.5f, "Later" } });
    AnimationState& s = Play(kWrapClampForever);
    gReaction = [](AnimationEvent&, AnimationState& st) { st.SetSpeed(0.0f); };
    Advance(0.75);
    EXPECT_EQ((std::vector<std::string>{ "Stop" }), gFired);
    EXPECT_EQ(uint32_t(AnimationState::kEventsSuspended), s.GetEventSeek());
    EXPECT_FLOAT_EQ(0.25f, s.GetWrappedTime()) << "held at the event";
    Advance(1.0);
    EXPECT_EQ(1u, gFired.size());
    gReaction = nullptr;
    s.SetSpeed(1.0f);
    // Time stood still at 0.25 while the speed was 0, so half a second at speed 1 crosses 0.5 and
    // reaches "Later".
    Advance(1.5);
    EXPECT_EQ((std::vector<std::string>{ "Stop", "Later" }), gFired) << "resumes after the event, not firing it again";
}

TEST_F(AnimationStateTest, RepeatFiresTheTailThenTheHead)
{
    AddEvents({ { 0.1f, "Head" }, { 0.9f, "Tail" } });
    AnimationState& s = Play(kWrapLoop);
    Advance(0.5);
    gFired.clear();
    // Going from 0.5 to 1.2 covers 0.5 to 1 and then 0 to 0.2, so the later event comes first.
    // "Head" already fired on the way to 0.5, which is why the list was cleared.
    Advance(1.2);
    EXPECT_EQ((std::vector<std::string>{ "Tail", "Head" }), gFired);
    EXPECT_NEAR(0.2f, s.GetWrappedTime(), 1e-5f);
}

TEST_F(AnimationStateTest, PingPongFiresItsTurningEventOnce)
{
    AddEvents({ { 0.5f, "Mid" }, { 1.0f, "Turn" } });
    AnimationState& s = Play(kWrapPingPong);
    Advance(0.75);
    gFired.clear();
    // Time 1.6 mirrors to 2 - 1.6 = 0.4. The turn at 1.0 belongs to both the forward and the
    // backward leg, yet it may fire only once.
    Advance(1.6);
    EXPECT_EQ((std::vector<std::string>{ "Turn", "Mid" }), gFired);
    EXPECT_NEAR(0.4f, s.GetWrappedTime(), 1e-5f);
}

TEST_F(AnimationStateTest, FadeWeightToKeepsTheFasterFade)
{
    AnimationState& s = Play(kWrapLoop);
    s.SetWeightImmediate(0.0f, false);
    s.FadeWeightTo(1.0f, 0.5f, false);
    // The first fade gains 2 per second, this one only 0.5. After 0.25 s the weight is 0.5 if the
    // faster is kept and would be 0.125 if this one replaced it.
    s.FadeWeightTo(1.0f, 2.0f, false);
    Advance(0.25);
    EXPECT_NEAR(0.5f, s.GetWeight(), 1e-5f);
    s.FadeWeightTo(s.GetWeight(), 1.0f, false);
    // Only 0.01 s passes although the fade was given a whole second, so it ends for lack of
    // distance and not because its time ran out.
    Advance(0.26);
    EXPECT_FALSE(s.IsFading()) << "a fade to the current weight ends on the next step";
}

TEST_F(AnimationStateTest, AFadeOutStartsItsLengthBeforeTheEnd)
{
    AnimationState& s = Play(kWrapOnce);
    s.SetFadeOutLength(0.4f);
    Advance(0.5);
    EXPECT_FALSE(s.IsFading());
    EXPECT_EQ(1.0f, s.GetWeight());
    // A 0.4 s fade before the end at 1.0 begins at 0.6. At 0.7 a quarter of it is done, leaving
    // 0.75.
    Advance(0.7);
    EXPECT_TRUE(s.IsFading());
    EXPECT_NEAR(0.75f, s.GetWeight(), 1e-4f) << "0.1 s into a 0.4 s fade";
    EXPECT_FALSE(Advance(0.9));
    EXPECT_TRUE(Advance(1.05)) << "stopped when the fade ends";
    EXPECT_FALSE(s.IsEnabled());

    AnimationState& once = Play(kWrapOnce);
    EXPECT_FALSE(Advance(0.9));
    EXPECT_TRUE(Advance(1.1)) << "without a fade-out length it stops when passing the end";
    EXPECT_FALSE(once.IsEnabled());
    for (int mode : { kWrapLoop, kWrapPingPong, kWrapClampForever })
    {
        AnimationState& looping = Play(mode);
        EXPECT_FALSE(Advance(10.0));
        EXPECT_TRUE(looping.IsEnabled()) << mode;
    }
}

TEST_F(AnimationStateTest, EnablingAfterAPauseDoesNotJump)
{
    AnimationState& s = Play(kWrapLoop);
    Advance(0.25);
    s.SetEnabled(false, 0.25);
    // The pause must not count as playing time. Resuming from 0.25 and adding 0.25 gives 0.5,
    // whereas counting from time 0 would give 5.25, which wraps to 0.25.
    s.SetEnabled(true, 5.0);
    Advance(5.25);
    EXPECT_NEAR(0.5f, s.GetWrappedTime(), 1e-5f);
}

TEST_F(AnimationStateTest, AModifiedClipUpdatesItsStatesAndADestroyedOneLeavesThem)
{
    AnimationState& s = Play(kWrapLoop);
    // Takes the flags left by Play first, so that the rebind flag checked below can be put down to
    // the new curve.
    s.TakeChangeFlags();
    const AnimationCurve longer = FloatCurveOf({ { 0.0f, 0.0f }, { 4.0f, 1.0f } });
    clip->SetCurve("", 23, nullptr, "m_Enabled", &longer);
    EXPECT_EQ(4.0f, s.GetRange().second);
    EXPECT_EQ(uint32_t(AnimationState::kRebind), s.TakeChangeFlags() & AnimationState::kRebind);
    DestroyObject(clip);
    // TearDown passes this pointer to DestroyObject, so it must not keep pointing at the deleted
    // clip.
    clip = nullptr;
    EXPECT_EQ(nullptr, s.GetClip());
}
