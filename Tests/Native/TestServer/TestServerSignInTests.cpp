#include <gtest/gtest.h>

#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/TestServer/ServerThread.h"
#include "socket_struct.pb.h"

using namespace testserver;
using namespace serverkit;
using namespace socket_struct;

namespace
{

const char* kToken = "tarnu-test-token";

SocketStruct011 AccountRequest(const std::string& member, const std::string& token)
{
    SocketStruct011 request;
    request.set_field3(token);
    request.set_field5(member);
    return request;
}

SocketStruct013 EchoOf(const SocketStruct285& account)
{
    SocketStruct013 request;
    request.set_field1(account.field1());
    request.set_field2(account.field2());
    request.set_field4(account.field4());
    return request;
}

// Signs in with the default scenario's account and returns its reply.
SocketStruct285 SignIn(LoopbackClient& client)
{
    client.SendMessage(10102, AccountRequest("10001", kToken));
    SocketStruct285 account;
    SocketStruct090 address;
    SocketStruct084 stamp;
    EXPECT_TRUE(client.ReceiveMessage(10102, account));
    EXPECT_TRUE(client.ReceiveMessage(10103, address));
    EXPECT_TRUE(client.ReceiveMessage(10105, stamp));
    return account;
}

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

TEST(TestServerSignIn, AnswersTheSignInRoadAsTheScenarioSays)
{
    LogCapture log;
    ServerThread server;
    server.Start();
    LoopbackClient client(server.Port());
    std::string port = std::to_string(server.Port());

    client.SendMessage(10102, AccountRequest("10001", kToken));
    SocketStruct285 account;
    ASSERT_TRUE(client.ReceiveMessage(10102, account));
    EXPECT_EQ(account.field1(), 7001);
    EXPECT_EQ(account.field2(), "account-b");
    EXPECT_EQ(account.field4(), "account-d");
    ASSERT_EQ(account.field3_size(), 1);
    ASSERT_EQ(account.field3(0).field2_size(), 1);
    EXPECT_EQ(account.field3(0).field2(0).field3(), "127.0.0.1:" + port);
    SocketStruct090 address;
    ASSERT_TRUE(client.ReceiveMessage(10103, address));
    EXPECT_EQ(address.field1(), "127.0.0.1|127.0.0.1:" + port);
    SocketStruct084 stamp;
    ASSERT_TRUE(client.ReceiveMessage(10105, stamp));
    EXPECT_NEAR(static_cast<double>(stamp.field1()), static_cast<double>(NowMs()), 5000.0);

    client.SendMessage(10104, EchoOf(account));
    SocketStruct215 roles;
    ASSERT_TRUE(client.ReceiveMessage(10104, roles));
    ASSERT_EQ(roles.field1_size(), 1);
    EXPECT_EQ(roles.field1(0).field1(), 900001);
    EXPECT_EQ(roles.field1(0).field3(), 2);

    SocketStruct083 enter;
    enter.set_field1(900001);
    client.SendMessage(10109, enter);
    SocketStruct207 entered;
    ASSERT_TRUE(client.ReceiveMessage(10110, entered));
    ASSERT_TRUE(entered.has_field1()) << "the snapshot is the message's first field";
    const SocketStruct204& snapshot = entered.field1();
    EXPECT_EQ(snapshot.field2().field1(), 900001);
    EXPECT_EQ(snapshot.field2().field3(), 2);
    // Every nested record the enter-game handler reads is there.
    const google::protobuf::Reflection* reflection = snapshot.GetReflection();
    for (int number : {2, 3, 4, 7, 8, 9, 13, 16, 18, 19, 20, 21, 24})
        EXPECT_TRUE(reflection->HasField(snapshot, snapshot.GetDescriptor()->FindFieldByNumber(number))) << number;
    EXPECT_TRUE(snapshot.field2().has_field34());

    EXPECT_TRUE(server.Server().Failures().empty());
    std::string line = server.WaitForTranscript("id=10102");
    EXPECT_NE(line.find("field3: \"***\""), std::string::npos) << line;
    EXPECT_NE(line.find("field5: \"10001\""), std::string::npos) << line;
    for (const std::string& l : server.Server().GetTranscript().Lines())
        EXPECT_EQ(l.find(kToken), std::string::npos) << l;
    EXPECT_EQ(log.CountContaining(kToken), 0u);
}

TEST(TestServerSignIn, ALevelOfOneTakesTheNewcomerRoad)
{
    ServerThread server;
    server.Server().SetSetting("level", "1");
    server.Start();
    LoopbackClient client(server.Port());
    SocketStruct083 enter;
    enter.set_field1(900001);
    client.SendMessage(10109, enter);
    SocketStruct207 entered;
    ASSERT_TRUE(client.ReceiveMessage(10110, entered));
    EXPECT_EQ(entered.field1().field2().field3(), 1);
}

TEST(TestServerSignIn, AChangedEchoFieldFailsTheRun)
{
    struct Case
    {
        int field;
        void (*change)(SocketStruct013&);
        const char* failure;
    };
    const Case cases[] = {
        {1, [](SocketStruct013& r) { r.set_field1(7002); }, "request 10104 field 1 is 7002, expected 7001"},
        {2, [](SocketStruct013& r) { r.set_field2("other"); }, "request 10104 field 2 is other, expected account-b"},
        {4, [](SocketStruct013& r) { r.clear_field4(); }, "request 10104 field 4 is , expected account-d"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field);
        LogCapture log;
        ServerThread server;
        server.Start();
        LoopbackClient client(server.Port());
        SocketStruct013 echo = EchoOf(SignIn(client));
        c.change(echo);
        client.SendMessage(10104, echo);
        SocketStruct215 roles;
        EXPECT_TRUE(client.ReceiveMessage(10104, roles));
        EXPECT_EQ(server.Server().Failures(), std::vector<std::string>{c.failure});
        EXPECT_NE(server.WaitForTranscript("check failed: request 10104 field " + std::to_string(c.field)), "");
    }
}

TEST(TestServerSignIn, AWrongTokenOrMemberIsAnsweredWith10106AndClosed)
{
    struct Case
    {
        const char* member;
        const char* token;
    };
    const Case cases[] = {{"10001", "guessed-token"}, {"10002", kToken}, {"", ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.member);
        LogCapture log;
        ServerThread server;
        server.Start();
        LoopbackClient client(server.Port());
        client.SendMessage(10102, AccountRequest(c.member, c.token));
        SocketStruct159 result;
        ASSERT_TRUE(client.ReceiveMessage(10106, result));
        EXPECT_EQ(result.field1(), 1);
        EXPECT_TRUE(client.WaitClosed());
        std::string line = server.WaitForTranscript("refused: request 10102");
        EXPECT_NE(line, "");
        EXPECT_EQ(line.find("guessed-token"), std::string::npos) << line;
        EXPECT_EQ(log.CountContaining("guessed-token"), 0u);
        EXPECT_TRUE(server.Server().Failures().empty());
    }
}

TEST(TestServerClock, AnswersWithItsOffsetAndTheEchoedTicks)
{
    ServerThread server;
    const int64_t offset = 86400000;
    server.Server().SetSetting("clock-offset-ms", std::to_string(offset));
    server.Start();
    LoopbackClient client(server.Port());
    SocketStruct083 request;
    request.set_field1(637000000000000000);
    client.SendMessage(10110, request);
    SocketStruct054 answer;
    ASSERT_TRUE(client.ReceiveMessage(10111, answer));
    EXPECT_EQ(answer.field2(), 637000000000000000);
    EXPECT_NEAR(static_cast<double>(answer.field1() - offset), static_cast<double>(NowMs()), 5000.0);
}

TEST(TestServerHeartbeat, IsAnsweredUntilSilenced)
{
    ServerThread server;
    server.Start();
    LoopbackClient client(server.Port());
    Frame frame;
    client.SendFrame(10118);
    ASSERT_TRUE(client.Receive(frame));
    EXPECT_EQ(frame.id, 10118);
    server.Server().SetSilent(10118, true);
    client.SendFrame(10118);
    EXPECT_NE(server.WaitForTranscript("id=10118 tag=0 bytes=0 silenced"), "");
    EXPECT_FALSE(client.Receive(frame, 200ms));
    server.Server().SetSilent(10118, false);
    client.SendFrame(10118);
    ASSERT_TRUE(client.Receive(frame));
    EXPECT_EQ(frame.id, 10118);
}

TEST(TestServerSignIn, RefusalAlternativesAdmitEitherAccountAndMaskBothSecrets)
{
    const std::string scenario = "set member 10001\nset token tok-secret\nset account tarnu\nset password pass-secret\n"
                                 "on 10102 SocketStruct011\n"
                                 "  refuse 5 ${member}\n  refuse 3 ${token}\n  or\n  refuse 1 ${account}\n  refuse 2 ${password}\n"
                                 "  reply 10105 SocketStruct084 { field1: 5 }\n"
                                 "end\n"
                                 "refusal\n  reply 10106 SocketStruct159 { field1: 1 }\nend\n";
    struct Case
    {
        const char* account;
        const char* password;
        const char* token;
        const char* member;
        bool admitted;
    };
    const Case cases[] = {
        {"", "", "tok-secret", "10001", true},
        {"tarnu", "pass-secret", "", "", true},
        {"tarnu", "guessed", "", "", false},
        {"tarnu", "pass-secret", "tok-secret", "10002", true},
        {"other", "pass-secret", "tok-secret", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.account) + "/" + c.member);
        LogCapture log;
        ServerThread server(scenario);
        server.Start();
        LoopbackClient client(server.Port());
        SocketStruct011 request = AccountRequest(c.member, c.token);
        request.set_field1(c.account);
        request.set_field2(c.password);
        client.SendMessage(10102, request);
        if (c.admitted)
        {
            SocketStruct084 stamp;
            EXPECT_TRUE(client.ReceiveMessage(10105, stamp));
        }
        else
        {
            SocketStruct159 result;
            EXPECT_TRUE(client.ReceiveMessage(10106, result));
            EXPECT_TRUE(client.WaitClosed());
        }
        std::string line = server.WaitForTranscript(" id=10102 ");
        EXPECT_EQ(line.find("pass-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-secret"), std::string::npos) << line;
        EXPECT_EQ(log.CountContaining("pass-secret") + log.CountContaining("tok-secret"), 0u);
        EXPECT_TRUE(server.Server().Failures().empty());
    }
}
