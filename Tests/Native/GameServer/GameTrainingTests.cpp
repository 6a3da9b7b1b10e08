// The role training over loopback: the training told on entering and when asked, trainings paid
// in scrolls, the stage finished by its points once confirmed, the training kept over a restart,
// and the refusals of a training without its cost and at the last stage.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int64_t kScrolls = 9001;

void ExpectTraining(GamePlayer& player, int32_t flag, int32_t stage, int32_t points, int64_t role)
{
    SocketStruct117 training;
    ASSERT_TRUE(player.Await(12701, &training));
    EXPECT_EQ(training.field1(), flag);
    EXPECT_EQ(training.field2(), stage);
    EXPECT_EQ(training.field3(), points);
    EXPECT_EQ(training.field4(), role);
}

int32_t Result(GamePlayer& player, int32_t id)
{
    SocketStruct092 result;
    return player.Await(id, &result) ? result.field1() : -1;
}

SocketStruct014 UseItem(int64_t uid)
{
    SocketStruct014 use;
    use.set_field1(uid);
    use.set_field2(-1);
    return use;
}

} // namespace

TEST(GameTraining, ScrollsTrainTheRoleThroughItsStages)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t role = 0;
    {
        GamePlayer player(world.Port());
        role = player.Join("tia", "Tia");
        ASSERT_NE(role, 0);
        ExpectTraining(player, 0, 1, 0, role);
        ASSERT_TRUE(EditWorldFile(path, "INSERT INTO items (id, role, item, count, position) VALUES (" + std::to_string(kScrolls) +
                                            ", " + std::to_string(role) + ", 601, 10, 5)"));

        // The first stage: a scroll for 10 points, and 30 finish it once confirmed.
        player.Send(10208, UseItem(kScrolls));
        EXPECT_EQ(Result(player, 12703), 0);
        SocketStruct187 count;
        ASSERT_TRUE(player.Await(10217, &count));
        EXPECT_EQ(count.field1(), kScrolls);
        EXPECT_EQ(count.field2(), 9);
        player.SendEmpty(12702);
        ExpectTraining(player, 0, 1, 10, role);
        for (int training = 0; training < 2; ++training)
        {
            player.Send(10208, UseItem(kScrolls));
            EXPECT_EQ(Result(player, 12703), 0);
        }
        player.SendEmpty(12701);
        ExpectTraining(player, 0, 1, 30, role);
        player.SendEmpty(12702);
        EXPECT_EQ(Result(player, 12702), 1) << "30 points finish the stage";
    }
    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("tia", "tia-password") && player.Enter(role));
    ExpectTraining(player, 1, 2, 0, role);

    // The second stage takes two scrolls a training: seven pay for three.
    for (int training = 0; training < 3; ++training)
    {
        player.Send(10208, UseItem(kScrolls));
        EXPECT_EQ(Result(player, 12703), 0);
    }
    player.Send(10208, UseItem(kScrolls));
    EXPECT_EQ(player.AwaitRefusal(), 1104);
    player.SendEmpty(12702);
    ExpectTraining(player, 1, 2, 30, role);

    // The last stage has none after it to train for, nor to move on to.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE role_training SET stage = 3, points = 100; UPDATE items SET count = 10"));
    player.Send(10208, UseItem(kScrolls));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    player.SendEmpty(12702);
    ExpectTraining(player, 1, 3, 100, role);
}
