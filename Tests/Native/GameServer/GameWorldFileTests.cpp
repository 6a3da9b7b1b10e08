// The world file: a damaged, an empty or a held file keeps the server from starting, with a clear
// reason; and under a steady write load the write-ahead log stays small while a kill loses nothing
// acknowledged.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/ServerChild.h"

using namespace socket_struct;

namespace
{

// Opens a server on the file; the error when it refuses.
std::string OpenError(const std::string& path)
{
    gameserver::GameServer server;
    gameserver::GameServerOptions options;
    options.databasePath = path;
    options.dataFolder = SampleTablesFolder();
    std::string error;
    return server.Open(options, error) ? std::string() : error;
}

// A world with a few players in it, the server stopped.
void MakeWorld(const std::string& path)
{
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    for (int i = 0; i < 8; ++i)
    {
        GamePlayer player(world.Port());
        ASSERT_NE(player.Join("keeper" + std::to_string(i), "Keeper" + std::to_string(i)), 0);
    }
}

} // namespace

TEST(GameWorldFile, DamagedEmptyAndHeldFilesAreRefused)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    MakeWorld(path);
    ASSERT_EQ(OpenError(path), "");

    {
        // A second server on a file one already serves.
        gameserver::GameServer first;
        gameserver::GameServerOptions options;
        options.databasePath = path;
        options.dataFolder = SampleTablesFolder();
        std::string error;
        ASSERT_TRUE(first.Open(options, error)) << error;
        EXPECT_EQ(OpenError(path), "the database " + path + " is in use by another server");
    }
    EXPECT_EQ(OpenError(path), "") << "the lock goes with the server";

    // Pages in the middle of the file overwritten.
    std::string damaged = folder.Path() + "/damaged.db";
    std::filesystem::copy_file(path, damaged);
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 * 4096);
        std::string garbage(2 * 4096, '\xa5');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    std::string error = OpenError(damaged);
    EXPECT_NE(error.find("the database " + damaged + " is damaged"), std::string::npos) << error;

    // A file that exists and is empty is refused; a missing one is a new world.
    std::string empty = folder.Path() + "/empty.db";
    std::ofstream(empty).close();
    EXPECT_EQ(OpenError(empty), "the database " + empty + " is an empty file; remove it to start a new world");
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
    EXPECT_EQ(OpenError(folder.Path() + "/new.db"), "");

    // The program says so and ends with status 1.
    ServerChild program({"--port", "0", "--db", empty, "--data", SampleTablesFolder()});
    EXPECT_EQ(program.Wait(10s), 1);
    EXPECT_NE(program.Printed(1s).find("is an empty file"), std::string::npos) << program.printed;
}

TEST(GameWorldFile, TheLogStaysSmallUnderSteadyWritesAndAKillKeepsWhatWasAcknowledged)
{
    constexpr int kChanges = 50000;
    constexpr int kBurst = 250;  // purchases and sales sent before their answers are read
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    std::vector<std::string> arguments = {"--port", "0", "--db", path, "--data", SampleTablesFolder(), "--start-gold", "2000000000"};
    int64_t role = 0, goldAcknowledged = -1;
    uintmax_t largestLog = 0;
    {
        ServerChild server(arguments);
        uint16_t port = ListeningPort(server.FirstLine());
        ASSERT_NE(port, 0);
        GamePlayer trader(port);
        role = trader.Join("trader", "Trader");
        ASSERT_NE(role, 0);
        // A potion bought, then bought and sold again and again: each a change of the world.
        trader.Send(11501, IntBody(kPotionGoods));
        SocketStruct185 potion;
        ASSERT_TRUE(trader.Await(10215, &potion));
        SocketStruct041 sale;
        sale.set_field1(potion.field1());
        sale.set_field2(1);
        std::string burst;
        for (int i = 0; i < kBurst / 2; ++i)
            burst += serverkit::EncodeFrame(11501, IntBody(kPotionGoods).SerializeAsString()) +
                     serverkit::EncodeFrame(10214, sale.SerializeAsString());
        for (int sent = 0; sent < kChanges; sent += kBurst)
        {
            trader.Link().Send(burst + serverkit::EncodeFrame(10110, LongBody(sent).SerializeAsString()));
            serverkit::Frame frame;
            int refusals = 0;
            while (trader.Link().Receive(frame, 5s) && frame.id != 10111)
            {
                refusals += frame.id == 10106;
                SocketStruct084 gold;
                if (frame.id == 10206 && gold.ParseFromString(frame.body))
                    goldAcknowledged = gold.field1();
            }
            ASSERT_EQ(frame.id, 10111) << "no answer after " << sent << " changes";
            ASSERT_EQ(refusals, 0) << "after " << sent << " changes";
            std::error_code none;
            largestLog = std::max(largestLog, std::filesystem::file_size(path + "-wal", none));
        }
        kill(server.pid, SIGKILL);
        EXPECT_EQ(server.Wait(5s), -1);
    }
    // The log is checkpointed and starts over: it stays near its kept size, not a size per change.
    std::printf("write-ahead log: at most %ju bytes over %d changes\n", largestLog, kChanges);
    EXPECT_LT(largestLog, 12u << 20) << largestLog << " bytes of log";
    EXPECT_LT(std::filesystem::file_size(path), 4u << 20);

    ServerChild server(arguments);
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    GamePlayer trader(port);
    SocketStruct204 snapshot;
    ASSERT_TRUE(trader.SignIn("trader", "trader-password"));
    ASSERT_TRUE(trader.Enter(role, &snapshot));
    EXPECT_EQ(snapshot.field2().field12(), goldAcknowledged);
}
