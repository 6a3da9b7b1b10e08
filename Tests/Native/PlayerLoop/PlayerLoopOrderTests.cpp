// The order of the frame loop's steps: one trace that the subsystem hooks, the physics manager,
// a behaviour and self-rescheduling delayed calls of every mode append to.

#include <algorithm>
#include <cstdint>

#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"

namespace
{
// A step list is compared with the whole trace by equality, so an extra, missing or swapped step
// fails a test.
typedef std::vector<std::string> Steps;

// Its mode travels in the user data as an integer, and the entry ends in that number, so
// "delayed4" comes from the start-of-frame pass. The call schedules itself again with zero delay
// and the same mode, which keeps one call waiting for each later pass. The expected lists hold one
// entry per pass, so a call rescheduled during a pass must wait for the next one.
void TraceDelayedCall(Object* object, void* userData)
{
    int mode = static_cast<int>(reinterpret_cast<intptr_t>(userData));
    Trace().push_back("delayed" + std::to_string(mode));
    GetDelayedCallManager().Schedule(TraceDelayedCall, object, 0.0f, userData, 0.0f, nullptr, mode);
}

Steps Concat(std::initializer_list<Steps> parts)
{
    Steps all;
    for (const Steps& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Two tests rely on positions here: the batch mode test erases index 1, "pointerInside", and the
// test of late presenting splices its own steps in before index 2. Moving either entry means
// changing those tests too.
const Steps kFrameStart = { "procedural", "pointerInside", "streams", "ageVisibility", "tempRenderTextures", "textLayoutCache", "delayed4" };
const Steps kFixedStep = { "audioFixed", "fixedUpdate", "animatorFixed1", "animation", "physicsStep", "animatorFixed2", "delayed1" };

// "physicsBefore" comes once, ahead of the first step, and not at all when no step is due.
// FixedSteps(0) is empty, and FixedSteps(2) has 1 + 2 * 7 = 15 entries.
Steps FixedSteps(int count)
{
    Steps steps;
    for (int i = 0; i < count; ++i)
    {
        if (i == 0)
            steps.push_back("physicsBefore");
        steps.insert(steps.end(), kFixedStep.begin(), kFixedStep.end());
    }
    return steps;
}

// "physicsAfter" is expected even in a frame without a fixed step, so it belongs here and not in
// FixedSteps. "delayed2" appears twice because that mode runs after the update pass and again
// after the late update. A usable device gives 17 entries, an unusable one 15, without
// "physicsPreRender" and "skin".
Steps BehaviourPasses(bool deviceUsable)
{
    Steps steps = { "physicsAfter", "guiEvents", "update", "delayed2", "animator1", "animation", "animator2", "particleStart",
                    "lateUpdate", "delayed2", "audio", "emitters" };
    if (deviceUsable)
        steps.push_back("physicsPreRender");
    steps.insert(steps.end(), { "particleFinish", "cullingPrepare" });
    if (deviceUsable)
        steps.push_back("skin");
    steps.push_back("scriptMessages");
    return steps;
}

// The closing "resetStatistics" holds for a device that presents at the frame's end; otherwise
// that step moves to the start of the next frame.
const Steps kFrameEnd = { "clearFrameTemporaries", "screenRequests", "fontFrame", "gameCenter", "resetStatistics" };

class PlayerLoopOrderTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        m_Probe = NewProbeObject("Probe");
        // The base SetUp has just installed a new delayed call manager, so the calls must be
        // scheduled after it to land in the one the frames use.
        for (int mode : { kRunStartOfFrame, kRunAfterFixedStep, kRunDynamicFrameRate, kEndOfFrame })
            GetDelayedCallManager().Schedule(TraceDelayedCall, m_Probe, 0.0f, reinterpret_cast<void*>(static_cast<intptr_t>(mode)), 0.0f,
                                             nullptr, mode);
        // The first two frames after a clock reset: one fixed step each (the first step, then the
        // nominal 0.02 s); the frame clock stands at 0.02.
        PlayerLoop(false, true);
        PlayerLoop(false, true);
        Trace().clear();
    }

    // Real time moves by the seconds, then one frame runs.
    Steps Frame(double seconds, bool batchMode = false)
    {
        // The clock is shared and keeps its value, so successive calls in one test add up.
        TestClock().now += seconds;
        Trace().clear();
        PlayerLoop(batchMode, true);
        return Trace();
    }

    Tarnu::GameObject* m_Probe = nullptr;
};
}

// The cases share one clock and depend on their order. From 0.02 the frame clock goes to 0.03 (no
// step), to 0.045 (the step at 0.04), then to 0.11 (the steps at 0.06, 0.08 and 0.10).
TEST_F(PlayerLoopOrderTest, FramesWithNoneOneAndSeveralFixedSteps)
{
    const Steps render = { "frameBegun", "renderTextureCameras", "renderCameras", "guiRepaint", "delayed32", "frameEnded", "present",
                           "resetStatistics" };
    struct Case
    {
        double seconds;
        int fixedSteps;
    };
    // Fixed steps fall due at 0.04, 0.06, ...: 0.01 s reaches none, 0.015 one, 0.065 three.
    for (const Case& c : { Case{ 0.01, 0 }, Case{ 0.015, 1 }, Case{ 0.065, 3 } })
    {
        Steps expected = Concat({ kFrameStart, FixedSteps(c.fixedSteps), BehaviourPasses(true), render, kFrameEnd });
        EXPECT_EQ(expected, Frame(c.seconds)) << c.fixedSteps << " fixed steps";
    }
}

