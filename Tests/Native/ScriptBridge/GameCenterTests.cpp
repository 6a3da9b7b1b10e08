// The Game Center back end and the managed social platform on the real runtime: first on a system
// without Game Center, then over the fake service, whose records reach the scripts through the
// checked 64-bit layouts. The not-signed-in cases come first: the local player stays signed in for
// the rest of a process once a test has signed it in.
#include <deque>
#include <thread>

#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/GameCenter/GameCenterManaged.h"
#include "Classes/GameCenter/GameCenterRecords.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoThreadAttach.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Tests/Native/ScriptBridge/FakeGameCenterService.h"
#include "Tests/Native/ScriptBridge/ScriptBridgeTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
MonoString* Managed(const char* text) { return NewManagedStringUTF8(text); }

// A value argument that lives until the process ends.
template <typename T>
void* Value(T value)
{
    // One deque exists per type T, and a deque never moves its elements when it grows at the end.
    // A vector would, so the second Value<int> in an argument list could leave the first one's
    // pointer dangling.
    static std::deque<T> values;
    values.push_back(value);
    return &values.back();
}

void Probe(const char* method, std::vector<void*> arguments = {}) { CallStatic("SocialProbe", method, std::move(arguments)); }
std::string ProbeText(const char* method) { return ManagedText(CallStatic("SocialProbe", method)); }

// Frames until the callback queue is empty.
int PumpAll()
{
    // The pending count is read again before every frame, so a callback that queues another one is
    // followed up too. The result is the number of pumps, which tests compare with the number of
    // callbacks they expect.
    int frames = 0;
    for (; PendingGameCenterCallbackCount() > 0; ++frames)
        PumpGameCenterCallback();
    return frames;
}

class GameCenterTest : public ScriptBridgeTest
{
protected:
    void TearDown() override
    {
        // Waiting callbacks run while the service of the test is still installed, so none spills
        // into the next test. The service is cleared before the fixture goes, because the fake is
        // a member of it and its pointer would dangle.
        PumpAll();
        SetGameCenterService(nullptr);
        ScriptBridgeTest::TearDown();
    }
    void UseFake()
    {
        SetGameCenterService(&fake);
        // Drops whatever the scripts recorded up to here, so that the next expectation sees only
        // what the test itself causes.
        TakeTrace();
    }
    void SignIn()
    {
        UseFake();
        Probe("Authenticate");
        // Whether the answer is queued or, with the player already signed in, given at once, the
        // trace holds a single "auth:True" after this. A failing ASSERT leaves only this helper,
        // not the test that called it.
        PumpAll();
        ASSERT_EQ(TakeTrace(), "auth:True");
    }

    FakeGameCenterService fake;
};

TEST_F(GameCenterTest, WithoutGameCenterAuthenticationAnswersAtOnceAndQueriesAreEmpty)
{
    SetGameCenterService(nullptr);
    ConsoleCapture console;
    Probe("Authenticate");
    // The answer is in the trace without a pump and nothing is pending, so it did not go through
    // the callback queue.
    EXPECT_EQ(TakeTrace(), "auth:False");
    EXPECT_EQ(PendingGameCenterCallbackCount(), 0u);
    // The answer fills the local player from the empty queries, with the placeholder image.
    EXPECT_EQ(ProbeText("LocalPlayer"), " -  - False - 3:False:False:76");
    EXPECT_TRUE(console.Contains("Warning, GameCenter is not supported on this device\n"));
    // A 76 x 76 placeholder stands for the player's image.
    ScriptingClass* platform = GameCenterPlatformClass();
    MonoObject* image = CallStaticMethodByName(platform, "Internal_UserImage", nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallMethod(image, "WidthGetter"))), 76);
    EXPECT_EQ(ManagedText(CallStaticMethodByName(platform, "Internal_UserName", nullptr)), "");
}

