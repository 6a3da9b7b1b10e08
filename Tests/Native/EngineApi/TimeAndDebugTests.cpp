// Scripts in stepped frames: the time they read, the transform they move, what they log.
#include "Tests/Native/EngineApi/EngineApiTestSupport.h"

#include <cstdio>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;

TEST(ScriptsInFrames, MoverReadsTimeMovesItsTransformAndLogsItsPosition)
{
    GameObject* gameObject = NewGameObject("mover");
    AddScript(*gameObject, "Mover");
    LogCapture log;
    // This frame sets the baseline for the frame count and position, so whatever happens in the
    // script's first update stays out of the sums below.
    StepFrame(0.25);
    int firstFrame = StaticInt("Mover", "lastFrameCount");
    float firstX = Tarnu::GetTransformOf(*gameObject)->GetWorldPosition().x;
    float travelled = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        StepFrame(0.25);
        // The static field holds only the latest delta, so it has to be added up after every
        // frame.
        travelled += StaticFloat("Mover", "lastDeltaTime");
    }

    // One step must run the script's update exactly once; a second behaviour pass would make the
    // count or the distance disagree.
    EXPECT_EQ(firstFrame + 3, StaticInt("Mover", "lastFrameCount"));
    EXPECT_FLOAT_EQ(static_cast<float>(GetTimeManager().GetDeltaTime()), StaticFloat("Mover", "lastDeltaTime"));
    EXPECT_FLOAT_EQ(static_cast<float>(GetTimeManager().GetCurTime()), StaticFloat("Mover", "lastTime"));
    float x = Tarnu::GetTransformOf(*gameObject)->GetWorldPosition().x;
    // The script is expected to move one unit along x per second, so the summed deltas are also
    // the distance. The tolerance covers adding the same floats in a different order.
    EXPECT_NEAR(firstX + travelled, x, 1e-4f);
    EXPECT_GT(travelled, 0.0f);
    ASSERT_FALSE(log.Entries().empty());
    const CapturedLogEntry& last = log.Entries().back();
    char expected[32];
    // Built from the final position with two decimals, so x = 1.5 would be expected as "at 1.50".
    std::snprintf(expected, sizeof(expected), "at %.2f", x);
    EXPECT_EQ(expected, last.message);
    EXPECT_EQ(kLogModeFromScript | kLogModeScriptLog, last.mode);
    EXPECT_EQ("Runtime/ExportGenerated/iPhonePlayer-armv7/TarnuEngineDebug", last.file);
    EXPECT_EQ(54, last.line);
    DestroyGameObjectHierarchy(*gameObject);
}

TEST(ScriptsInFrames, RealtimeAdvancesWhileTheTimeScaleIsZero)
{
    GameObject* gameObject = NewGameObject("paused");
    AddScript(*gameObject, "Mover");
    StepFrame(0.1);
    float scale = 0.0f;
    // Value-type arguments go to the managed call by address, so the float must be a local that
    // outlives the call.
    CallStatic("Calls", "SetTimeScale", { &scale });
    // One frame runs at scale zero before the baseline is read, so both readings already come from
    // a paused frame.
    StepFrame(0.1);
    float time = StaticFloat("Mover", "lastTime");
    float realtime = StaticFloat("Mover", "lastRealtime");
    StepFrame(0.5);
    EXPECT_FLOAT_EQ(time, StaticFloat("Mover", "lastTime"));
    EXPECT_FLOAT_EQ(0.0f, StaticFloat("Mover", "lastDeltaTime"));
    // Real time follows the clock and not the scale: the 0.5 second step appears here in full
    // while game time stands still.
    EXPECT_NEAR(realtime + 0.5f, StaticFloat("Mover", "lastRealtime"), 1e-3f);
    scale = 1.0f;
    // The time manager is shared by the whole process, so a scale left at zero would freeze the
    // later tests.
    CallStatic("Calls", "SetTimeScale", { &scale });
    DestroyGameObjectHierarchy(*gameObject);
}

TEST(ScriptsInFrames, WithoutATimeManagerTheScaleIsRefusedAndTheClocksReadAsFresh)
{
    GameManager* time = GetGameManager(ManagerContext_TimeManager);
    // Only the table slot is emptied; the manager itself stays alive through the saved pointer and
    // goes back before any check runs, because GetTimeManager below needs it.
    ManagerTable::Instance().Set(ManagerContext_TimeManager, nullptr);
    LogCapture log;
    float scale = 0.5f;
    CallStatic("Calls", "SetTimeScale", { &scale });
    const float read = Unboxed<float>(CallStatic("Calls", "TimeScale"));
    ManagerTable::Instance().Set(ManagerContext_TimeManager, time);
    EXPECT_EQ(1u, log.CountContaining("Time.timeScale cannot be set"));
    // Without a manager the getter falls back to 1, not to the refused 0.5.
    EXPECT_FLOAT_EQ(1.0f, read);
    EXPECT_FLOAT_EQ(1.0f, GetTimeManager().GetTimeScale()) << "the later time manager keeps its own scale";
}

// A destroyed context still logs.
TEST(DebugBindings, LevelsGiveScriptModes)
{
    GameObject* context = NewGameObject("context");
    // Made before the destruction so that the same wrapper can be passed once its native object is
    // gone.
    MonoObject* managedContext = ManagedOf(context);
    struct Case
    {
        int level;
        int mode;
    };
    // Levels 0, 1 and 2 map to log, warning and error; 9 stands for values outside that range,
    // which count as errors.
    const Case cases[] = {
        { 0, kLogModeFromScript | kLogModeScriptLog },
        { 1, kLogModeFromScript | kLogModeScriptWarning },
        { 2, kLogModeFromScript | kLogModeScriptError },
        { 9, kLogModeFromScript | kLogModeScriptError },
    };
    LogCapture log;
    for (const Case& c : cases)
    {
        // A mutable copy, since the case is const and the argument list needs a plain pointer to
        // the value.
        int level = c.level;
        CallStatic("Calls", "Log", { &level, mono_string_new(mono_domain_get(), "entry"), managedContext });
    }
    DestroyGameObjectHierarchy(*context);
    int level = 0;
    CallStatic("Calls", "Log", { &level, mono_string_new(mono_domain_get(), "after destruction"), managedContext });
    // Four cases plus the entry after the destruction make five. This is an assertion because the
    // checks below index up to entry 4.
    ASSERT_EQ(5u, log.Entries().size());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cases[i].mode, log.Entries()[i].mode) << "level " << cases[i].level;
    EXPECT_EQ("after destruction", log.Entries()[4].message);
}
