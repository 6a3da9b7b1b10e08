// The server program under faults: killed outright in the middle of a burst of purchases and
// started again on its world file, and clients that vanish mid-frame, declare a 2 GB frame or flood
// it with frames while another player is served.
#include <gtest/gtest.h>

#include <climits>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/ServerChild.h"
#include "Tools/GameServer/Database.h"

using namespace socket_struct;

namespace
{

// The merchant's bronze helm (kHelmGoods): 200 gold, one to a slot.
constexpr int64_t kHelmPrice = 200;

std::vector<std::string> ServerArguments(const std::string& db)
{
    return {"--port", "0", "--db", db, "--data", SampleTablesFolder(), "--time-limit", "60"};
}

int64_t ReadNumber(gameserver::Database& db, const char* sql, int64_t role)
{
    gameserver::Statement* s = db.Prepare(sql);
    return s && s->Bind(1, role).Step() ? s->Int(0) : -1;
}

} // namespace

TEST(GameFaults, AKillDuringPurchasesLeavesNoItemWithoutItsPayment)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    int64_t role = 0, goldBefore = 0;
    {
        ServerChild server(ServerArguments(path));
        uint16_t port = ListeningPort(server.FirstLine());
        ASSERT_NE(port, 0);
        GamePlayer buyer(port);
        SocketStruct204 snapshot;
        role = buyer.Join("buyer", "Buyer", &snapshot);
        ASSERT_NE(role, 0);
        goldBefore = snapshot.field2().field12();
        // More purchases than the gold pays for, all at once; the server dies after the first is answered.
        std::string burst;
        for (int i = 0; i < 40; ++i)
            burst += serverkit::EncodeFrame(11501, IntBody(kHelmGoods).SerializeAsString());
        buyer.Link().Send(burst);
        ASSERT_TRUE(buyer.Await(11502));
        kill(server.pid, SIGKILL);
        EXPECT_EQ(server.Wait(5s), -1);
    }
    int64_t goldShown = -1;
    {
        // The world file opens again, recovered from its journal, and the buyer plays on.
        ServerChild server(ServerArguments(path));
        uint16_t port = ListeningPort(server.FirstLine());
        ASSERT_NE(port, 0);
        GamePlayer buyer(port);
        SocketStruct204 snapshot;
        ASSERT_TRUE(buyer.SignIn("buyer", "buyer-password"));
        ASSERT_TRUE(buyer.Enter(role, &snapshot));
        goldShown = snapshot.field2().field12();
        kill(server.pid, SIGTERM);
        EXPECT_EQ(server.Wait(10s), 0);
    }
    gameserver::Database db;
    std::string error;
    ASSERT_TRUE(db.Open(path, error)) << error;
    int64_t gold = ReadNumber(db, "SELECT gold FROM roles WHERE id = ?1", role);
    int64_t helms = ReadNumber(db, "SELECT COUNT(*) FROM items WHERE role = ?1 AND item = 1002", role);
    EXPECT_GE(helms, 1);
    EXPECT_EQ(gold, goldShown);
    EXPECT_EQ(goldBefore - gold, helms * kHelmPrice) << helms << " helms";
}

TEST(GameFaults, BrokenAndFloodingClientsNeitherSlowTheOthersNorGrowTheServer)
{
    TempFolder folder;
    ServerChild server(ServerArguments(folder.Path() + "/world.db"));
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    GamePlayer probe(port);
    ASSERT_NE(probe.Join("probe", "Probe"), 0);
    long before = ResidentKib(server.pid);
    ASSERT_GT(before, 0);

    {
        // Half a frame, then gone.
        LoopbackClient vanishing(port);
        vanishing.Send(serverkit::EncodeFrameHeader(100, 10110) + "abc");
    }
    LoopbackClient huge(port);
    huge.Send(serverkit::EncodeFrameHeader(INT_MAX, 10110));
    EXPECT_TRUE(huge.WaitClosed());

    LoopbackClient flood(port);
    std::string frames;
    for (int i = 0; i < 10000; ++i)
        frames += serverkit::EncodeFrame(10118, "");
    flood.Send(frames);
    // The probe's requests are answered while the flood is served, each well within the wait.
    for (int i = 1; i <= 20; ++i)
    {
        probe.Send(10110, LongBody(i));
        SocketStruct054 clock;
        ASSERT_TRUE(probe.Await(10111, &clock, 2s)) << "request " << i;
        EXPECT_EQ(clock.field2(), i);
    }
    int answered = 0;
    serverkit::Frame frame;
    while (answered < 10000 && flood.Receive(frame, 5s))
        answered += frame.id == 10118 ? 1 : 0;
    EXPECT_EQ(answered, 10000);
    long after = ResidentKib(server.pid);
    EXPECT_LT(after - before, 16 * 1024) << before << " KiB before, " << after << " KiB after";
}