TEST_F(GameCenterTest, GatedCallsBeforeSignInAnswerAtOnceWithEmptyResults)
{
    UseFake();
    LogCapture log;
    Probe("LoadAchievements");
    Probe("LoadScores");
    Probe("ReportScore", { Managed("score"), Value<int64_t>(5) });
    Probe("LoadUsers", { mono_array_new(mono_domain_get(), mono_get_string_class(), 0) });
    // No pump has run, so all four answers were given inside the calls. The fake saw no request at
    // all, which shows that the gate sits in front of the service, and each refused call logged
    // its message once.
    EXPECT_EQ(TakeTrace(), "achievements:[],scores:[],score:False,users:[]");
    EXPECT_TRUE(fake.requests.empty());
    EXPECT_EQ(log.Count("Game Center: the local user must be authenticated first."), 4);
    // Loading friends has no gate: the back end answers "FriendsCallbackWrapper"(0) itself.
    ConsoleCapture console;
    Probe("LoadFriends");
    EXPECT_EQ(TakeTrace(), "friends:False:[]");
    EXPECT_TRUE(console.Contains("Must authenticate first\n"));
}

TEST_F(GameCenterTest, SignInFillsTheOneLocalPlayerOnItsNextRead)
{
    UseFake();
    MonoObject* before = CallStatic("SocialProbe", "LocalPlayerObject");
    // The handle keeps the object from being collected during the sign-in, so SameLocalPlayer
    // below compares against a live object. Sign-in has to fill this same object, since scripts
    // may have held on to it from before.
    uint32_t handle = mono_gchandle_new(before, false);
    Probe("Authenticate");
    // With a service present the answer waits in the queue: the trace stays empty until the single
    // pump delivers it.
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(PumpAll(), 1);
    EXPECT_EQ(TakeTrace(), "auth:True");
    EXPECT_EQ(ProbeText("LocalPlayer"), "G:1 - Ada - False - 3:True:False:2");
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(CallStatic("SocialProbe", "SameLocalPlayer", { before }))));
    mono_gchandle_free(handle);
    // Already signed in: answered at once.
    Probe("Authenticate");
    EXPECT_EQ(TakeTrace(), "auth:True");
}

TEST_F(GameCenterTest, QueuedCallbacksArriveOnePerFrameInOrder)
{
    SignIn();
    // The fake is told to fail the first report only. It completes requests at once here, so each
    // result is fixed when the call is made, and clearing the list before the pumps does not turn
    // the first answer into a success.
    fake.failing = { "reportScore" };
    Probe("ReportScore", { Managed("first"), Value<int64_t>(1) });
    fake.failing.clear();
    Probe("ReportScore", { Managed("second"), Value<int64_t>(2) });
    EXPECT_EQ(fake.requests.back(), "reportScore:board:2");
    // Each pump delivers exactly one callback: two are waiting, and the first frame brings only
    // "first:False" although the second result is already known.
    PumpGameCenterCallback();
    EXPECT_EQ(TakeTrace(), "first:False");
    PumpGameCenterCallback();
    EXPECT_EQ(TakeTrace(), "second:True");
}

TEST_F(GameCenterTest, FriendsAndUsersArriveWithTheirPhotos)
{
    SignIn();
    Probe("LoadFriends");
    EXPECT_EQ(PumpAll(), 1);
    // Having no friends is a success with an empty list, unlike the "friends:False:[]" that a
    // player who is not signed in gets.
    EXPECT_EQ(TakeTrace(), "friends:True:[]");

    fake.friendIDs = { "G:2" };
    fake.players = { { "Bo", "G:2", true }, { "Cy", "G:3", false } };
    Probe("LoadFriends");
    PumpAll();
    EXPECT_EQ(TakeTrace(), "friends:True:[G:2 - Bo - True - 3]");
    MonoArray* ids = mono_array_new(mono_domain_get(), mono_get_string_class(), 2);
    // The ids are asked for in the opposite order to the fake's player list, and the answer
    // follows the ids. Photos are requested in that order as well, so the last request is the one
    // for G:2.
    mono_array_setref(ids, 0, Managed("G:3"));
    mono_array_setref(ids, 1, Managed("G:2"));
    Probe("LoadUsers", { ids });
    EXPECT_EQ(fake.requests.back(), "photo:G:2");
    PumpAll();
    // The no-argument entry answers the users' request.
    EXPECT_EQ(TakeTrace(), "users:[G:3 - Cy - False - 3;G:2 - Bo - True - 3]");
}

