// TimeManager: frames stepped with exact real times through a stepped clock.
#include <cmath>

#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
class TimeManagerTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        time = InstallManager<TimeManager>(ManagerContext_TimeManager);
    }

    // One frame of realSeconds; returns the number of fixed steps it ran.
    int Frame(double realSeconds)
    {
        TestClock().Advance(realSeconds);
        time->Update();
        int steps = 0;
        while (time->NextFixedStep())
            ++steps;
        return steps;
    }

    TimeManager* time = nullptr;
};

TEST_F(TimeManagerTest, FirstFramesThenALongFrameIsClampedToTheMaximumStep)
{
    struct Row { double real; double expectedTime; float expectedDelta; int expectedSteps; };
    const Row rows[] = {
        { 0.5, 0.0, 0.02f, 1 },             // time stands still; the first fixed step runs at 0
        { 0.5, 0.02, 0.02f, 1 },            // one nominal step instead of the real interval
        { 2.0, 0.02 + 1.0 / 3.0, 1.0f / 3.0f, 16 },  // clamped to 1/3 s: fixed steps up to 0.34
        { 0.05, 0.02 + 1.0 / 3.0 + 0.05, 0.05f, 3 },  // real time again; 0.34 + 3 x 0.02 <= 0.4033
    };
    for (const Row& row : rows)
    {
        int steps = Frame(row.real);
        EXPECT_NEAR(row.expectedTime, time->GetFrameClock().currentTime, 1e-6) << row.real;
        EXPECT_NEAR(row.expectedDelta, time->GetDeltaTime(), 1e-6) << row.real;
        EXPECT_EQ(row.expectedSteps, steps) << row.real;
        EXPECT_FALSE(time->IsInFixedStep());
    }
    EXPECT_EQ(4, time->GetFrameCount());
    EXPECT_EQ(4, time->GetRenderFrameCount());
}

TEST_F(TimeManagerTest, FirstFixedStepRunsAtTimeZeroWithTheFixedClockActive)
{
    time->Update();
    ASSERT_TRUE(time->NextFixedStep());
    EXPECT_TRUE(time->IsInFixedStep());
    EXPECT_EQ(0.0, time->GetCurTime());
    EXPECT_FLOAT_EQ(0.02f, time->GetDeltaTime()) << "the fixed timestep";
    EXPECT_FALSE(time->NextFixedStep());
}

TEST_F(TimeManagerTest, TwoFramesAfterALevelLoad)
{
    Frame(0.1);
    Frame(0.1);
    Frame(0.1);
    Frame(0.07);
    const double before = time->GetFrameClock().currentTime;
    time->OnLevelLoaded();
    EXPECT_NEAR(0.0, time->GetTimeSinceLevelLoad(), 1e-9);

    Frame(0.3);
    EXPECT_EQ(before, time->GetFrameClock().currentTime) << "frame 1 advances nothing";
    EXPECT_FLOAT_EQ(0.07f, time->GetDeltaTime()) << "and keeps the previous delta";

    Frame(0.3);
    EXPECT_NEAR(before + 0.02, time->GetFrameClock().currentTime, 1e-9) << "frame 2: one nominal step";
    EXPECT_EQ(0.0f, time->GetFrameClock().smoothingWeight) << "smoothing restarted";
    EXPECT_EQ(0.0f, time->GetCurrentClock().smoothingWeight);

    Frame(0.04);
    EXPECT_NEAR(0.04, time->GetDeltaTime(), 1e-6) << "frame 3 follows real time";
    EXPECT_NEAR(0.06, time->GetTimeSinceLevelLoad(), 1e-6);
    EXPECT_NEAR(0.04, time->GetSmoothDeltaTime(), 1e-6) << "the restarted smoothing takes the first delta whole";

    Frame(0.1);
    EXPECT_NEAR(0.1 * (0.2 / 0.36) + 0.04 * (1 - 0.2 / 0.36), time->GetSmoothDeltaTime(), 1e-6);
}