TEST_F(PlayerLoopOrderTest, UnusableDeviceSkipsDrawingPreRenderPhysicsAndSkinning)
{
    // The change needs no undoing: the fixture's SetUp assigns fresh hooks before the next test.
    LoopHooks().deviceUsable = false;
    LogCapture log;
    // Only the camera and GUI steps give way to "unusableDevice"; the end-of-frame calls and the
    // present still run. At 0.03 no fixed step is due, so the expected list has none.
    Steps render = { "frameBegun", "unusableDevice", "delayed32", "frameEnded", "present", "resetStatistics" };
    EXPECT_EQ(Concat({ kFrameStart, BehaviourPasses(false), render, kFrameEnd }), Frame(0.01));
    EXPECT_EQ(1u, log.CountContaining("Skipped rendering frame because GfxDevice is in invalid state (device lost)"));
}

TEST_F(PlayerLoopOrderTest, BatchModeSkipsThePointerTestAndDrawingButRunsEndOfFrameCalls)
{
    Steps start(kFrameStart);
    start.erase(start.begin() + 1);
    // The frame clock reaches 0.065, past the steps at 0.04 and 0.06, hence two.
    EXPECT_EQ(Concat({ start, FixedSteps(2), BehaviourPasses(true), { "delayed32" }, kFrameEnd }), Frame(0.045, true));
    // Nothing was presented, so the frame's counters are still there.
    EXPECT_EQ(2u, GetPlayerLoopTimings()->fixedStepCount);
}

TEST_F(PlayerLoopOrderTest, APresentedFrameKeepsEveryPhaseCounterAndTheNextFrameStartsThemAfresh)
{
    Frame(0.045);
    const PlayerLoopTimings first = *GetPlayerLoopTimings();
    // Presenting at the frame's end cleared nothing: the passes before the render counted too.
    EXPECT_GT(first.behaviourTicks, 0u);
    EXPECT_GT(first.particleTicks, 0u);
    EXPECT_GT(first.renderTicks, 0u);
    EXPECT_EQ(2u, first.fixedStepCount);
    // 0.065 + 0.001 = 0.066 stays below the next step at 0.08, so a count of 0 shows that the
    // counter was started again.
    Frame(0.001);
    EXPECT_EQ(0u, GetPlayerLoopTimings()->fixedStepCount);
}

TEST_F(PlayerLoopOrderTest, ADeviceThatDoesNotPresentAtFrameEndPresentsTheDrawnFrameAtTheNextFrameStart)
{
    LoopHooks().presentsAtFrameEnd = false;
    const Steps renderWithoutPresent = { "frameBegun", "renderTextureCameras", "renderCameras", "guiRepaint", "delayed32", "frameEnded" };
    const Steps end = { "clearFrameTemporaries", "screenRequests", "fontFrame", "gameCenter" };
    // Both frames stay below 0.04 (0.025, then 0.03), so neither expected list has fixed steps.
    Steps start = { "procedural", "pointerInside", "resetStatistics" };
    start.insert(start.end(), kFrameStart.begin() + 2, kFrameStart.end());
    // The frames before were presented at their end: nothing waits.
    EXPECT_EQ(Concat({ start, BehaviourPasses(true), renderWithoutPresent, end }), Frame(0.005));
    // The drawn frame is presented after the pointer test and before the streams. One
    // "resetStatistics" goes with that present, the other is the one seen in the previous frame's
    // start without a present.
    Steps presentingStart = { "procedural", "pointerInside", "present", "resetStatistics", "resetStatistics" };
    presentingStart.insert(presentingStart.end(), kFrameStart.begin() + 2, kFrameStart.end());
    EXPECT_EQ(Concat({ presentingStart, BehaviourPasses(true), renderWithoutPresent, end }), Frame(0.005));
}

TEST_F(PlayerLoopOrderTest, AReentrantCallLogsOnceAndTheOuterFrameRunsOn)
{
    LogCapture log;
    // The nested call comes from inside the dynamic delayed pass, while the outer frame is still
    // running. It is scheduled once and does not reschedule itself, so one log line is expected.
    GetDelayedCallManager().Schedule([](Object*, void*) { PlayerLoop(false, true); }, m_Probe, 0.0f, nullptr, 0.0f, nullptr,
                                     kRunDynamicFrameRate);
    Steps frame = Frame(0.01);
    EXPECT_EQ(1u, log.CountContaining("PlayerLoop called recursively!"));
    // Only the length is compared: 7 + 17 + 8 + 5 = 37, where 8 is the length of the render list
    // in the first test. Any step run by the nested call would make the trace longer.
    EXPECT_EQ(Concat({ kFrameStart, BehaviourPasses(true) }).size() + 8 + kFrameEnd.size(), frame.size());
}

TEST_F(PlayerLoopOrderTest, TimeScaleZeroRunsThePhysicsZeroTimeScaleUpdateAndNoFixedStep)
{
    GetTimeManager().SetTimeScale(0.0f);
    // Half a second of real time would make fixed steps due at normal scale; at scale zero the
    // frame clock does not move towards them.
    Steps frame = Frame(0.5);
    EXPECT_NE(frame.end(), std::find(frame.begin(), frame.end(), "physicsZeroTimeScale"));
    EXPECT_EQ(frame.end(), std::find(frame.begin(), frame.end(), "fixedUpdate"));
}