TEST_F(GameCenterTest, OverlappingUserLoadsCountTheirOwnPhotos)
{
    SignIn();
    fake.players = { { "Bo", "G:2", false }, { "Cy", "G:3", false } };
    // Held completions let the test interleave two loads. Each RunHeld finishes only what was
    // waiting when it began, and requests made by those completions wait for the next call.
    fake.holdCompletions = true;
    MonoArray* both = mono_array_new(mono_domain_get(), mono_get_string_class(), 2);
    mono_array_setref(both, 0, Managed("G:2"));
    mono_array_setref(both, 1, Managed("G:3"));
    Probe("LoadUsers", { both });
    fake.RunHeld();  // the players: two photos asked
    MonoArray* one = mono_array_new(mono_domain_get(), mono_get_string_class(), 1);
    mono_array_setref(one, 0, Managed("G:3"));
    Probe("LoadUsers", { one });
    fake.RunHeld();  // the first request's two photos, the second request's players
    // The first load has both of its photos and is complete, while the second still waits for its
    // one. A photo count shared by the two loads would mix them up here and complete a load too
    // early or too late.
    EXPECT_EQ(PendingGameCenterCallbackCount(), 1u);
    fake.RunHeld();  // the second request's photo
    EXPECT_EQ(PendingGameCenterCallbackCount(), 2u);
    PumpAll();
    // Both callbacks run after the second list has arrived, and both carry that list: the first
    // load asked for G:2 and G:3, yet its answer also shows Cy alone.
    EXPECT_EQ(TakeTrace(), "users:[G:3 - Cy - False - 3],users:[G:3 - Cy - False - 3]");
}

TEST_F(GameCenterTest, ProgressReportsGoAgainstTheCache)
{
    SignIn();
    fake.achievements = { { "dragon", 50.0, false, false, 0, false } };
    ConsoleCapture console;
    // The cache holds dragon at 50. Reporting 50 again is not sent and answers False, 75 is higher
    // and goes out, and egg is not in the cache, so it goes out with 10. The achievements are
    // fetched once, by the first report, and serve all three.
    Probe("ReportProgress", { Managed("same"), Managed("dragon"), Value<double>(50.0) });
    Probe("ReportProgress", { Managed("higher"), Managed("dragon"), Value<double>(75.0) });
    Probe("ReportProgress", { Managed("new"), Managed("egg"), Value<double>(10.0) });
    EXPECT_EQ(fake.requests, (std::vector<std::string>{ "authenticate", "achievements", "reportAchievement:dragon:75",
                                                         "reportAchievement:egg:10" }));
    EXPECT_TRUE(console.Contains("Already reported dragon\n"));
    PumpAll();
    EXPECT_EQ(TakeTrace(), "same:False,higher:True,new:True");

    // A cache that cannot be filled still answers.
    SetGameCenterService(&fake);
    // Installing the service again has emptied the cache, so this report must fetch the
    // achievements first, and that fetch now fails. The report is then not sent, but its callback
    // still gets False.
    fake.failing = { "achievements" };
    Probe("ReportProgress", { Managed("unfilled"), Managed("dragon"), Value<double>(90.0) });
    PumpAll();
    EXPECT_EQ(TakeTrace(), "unfilled:False");
    EXPECT_TRUE(console.Contains("Failed to populate achievement cache\n"));
}

