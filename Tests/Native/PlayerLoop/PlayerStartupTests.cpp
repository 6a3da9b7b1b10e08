// Pause transitions, quitting, engine start without data and the hardware report.

#include <map>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/SendHardwareStatistics.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Runtime/Misc/Player/PlayerRuntimeState.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// The pause state is global to the process and the base fixture does not reset it. It is set to
// running on both sides of each test, so a test that ends paused cannot affect the ones that run
// after it.
class PlayerStartupTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        // Gives the messages a receiver; the expected strings end in its name.
        NewProbeObject("Probe");
        GetPlayerRuntimeState().pauseState = kPlayerRunning;
    }
    void TearDown() override
    {
        GetPlayerRuntimeState().pauseState = kPlayerRunning;
        PlayerLoopTest::TearDown();
    }
};
}

TEST_F(PlayerStartupTest, PauseTransitionsAndTheMessagesTheySend)
{
    struct Case
    {
        int from;
        int to;
        int after;
        std::vector<std::string> messages;
        std::vector<std::string> audio;
    };
    // State 0 is running, 1 pauses the audio without telling scripts, and 2 is the background
    // pause, which tells them. Going from 1 to 2 sends the missing message and pauses the audio
    // again. Going from 1 to 0 sends "false" although no "true" came before it.
    const Case cases[] = {
        { 0, 1, 1, {}, { "pause" } },
        { 0, 2, 2, { "OnApplicationPause:true@Probe" }, { "pause" } },
        { 1, 2, 2, { "OnApplicationPause:true@Probe" }, { "pause" } },
        { 1, 0, 0, { "OnApplicationPause:false@Probe" }, { "resume" } },
        { 2, 0, 0, { "OnApplicationPause:false@Probe" }, { "resume" } },
        { 2, 1, 2, {}, {} },   // a background pause ends only by resuming
        { 2, 2, 2, {}, {} },
    };
    for (const Case& c : cases)
    {
        // The starting state is written directly, since reaching it through ChangePlayerPauseState
        // would send messages and touch the audio itself.
        GetPlayerRuntimeState().pauseState = c.from;
        ReceivedMessages().clear();
        LoopHooks().audioPause.clear();
        ChangePlayerPauseState(c.to);
        EXPECT_EQ(c.after, PlayerPauseState()) << c.from << " -> " << c.to;
        EXPECT_EQ(c.messages, ReceivedMessages()) << c.from << " -> " << c.to;
        EXPECT_EQ(c.audio, LoopHooks().audioPause) << c.from << " -> " << c.to;
    }
}

TEST_F(PlayerStartupTest, APauseChangeBeforeTheBuildSettingsExistIsIgnored)
{
    // Emptying the slot imitates an early pause request. The next test's SetUp fills it again.
    ManagerTable::Instance().Set(ManagerContext_BuildSettings, nullptr);
    ChangePlayerPauseState(kPlayerPausedInBackground);
    EXPECT_EQ(kPlayerRunning, PlayerPauseState());
    EXPECT_TRUE(ReceivedMessages().empty());
}

TEST_F(PlayerStartupTest, AScriptCancelsAQuitThatIsNotForced)
{
    ProbeBehaviour::cancelQuit = true;
    // The probe's quit handler clears the quit request, and the shutdown reads that as a refusal:
    // it returns false and the player keeps running.
    EXPECT_FALSE(PlayerShutdown(false, false));
    EXPECT_EQ(kPlayerRunning, PlayerPauseState());
    EXPECT_EQ(std::vector<std::string>{ "OnApplicationQuit:@Probe" }, ReceivedMessages());

    // Cleared so that the second check proves the forced quit sent exactly one message of its own.
    ReceivedMessages().clear();
    // cancelQuit is still set, so the handler clears the request here as well; forcing makes the
    // result true regardless. Scripts are told in both cases.
    EXPECT_TRUE(PreparePlayerQuit(true)) << "a forced quit cannot be cancelled";
    EXPECT_EQ(std::vector<std::string>{ "OnApplicationQuit:@Probe" }, ReceivedMessages());
}

// The fixture's data folder is new and this test writes nothing into it, which is what makes the
// file missing.
TEST_F(PlayerStartupTest, AFolderWithoutMainDataFailsTheStartBeforeAnyManagerExists)
{
    ConsoleCapture console;
    EXPECT_FALSE(PlayerInitEngineNoGraphics(DataPath(""), DataPath("")));
    EXPECT_TRUE(console.Contains("No mainData file was found, quitting player!\n"));
    // The fixture's persistent manager is still the current one, so the failed start did not put
    // another in its place.
    EXPECT_EQ(&Manager(), PersistentManagerInstance());
}

