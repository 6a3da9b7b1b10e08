// Energy over loopback: full for a new role, spent by a stage entry and refused when short, refilled
// over time and told to the role online, a refill bought for diamonds within the day's limit; the
// device's reminder of the energy full again.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kEnergyCopy = 1101;

class Energy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.Options().energySeconds = 1;
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        roleId = player->Join("mira", "Mira");
        ASSERT_NE(roleId, 0);
    }

    // The world file changed as the test needs, the role back in the game: its energy on entry (the
    // day's counts that come with it taken).
    int64_t Reenter(const std::string& sql)
    {
        player.reset();
        world.Stop();
        if (!EditWorldFile(folder.Path() + "/world.db", sql) || !world.Start())
            return -1;
        player = std::make_unique<GamePlayer>(world.Port());
        SocketStruct084 energy;
        if (!player->SignIn("mira", "mira-password") || !player->Enter(roleId) || !player->Await(10205, &energy) ||
            !player->Await(10231))
            return -1;
        return energy.field1();
    }

    std::string Role() const { return std::to_string(roleId); }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> player;
    int64_t roleId = 0;
};

} // namespace

TEST_F(Energy, AStageEntryTakesItsEnergyAndTheRefillIsTold)
{
    SocketStruct084 energy;
    ASSERT_TRUE(player->Await(10205, &energy));
    EXPECT_EQ(energy.field1(), 200);
    player->Send(10601, IntBody(kEnergyCopy));
    ASSERT_TRUE(player->Await(10205, &energy));
    EXPECT_EQ(energy.field1(), 194);
    ASSERT_TRUE(player->Await(10601));
    // A point a second comes back, each told as it comes.
    ASSERT_TRUE(player->Await(10205, &energy, 3s));
    EXPECT_EQ(energy.field1(), 195);

    // Refilled while away up to the cap, and short of a stage's energy.
    EXPECT_EQ(Reenter("INSERT OR REPLACE INTO energy (role, amount, since) VALUES (" + Role() +
                      ", 190, strftime('%s', 'now') - 60)"),
              200);
    EXPECT_EQ(Reenter("INSERT OR REPLACE INTO energy (role, amount, since) VALUES (" + Role() +
                      ", 3, strftime('%s', 'now') + 3600)"),
              3);
    player->Send(10601, IntBody(kEnergyCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2209);
    EXPECT_FALSE(player->Saw(10601, 200ms));
}

TEST_F(Energy, ARefillIsBoughtWithinTheDaysLimit)
{
    SocketStruct130 counts;
    ASSERT_TRUE(player->Await(10231, &counts));
    ASSERT_GE(counts.field3_size(), 1);
    EXPECT_EQ(counts.field3(0).field1(), 4);
    EXPECT_EQ(counts.field3(0).field2(), 0);
    player->SendEmpty(10205);
    EXPECT_EQ(player->AwaitRefusal(), 9553);  // full

    // Below the cap with diamonds for one refill (20); the day allows two.
    std::string low = "INSERT OR REPLACE INTO energy (role, amount, since) VALUES (" + Role() +
                      ", 50, strftime('%s', 'now') + 3600); ";
    ASSERT_EQ(Reenter(low + "UPDATE roles SET diamonds = 30 WHERE id = " + Role()), 50);
    player->SendEmpty(10205);
    SocketStruct084 energy;
    ASSERT_TRUE(player->Await(10205, &energy));
    EXPECT_EQ(energy.field1(), 200);
    ASSERT_TRUE(player->Await(10231, &counts));
    EXPECT_EQ(counts.field3(0).field2(), 1);
    ASSERT_EQ(Reenter(low), 50);
    player->SendEmpty(10205);
    EXPECT_EQ(player->AwaitRefusal(), 2106);  // not enough diamonds
    ASSERT_EQ(Reenter(low + "UPDATE roles SET diamonds = 100 WHERE id = " + Role()), 50);
    player->SendEmpty(10205);
    ASSERT_TRUE(player->Await(10205, &energy));
    EXPECT_EQ(energy.field1(), 200);
    ASSERT_EQ(Reenter(low), 50);
    player->SendEmpty(10205);
    EXPECT_EQ(player->AwaitRefusal(), 2202);
}

TEST(EnergyReminder, TheDeviceIsToldWhenTheSpentEnergyIsFullAgain)
{
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    world.Options().energySeconds = 360;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("ned", "Ned"), 0);
    SocketStruct208 reminders;
    ASSERT_TRUE(player.Await(10125, &reminders));
    ASSERT_EQ(reminders.field1_size(), 1);
    EXPECT_EQ(reminders.field1(0).field1(), 2);
    EXPECT_EQ(reminders.field1(0).field3(), 0) << "full: nothing to remind of";

    // Six points at six minutes each are full again in 36 minutes.
    player.Send(10601, IntBody(kEnergyCopy));
    ASSERT_TRUE(player.Await(10125, &reminders));
    ASSERT_EQ(reminders.field1_size(), 1);
    EXPECT_EQ(reminders.field1(0).field2(), "0:36");
    EXPECT_EQ(reminders.field1(0).field3(), 1);
    EXPECT_EQ(reminders.field1(0).field4(), "Your energy is full again.");
}