TEST_F(GameCenterTest, RecordsFromTheServiceReachTheScriptsWhole)
{
    SignIn();
    // A fatal check, because the scripts read these records by field offset: with layouts that
    // differ, the values below would come from the wrong places.
    ASSERT_TRUE(GameCenterRecordLayoutsMatch());
    fake.achievements = { { "dragon", 12.5, true, false, 0, false } };
    Probe("LoadAchievements");
    // Achievements and scores reach the scripts without a pump, while the descriptions further
    // down need one. The date is counted in seconds from 1970, so 0 reads as the first of January.
    EXPECT_EQ(TakeTrace(), "achievements:[dragon - 12.5 - True - False - 01/01/1970 00:00:00]");

    GameCenterScore score;
    score.category = "board";
    // The value does not fit 32 signed bits, and the top bit of its low half is set. Joining the
    // halves with a sign-extended low half would give -1294967296 instead of 3000000000.
    score.value = 3000000000LL;  // low half 0xB2D05E00, high half 0
    score.playerID = "G:2";
    score.formattedValue = "3,000,000,000";
    score.rank = 1;
    fake.leaderboard.scores = { score };
    Probe("LoadScores");
    EXPECT_EQ(fake.queries.back().from, 1);
    EXPECT_EQ(fake.queries.back().count, 1);
    EXPECT_EQ(fake.queries.back().timeScope, 2);
    EXPECT_EQ(TakeTrace(), "scores:[Rank: '1' Value: '3000000000' Category: 'board' PlayerID: 'G:2' Date: '01/01/1970 00:00:00]");
    // A failed query still answers the scripts, with an empty list in place of the scores.
    fake.failing = { "scores" };
    Probe("LoadScores");
    EXPECT_EQ(TakeTrace(), "scores:[]");

    fake.descriptions = { { "dragon", "Dragon", "slain", "unslain", false, 20 } };
    Probe("LoadAchievementDescriptions");
    PumpAll();
    EXPECT_EQ(TakeTrace(), "descriptions:[dragon - Dragon - slain - unslain - 20 - False]");
    fake.failing = { "descriptions" };
    Probe("LoadAchievementDescriptions");
    PumpAll();
    EXPECT_EQ(TakeTrace(), "descriptions:[]");
}

TEST_F(GameCenterTest, ACompletionOnAnotherThreadCallsTheScriptsAttached)
{
    SignIn();
    fake.achievements = { { "dragon", 100.0, true, true, 86400, false } };
    fake.holdCompletions = true;
    Probe("LoadAchievements");
    // The completion runs on another thread and the trace is filled before any pump, so the script
    // callback itself ran there. 86400 seconds is one day, hence the second of January.
    fake.RunHeld(true);
    EXPECT_EQ(TakeTrace(), "achievements:[dragon - 100 - True - True - 01/02/1970 00:00:00]");
    Probe("ResetAchievements");
    fake.RunHeld(true);
    // The reset takes the other way: its completion only queues the callback, and the pump then
    // runs it on the main thread.
    PumpAll();
    EXPECT_EQ(TakeTrace(), "reset:True");
}

