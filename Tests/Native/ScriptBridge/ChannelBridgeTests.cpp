// The channel sign-in: the scripts' functions against the local stand-in, the results reaching the
// scripts of "Global" through the message queue, and the settings file.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "Classes/Channel/AppPelloraDelegate.h"
#include "Classes/Channel/ChannelNotificationCenter.h"
#include "Classes/Channel/LocalChannelAccountService.h"
#include "Classes/ScriptMessages/ScriptMessageQueue.h"
#include "Tests/Native/ScriptBridge/ScriptBridgeTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
class ChannelBridgeTest : public ScriptBridgeTest
{
protected:
    void SetUp() override
    {
        ScriptBridgeTest::SetUp();
        ChannelSettings settings;
        // Both values come back in the traces, as in "login:100001:the-proof".
        settings.testMemberId = "100001";
        settings.proof = "the-proof";
        service.Configure(settings);
        SetZqPlatform(&service);
        NewReceiver("Global");
    }
    void TearDown() override
    {
        // The platform holds a pointer to a member of this fixture, so it is reset before the
        // fixture is destroyed.
        SetZqPlatform(nullptr);
        ScriptBridgeTest::TearDown();
    }
    // Results wait in the message queue until they are delivered, so the trace is taken only after
    // that. An empty string means that no script was called since the last take.
    std::string DeliverAndTake()
    {
        DeliverScriptMessages(ScriptMessageQueueInstance());
        return TakeTrace();
    }
    LocalChannelAccountService service;
};

// If initialising twice subscribed twice, the second round would bring the login message twice in
// one trace.
TEST_F(ChannelBridgeTest, ALoginReachesGlobalOnceHoweverOftenTheScriptsInitialise)
{
    // Both captures start before the first login, so whatever it prints or logs is searched for
    // the member and the proof below.
    ConsoleCapture console;
    LogCapture log;
    // The member's proof, as the launcher handed it to the stand-in.
    for (int login = 0; login < 2; ++login)
    {
        PelloraSDKInit();
        EXPECT_EQ(DeliverAndTake(), "login:100001:the-proof");
    }
    EXPECT_EQ(service.GetScreensShown(), (std::vector<std::string>{ "login", "login" }));
    EXPECT_TRUE(console.Contains("logged in"));
    for (const char* secret : { "the-proof", "100001" })
    {
        EXPECT_FALSE(console.Contains(secret)) << secret;
        EXPECT_EQ(log.CountContaining(secret), 0u) << secret;
    }
}

TEST_F(ChannelBridgeTest, TheGameCenterButtonShowsTheLoginUntilAMemberIsLoggedIn)
{
    // The scripts' start-up login fails: nobody is logged in.
    service.FailNextRequest(0, "");
    PelloraSDKInit();
    EXPECT_EQ(DeliverAndTake(), "");
    PelloraGameCenter();
    EXPECT_EQ(DeliverAndTake(), "login:100001:the-proof");
    // A member is logged in by now, so the button opens the member centre and no further login
    // message follows.
    PelloraGameCenter();
    EXPECT_EQ(service.GetScreensShown(), (std::vector<std::string>{ "login", "login", "memberCenter" }));
    EXPECT_EQ(DeliverAndTake(), "");
}

// Log-out traces read "logout:code|text", with code 0 and an empty text for success.
TEST_F(ChannelBridgeTest, FailuresAndLogOutsReachTheScripts)
{
    PelloraSDKInit();
    DeliverAndTake();
    PelloraLogOut();
    EXPECT_EQ(DeliverAndTake(), "logout:0|");
    EXPECT_FALSE(service.ZqCheckLoginStatus());
    service.FailNextRequest(0, "");
    PelloraSDKInit();
    // A failed login has no member: nothing claims success.
    EXPECT_EQ(DeliverAndTake(), "");
    // The failure is set after this login, so it hits the log-out. Nothing is delivered in
    // between, which shows that the queue keeps both messages in order, and the refused log-out
    // leaves the member logged in.
    PelloraSDKInit();
    service.FailNextRequest(7, "busy");
    PelloraLogOut();
    EXPECT_EQ(DeliverAndTake(), "login:100001:the-proof,logout:7|busy");
    EXPECT_TRUE(service.ZqCheckLoginStatus());
}

TEST_F(ChannelBridgeTest, OnlyTheServiceIsHeardAndTextsStayUTF8)
{
    PelloraSDKInit();
    DeliverAndTake();
    // The name and values are those of a proper login; only the sender, here the notification's
    // own address, differs from the service, and that alone must silence it.
    ChannelNotification forged;
    forged.name = kZqPlatformLoginResultNotification;
    forged.sender = &forged;
    forged.values = { { "mid", "intruder" }, { "token", "t" } };
    DefaultChannelNotificationCenter().Post(forged);
    EXPECT_EQ(DeliverAndTake(), "");

    ChannelNotification fromService = forged;
    fromService.sender = &service;
    // Without a token the message ends after the member, whose bytes must arrive unchanged. The
    // next post has a token but no member and must add nothing to the trace.
    fromService.values = { { "mid", "\xe7\x8e\xa9\xe5\xae\xb6" } };
    DefaultChannelNotificationCenter().Post(fromService);
    fromService.values = { { "token", "no-member" } };
    DefaultChannelNotificationCenter().Post(fromService);
    EXPECT_EQ(DeliverAndTake(), "login:\xe7\x8e\xa9\xe5\xae\xb6");
}

TEST(ChannelSettings, ReadsTheFileAndKeepsTheDefaultsOfWhatItLacks)
{
    LogCapture log;
    // Covers spaces around names and values, a comment after a value, and a value that itself
    // contains an equals sign: only the first one splits the line.
    ChannelSettings settings = ParseChannelSettings("# account\n appId = 77 \ntestMemberId=5 # the member\nbogus line\nother = 1\n"
                                                    "appKey = a=b\n");
    EXPECT_EQ(settings.appId, "77");
    EXPECT_EQ(settings.testMemberId, "5");
    EXPECT_EQ(settings.appKey, "a=b");
    // The text does not set this one, so the default remains. The two warnings below count lines
    // from 1, the comment line included.
    EXPECT_EQ(settings.merchantId, "326");
    EXPECT_EQ(log.CountContaining("channel.cfg line 4"), 1u);
    EXPECT_EQ(log.CountContaining("channel.cfg line 5"), 1u);

    TempFolder folder;
    EXPECT_EQ(ReadChannelSettings(folder.Path() + "/missing.cfg").appScheme, "ZqPlatformSDK3.0");
}

// The stand-in's proof is not in the data folder but in the file the environment names.
TEST(ChannelSettings, TheProofIsTheFirstLineOfTheFileTheEnvironmentNames)
{
    TempFolder folder;
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before it is read.
    std::ofstream(folder.Path() + "/channel.proof") << "the-proof\nmore\n";
    // The variable may be set where the tests run, so it is removed before the unset case is
    // checked.
    unsetenv("TARNU_CHANNEL_PROOF_FILE");
    EXPECT_EQ(ReadChannelProof(), "");
    setenv("TARNU_CHANNEL_PROOF_FILE", (folder.Path() + "/missing.proof").c_str(), 1);
    EXPECT_EQ(ReadChannelProof(), "");
    setenv("TARNU_CHANNEL_PROOF_FILE", (folder.Path() + "/channel.proof").c_str(), 1);
    EXPECT_EQ(ReadChannelProof(), "the-proof");
    unsetenv("TARNU_CHANNEL_PROOF_FILE");
}
}