TEST_F(TimeManagerTest, TimeScaleZeroStopsTheClocks)
{
    Frame(0.1);
    time->SetTimeScale(0.0f);
    for (int frame = 0; frame < 5; ++frame)
    {
        int steps = Frame(frame == 2 ? 3.0 : 0.1);
        if (frame > 0)
            EXPECT_EQ(0, steps) << frame;
        EXPECT_EQ(0.0f, time->GetDeltaTime()) << frame;
    }
    EXPECT_EQ(0.0, time->GetFrameClock().currentTime);
}

TEST_F(TimeManagerTest, ScaledTimeAndThePauseReset)
{
    Frame(0.1);
    Frame(0.1);
    time->SetTimeScale(2.0f);
    Frame(0.1);
    EXPECT_NEAR(0.2, time->GetDeltaTime(), 1e-6);
    Frame(1.0);
    EXPECT_NEAR(2.0 / 3.0, time->GetDeltaTime(), 1e-6) << "the maximum step is scaled too";
    time->SetResetPending();
    Frame(60.0);
    EXPECT_NEAR(0.04, time->GetDeltaTime(), 1e-6) << "a pause becomes one nominal step";
    EXPECT_NEAR(61.3, time->GetRealtimeSinceStartup(), 1e-9);
}

TEST_F(TimeManagerTest, TimeScaleBounds)
{
    struct Row { float scale; bool accepted; };
    const Row rows[] = { { 99.9f, true }, { 100.0f, false }, { 1000.0f, false }, { 0.0f, true }, { -0.5f, true },
                         { std::nanf(""), false }, { 0.5f, true } };
    for (const Row& row : rows)
    {
        time->SetTimeScale(7.0f);
        LogCapture capture;
        time->SetTimeScale(row.scale);
        EXPECT_EQ(row.accepted ? row.scale : 7.0f, time->GetTimeScale()) << row.scale;
        EXPECT_EQ(!row.accepted, capture.Contains("Time.timeScale is out of range. Needs to be between 0.01 and 100.")) << row.scale;
    }
}

TEST_F(TimeManagerTest, ConsistencyClampsTheSteps)
{
    struct Row { float fixed; float maximum; float expectedFixed; float expectedMaximum; };
    const Row rows[] = {
        { 0.0f, 0.5f, 0.0001f, 0.5f },
        { 20.0f, 0.5f, 10.0f, 10.0f },
        { 0.05f, 0.01f, 0.05f, 0.05f },
        { NAN, NAN, 0.0001f, 0.0001f },
    };
    for (const Row& row : rows)
    {
        time->SetFixedDeltaTime(row.fixed);
        time->SetMaximumTimestep(row.maximum);
        time->CheckConsistency();
        EXPECT_FLOAT_EQ(row.expectedFixed, time->GetFixedDeltaTime()) << row.fixed;
        EXPECT_FLOAT_EQ(row.expectedMaximum, time->GetMaximumTimestep()) << row.fixed;
    }
}

TEST_F(TimeManagerTest, SerializedLayoutRoundTrips)
{
    time->SetFixedDeltaTime(0.01f);
    time->SetMaximumTimestep(0.25f);
    time->SetTimeScale(0.5f);
    dynamic_array<uint8_t> bytes = WriteToBytes(*time);
    dynamic_array<uint8_t> expected;
    AppendFloat(expected, 0.01f);
    AppendFloat(expected, 0.25f);
    AppendFloat(expected, 0.5f);
    EXPECT_EQ(std::vector<uint8_t>(expected.begin(), expected.end()), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ("TimeManager Base 12 0x0\n"
              "  float Fixed Timestep 4 0x0\n"
              "  float Maximum Allowed Timestep 4 0x0\n"
              "  float m_TimeScale 4 0x0\n",
              DumpTypeTree(*time));

    TimeManager* other = InstallManager<TimeManager>(ManagerContext_AnimationManager);
    ReadFromBytes(*other, bytes);
    other->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_FLOAT_EQ(0.01f, other->GetFixedDeltaTime());
    EXPECT_FLOAT_EQ(0.25f, other->GetMaximumTimestep());
    EXPECT_FLOAT_EQ(0.5f, other->GetTimeScale());
    EXPECT_FLOAT_EQ(100.0f, other->GetFixedClock().invDeltaTime);
    EXPECT_FLOAT_EQ(0.01f, other->GetFixedClock().smoothDeltaTime);
}
}