TEST_F(GameCenterTest, LeaderboardLoadsFillTheirRequestAndLeaveTheList)
{
    SignIn();
    GameCenterScore score;
    score.category = "board";
    // As two halves, -2 is 0xFFFFFFFE below 0xFFFFFFFF. If the high half were lost, the scripts
    // would show 4294967294.
    score.value = -2;
    score.rank = 4;
    fake.leaderboard.scores = { score, score };
    fake.leaderboard.localPlayerScore = std::make_shared<GameCenterScore>(score);
    fake.leaderboard.maxRange = 99;
    fake.leaderboard.title = "Best";
    // Completions are held so that the loading state can be seen between the request and its
    // answer. It ends once the callback has been pumped, and the holding stays on for the failing
    // load below.
    fake.holdCompletions = true;
    Probe("LoadLeaderboard", { Value<int>(3), Value<int>(5), Value<int>(1) });
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(CallStatic("SocialProbe", "LeaderboardLoading"))));
    ASSERT_EQ(fake.queries.size(), 1u);
    EXPECT_EQ(fake.queries[0].from, 3);
    EXPECT_EQ(fake.queries[0].count, 5);
    EXPECT_EQ(fake.queries[0].timeScope, 1);
    fake.RunHeld();
    EXPECT_EQ(PumpAll(), 1);
    EXPECT_EQ(TakeTrace(), "leaderboard:True");
    // -2 crosses as two halves and comes back whole.
    const std::string entry = "Rank: '4' Value: '-2' Category: 'board' PlayerID: '' Date: '01/01/1970 00:00:00";
    // The parts are the title, the maximum range, the list of scores and the local player's own
    // score, which the back end delivers apart from the list.
    EXPECT_EQ(ProbeText("Leaderboard"), "Best|99|[" + entry + ";" + entry + "]|" + entry);
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(CallStatic("SocialProbe", "LeaderboardLoading"))));

    fake.failing = { "scores" };
    Probe("LoadLeaderboard", { Value<int>(1), Value<int>(10), Value<int>(2) });
    fake.RunHeld();
    PumpAll();
    EXPECT_EQ(TakeTrace(), "leaderboard:False");
}

// A GcLeaderboard driven directly, as GameCenterPlatform does.
class GcLeaderboardTest : public GameCenterTest
{
protected:
    MonoObject* NewLeaderboard()
    {
        MonoClass* klass = mono_class_from_name(MonoManagerInstance().GetEngineImage(), "TarnuEngine.SocialPlatforms.GameCenter", "GcLeaderboard");
        MonoObject* leaderboard = mono_object_new(mono_domain_get(), klass);
        // mono_object_new allocates without running a constructor, so the constructor is invoked
        // by hand below, with null for its board. The handle is taken first, since managed code
        // can trigger a collection.
        m_Handles.push_back(mono_gchandle_new(leaderboard, false));
        std::vector<void*> noBoard = { nullptr };
        InvokeChecked(mono_class_get_method_from_name(klass, ".ctor", 1), leaderboard, noBoard);
        return leaderboard;
    }
    void TearDown() override
    {
        for (uint32_t handle : m_Handles)
            mono_gchandle_free(handle);
        GameCenterTest::TearDown();
    }

private:
    std::vector<uint32_t> m_Handles;
};

TEST_F(GcLeaderboardTest, PlayersLoadRanksOneToTenAndDisposeTwiceIsHarmless)
{
    UseFake();
    MonoObject* leaderboard = NewLeaderboard();
    MonoArray* ids = mono_array_new(mono_domain_get(), mono_get_string_class(), 1);
    mono_array_setref(ids, 0, Managed("G:7"));
    fake.holdCompletions = true;
    CallMethod(leaderboard, "Internal_LoadScoresWithUsers", { Managed("board"), Value<int>(1), ids });
    ASSERT_EQ(fake.queries.size(), 1u);
    const GameCenterLeaderboardQuery& query = fake.queries[0];
    // The script passes no range with a list of players, so the back end fills in ranks 1 to 10.
    // The time scope is the 1 given in the call.
    EXPECT_EQ(query.from, 1);
    EXPECT_EQ(query.count, 10);
    EXPECT_EQ(query.playerScope, 0);
    EXPECT_EQ(query.timeScope, 1);
    EXPECT_EQ(query.playerIDs, (std::vector<std::string>{ "G:7" }));
    EXPECT_NE(ScriptingObjectNativeRecord(leaderboard), nullptr);
    CallMethod(leaderboard, "Dispose");
    // Dispose clears the native pointer in the managed object, so the second Dispose finds nothing
    // left to release.
    EXPECT_EQ(ScriptingObjectNativeRecord(leaderboard), nullptr);
    CallMethod(leaderboard, "Dispose");
    EXPECT_EQ(ScriptingObjectNativeRecord(leaderboard), nullptr);
    // The released request's answer is dropped.
    fake.RunHeld();
    EXPECT_EQ(PendingGameCenterCallbackCount(), 0u);
}

