// The timed tasks against the game server: one started at entry, its countdown and running value
// told, its result told when it ends and claimed with one of three options; five a day.
#include <chrono>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;
using namespace std::chrono_literals;

namespace
{

int64_t AwaitValue(GamePlayer& player, int32_t id, std::chrono::milliseconds timeout = 3s)
{
    SocketStruct084 value;
    EXPECT_TRUE(player.Await(id, &value, timeout)) << id;
    return value.field1();
}

// The day's count of timed tasks done (day count 34 of 10231).
int32_t DoneToday(GamePlayer& player)
{
    SocketStruct130 counts;
    EXPECT_TRUE(player.Await(10231, &counts));
    for (const SocketStruct103& count : counts.field3())
        if (count.field1() == 34)
            return count.field2();
    return -1;
}

} // namespace

TEST(GameTimedTask, StartedAtEntryFinishedOnTheServerAndClaimedFiveTimesADay)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().timedTaskSeconds = 1;
    world.Options().startLevel = 3;
    world.Options().startGold = 0;
    world.Options().startDiamonds = 25;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("tara", "Tara"), 0);
    EXPECT_EQ(DoneToday(player), 0);
    EXPECT_EQ(AwaitValue(player, 11503), 1) << "the countdown of the task started at entry";
    EXPECT_EQ(AwaitValue(player, 11505), 0);
    player.Send(23100, IntBody(1));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "still running";
    EXPECT_EQ(AwaitValue(player, 11504, 4s), 3) << "a second at level 3";

    player.Send(23100, IntBody(4));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "no fourth option";
    // Twice the result for 20 diamonds: 6 gold, 5 diamonds left; the next task starts.
    player.Send(23100, IntBody(3));
    EXPECT_EQ(AwaitValue(player, 10206), 6);
    EXPECT_EQ(AwaitValue(player, 10210), 5);
    EXPECT_EQ(AwaitValue(player, 20411), 6);
    EXPECT_EQ(DoneToday(player), 1);
    EXPECT_EQ(AwaitValue(player, 11503), 1);
    EXPECT_EQ(AwaitValue(player, 11504, 4s), 3);
    player.Send(23100, IntBody(2));
    EXPECT_EQ(player.AwaitRefusal(), 2106) << "1.3 times costs 10 diamonds";

    // Entering again tells the finished task as it stands.
    ASSERT_TRUE(player.Enter(player.roleId));
    EXPECT_EQ(DoneToday(player), 1);
    EXPECT_EQ(AwaitValue(player, 11504), 3);
    int64_t gold = 6;
    for (int done = 2; done <= 5; ++done)
    {
        player.Send(23100, IntBody(1));
        gold += 3;
        EXPECT_EQ(AwaitValue(player, 10206), gold);
        EXPECT_EQ(AwaitValue(player, 20411), 3);
        EXPECT_EQ(DoneToday(player), done);
        if (done == 5)
            break;
        EXPECT_EQ(AwaitValue(player, 11503), 1) << done;
        EXPECT_EQ(AwaitValue(player, 11504, 4s), 3) << done;
    }
    EXPECT_FALSE(player.Saw(11503, 1500ms)) << "five a day";
    player.Send(23100, IntBody(1));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    world.Stop();
}

TEST(GameTimedTask, NoneWhenTheTimeIsZero)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().timedTaskSeconds = 0;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("tara", "Tara"), 0);
    EXPECT_EQ(DoneToday(player), 0);
    EXPECT_FALSE(player.Saw(11503, 1500ms)) << "no task started at entry";
    player.Send(23100, IntBody(1));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    EXPECT_FALSE(player.Saw(11504, 100ms));
    world.Stop();
}
