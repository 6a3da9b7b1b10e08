// The session's small answers: the clock sync carries the server's time with the client's own
// stamp, and a suggested role name is drawn from the name table's family and given names.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

TEST(GameSession, TheClockSyncAnswersWithTheServersTimeAndTheClientsStamp)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    int64_t before = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    player.Send(10110, LongBody(424242));
    SocketStruct054 clock;
    ASSERT_TRUE(player.Await(10111, &clock));
    int64_t after = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_GE(clock.field1(), before);
    EXPECT_LE(clock.field1(), after);
    EXPECT_EQ(clock.field2(), 424242);
}

TEST(GameSession, ASuggestedNameIsAFamilyNameWithAGivenName)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    player.Send(10117, IntBody(0));
    EXPECT_EQ(player.AwaitRefusal(), 32800) << "names are suggested to a signed-in account";
    ASSERT_TRUE(player.SignIn("pia", "secret"));
    for (int kind : {0, 1})
    {
        player.Send(10117, IntBody(kind));
        SocketStruct263 suggested;
        ASSERT_TRUE(player.Await(10123, &suggested));
        EXPECT_FALSE(suggested.field1().empty()) << "kind " << kind;
    }
}

// A stopped server listens no more before it closes its sessions: a client reconnecting while it
// stops finds the port closed instead of a connection the stop resets (which had the client start
// its game data afresh for a server that was going).
TEST(GameSession, AStoppedServerTakesNoNewConnection)
{
    TempFolder folder;
    gameserver::GameServerOptions options;
    options.databasePath = folder.Path() + "/world.db";
    options.dataFolder = SampleTablesFolder();
    gameserver::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Open(options, error)) << error;
    std::thread serving([&server] { server.Run(std::chrono::seconds(120)); });
    GamePlayer player(server.Port());
    player.Send(10110, LongBody(1));
    ASSERT_TRUE(player.Await(10111));
    server.Stop();
    serving.join();

    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}