TEST_F(GcLeaderboardTest, ASecondLoadReleasesTheFirstRequest)
{
    UseFake();
    MonoObject* leaderboard = NewLeaderboard();
    fake.holdCompletions = true;
    CallMethod(leaderboard, "Internal_LoadScores", { Managed("board"), Value<int>(1), Value<int>(5), Value<int>(0), Value<int>(2) });
    void* first = ScriptingObjectNativeRecord(leaderboard);
    CallMethod(leaderboard, "Internal_LoadScores", { Managed("board"), Value<int>(6), Value<int>(5), Value<int>(0), Value<int>(2) });
    EXPECT_NE(ScriptingObjectNativeRecord(leaderboard), first);
    // On the main thread the first request is released at once, without going through the release
    // queue.
    EXPECT_EQ(GetMainThreadReleaseQueue().GetPendingCount(), 0u);
    fake.RunHeld();
    // Only the second request answers.
    EXPECT_EQ(PendingGameCenterCallbackCount(), 1u);
    CallMethod(leaderboard, "Dispose");
}

TEST_F(GcLeaderboardTest, ADisposeOffTheMainThreadWaitsForTheMainThread)
{
    UseFake();
    MonoObject* leaderboard = NewLeaderboard();
    fake.holdCompletions = true;
    CallMethod(leaderboard, "Internal_LoadScores", { Managed("board"), Value<int>(1), Value<int>(5), Value<int>(0), Value<int>(2) });
    // As the runtime's finalizer thread would.
    std::thread finalizer([leaderboard] {
        const ThreadHandle* attached = AttachScriptingThreadIfNeeded();
        CallMethod(leaderboard, "Dispose");
        // A non-null result means that this call attached the thread, and only then is it detached
        // again. The thread has to be attached before Dispose, because managed code may not run on
        // a thread the runtime does not know.
        if (attached != nullptr)
            DetachCurrentThreadFromScripting();
    });
    finalizer.join();
    // The managed object lets go of its pointer at once, but the native release is only queued.
    // Drain carries it out here on the main thread, after which the held answer finds no request
    // and queues nothing.
    EXPECT_EQ(ScriptingObjectNativeRecord(leaderboard), nullptr);
    EXPECT_EQ(GetMainThreadReleaseQueue().GetPendingCount(), 1u);
    GetMainThreadReleaseQueue().Drain();
    EXPECT_EQ(GetMainThreadReleaseQueue().GetPendingCount(), 0u);
    fake.RunHeld();
    EXPECT_EQ(PendingGameCenterCallbackCount(), 0u);
}

TEST_F(GameCenterTest, EntryPointsKeepTheirBounds)
{
    LogCapture log;
    // With three entries the valid indices are 0 to 2, so index 5 is refused both for a record and
    // for an image. Each refusal is a logged message, not an exception raised into the scripts.
    int32_t three = 3;
    void* clear[] = { &three };
    CallGameCenterPlatform("ClearAchievementDescriptions", clear);
    GcAchievementDescriptionData record = MakeAchievementDescriptionData({ "x", "X", "", "", false, 1 });
    int32_t five = 5;
    void* set[] = { &record, &five };
    CallGameCenterPlatform("SetAchievementDescription", set);
    void* image[] = { nullptr, &five };
    CallGameCenterPlatform("SetAchievementDescriptionImage", image);
    EXPECT_EQ(log.CountContaining("index out of range: 5"), 2u);
    EXPECT_EQ(log.CountContaining("Exception"), 0u);
}

TEST_F(GameCenterTest, NewDataObjectsHaveTheirDefaults)
{
    // An achievement made by a script carries the default DateTime of year 1, whereas a zero date
    // in a record from the service reads as 1970.
    EXPECT_EQ(ProbeText("Defaults"), "1,10,0,2,0,0,0,-1,0|unknown - 0 - False - False - 01/01/0001 00:00:00|0 - Uninitialized - False - 3,32x32"
                                     "|False,False,0");
}
}