// Needs no engine state, so it uses no fixture. The results follow 60 / fps: 60 gives 1, 30 gives
// 2, 20 gives 3. A target of 120 would give a half and is held at 1, while -1 and 0 count as 30
// and give 2.
TEST(PlayerFrameRateTest, TargetFrameRateToDisplayInterval)
{
    struct Case
    {
        int fps;
        int interval;
    };
    for (const Case& c : { Case{ -1, 2 }, Case{ 0, 2 }, Case{ 30, 2 }, Case{ 60, 1 }, Case{ 20, 3 }, Case{ 120, 1 } })
        EXPECT_EQ(c.interval, DisplayFrameIntervalForTarget(c.fps)) << c.fps;
}

namespace
{
// Keeps preferences in memory and only notes the host of a report, so the tests neither touch
// stored preferences nor send anything.
class ReportHooks : public TracingLoopHooks
{
public:
    std::map<std::string, int> prefs;
    std::vector<std::string> posted;
    // The key is looked up with count first, because indexing a map inserts a missing key, and a
    // test checks that the map stays empty.
    int GetPlayerPrefInt(const char* key, int defaultValue) override { return prefs.count(key) ? prefs[key] : defaultValue; }
    void SetPlayerPrefInt(const char* key, int value) override { prefs[key] = value; }
    void PostHardwareStatsReport(const char* host) override { posted.push_back(host); }
};
}

TEST_F(PlayerStartupTest, TheHardwareReportGoesOutOnlyToAConfiguredHostAndOnce)
{
    ReportHooks hooks;
    SetPlayerLoopHooks(&hooks);
    // The variable may be set in the environment the tests were started from, so it is removed
    // before the case without a host.
    unsetenv("TARNU_HWSTATS_HOST");
    EXPECT_FALSE(SendHardwareStatistics());
    EXPECT_TRUE(hooks.prefs.empty()) << "without a host nothing is recorded either";

    setenv("TARNU_HWSTATS_HOST", "stats.example", 1);
    EXPECT_TRUE(SendHardwareStatistics());
    EXPECT_FALSE(SendHardwareStatistics()) << "StatsDone is set after the first report";
    unsetenv("TARNU_HWSTATS_HOST");
    // The local hooks must be detached before they go out of scope; their records are read
    // directly afterwards.
    SetPlayerLoopHooks(&LoopHooks());
    EXPECT_EQ(std::vector<std::string>{ "stats.example" }, hooks.posted);
    EXPECT_EQ(1, hooks.prefs["StatsDone"]);
}

TEST_F(PlayerStartupTest, TheHardwareReportWaitsForAnInteractiveRunWithTheSettingOn)
{
    PlayerSettings* settings = PlayerSettingsInstance();
    ASSERT_NE(settings, nullptr);
    struct Case
    {
        const char* option;
        bool enabled;
        bool sent;
    };
    // The first three rows each have one obstacle: batch mode, an automated run, or the setting
    // turned off. The last row has none and shows that the report does go out under the same host.
    const Case cases[] = {
        { "-batchmode", true, false },
        { "-automated", true, false },
        { "-other", false, false },
        { "-other", true, true },
    };
    setenv("TARNU_HWSTATS_HOST", "stats.example", 1);
    for (const Case& c : cases)
    {
        // New hooks for each case start with empty preferences; a "StatsDone" left by an earlier
        // case would block the report for the wrong reason.
        ReportHooks hooks;
        SetPlayerLoopHooks(&hooks);
        const char* argv[] = { "player", c.option };
        StoreCommandLine(2, argv);
        settings->enableHWStatistics = c.enabled;
        EXPECT_EQ(SendHardwareStatistics(), c.sent) << c.option << " " << c.enabled;
        EXPECT_EQ(hooks.posted.size(), c.sent ? 1u : 0u) << c.option << " " << c.enabled;
    }
    unsetenv("TARNU_HWSTATS_HOST");
    // Command line, setting and hooks outlive the loop body, so they are put back by hand. The
    // hooks matter most, since the last case's object no longer exists.
    const char* argv[] = { "player" };
    StoreCommandLine(1, argv);
    settings->enableHWStatistics = true;
    SetPlayerLoopHooks(&LoopHooks());
}
