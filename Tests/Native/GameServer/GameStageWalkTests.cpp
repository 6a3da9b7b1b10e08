// The stage walk over loopback: the walk's state, steps by tap and automatically from the step the
// client shows, the day's actions, the guard's battle on the path's last step (refused when too
// fast, and a win opens the next stage) and actions bought for diamonds.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kFirstWalkStage = 1000;
constexpr int32_t kWalkPathSteps = 9;

class StageWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.Options().teamMinSeconds = 1;
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        ASSERT_NE(player->roleId = player->Join("mira", "Mira"), 0);
    }

    // The walk's state: stage, step and actions left.
    SocketStruct099 State()
    {
        SocketStruct099 state;
        EXPECT_TRUE(player->Await(11701, &state));
        return state;
    }

    void ExpectState(int32_t stage, int32_t step, int32_t actions)
    {
        SocketStruct099 state = State();
        EXPECT_EQ(state.field1(), stage);
        EXPECT_EQ(state.field2(), step);
        EXPECT_EQ(state.field3(), actions);
    }

    void Step(int32_t id, int32_t from)
    {
        player->Send(id, IntBody(from));
        ASSERT_TRUE(player->Await(id));
    }

    static SocketStruct009 GuardResult(int32_t stage, int32_t damage)
    {
        SocketStruct009 result;
        result.set_field2(stage);
        result.set_field7(1);
        result.set_field8(damage);
        return result;
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> player;
};

} // namespace

TEST_F(StageWalk, StepsTakeTheDaysActionsAndTheGuardOpensTheNextStage)
{
    player->SendEmpty(11701);
    ExpectState(kFirstWalkStage, 0, 10);
    // From a step the server does not stand on: refused, the state told again.
    player->Send(11703, IntBody(1));
    EXPECT_EQ(player->AwaitRefusal(), 9553);
    ExpectState(kFirstWalkStage, 0, 10);
    Step(11703, 0);
    ExpectState(kFirstWalkStage, 1, 9);
    Step(11702, 1);
    ExpectState(kFirstWalkStage, 2, 8);
    player->Send(11704, IntBody(kFirstWalkStage));
    EXPECT_EQ(player->AwaitRefusal(), 2201);  // no guard here
    for (int32_t step = 2; step < kWalkPathSteps - 1; ++step)
    {
        Step(11703, step);
        State();
    }
    player->Send(11703, IntBody(kWalkPathSteps - 1));
    EXPECT_EQ(player->AwaitRefusal(), 2201);  // the guard stands in the way

    player->Send(11704, IntBody(kFirstWalkStage));
    ASSERT_TRUE(player->Await(11704));
    player->Send(11705, GuardResult(kFirstWalkStage, 100));
    EXPECT_EQ(player->AwaitRefusal(), 2203);  // faster than a battle can be
    player->Send(11705, GuardResult(kFirstWalkStage, 100));
    EXPECT_EQ(player->AwaitRefusal(), 2203);  // settled already
    player->Send(11704, IntBody(kFirstWalkStage));
    ASSERT_TRUE(player->Await(11704));
    std::this_thread::sleep_for(1100ms);
    player->Send(11705, GuardResult(kFirstWalkStage, 50000000));
    EXPECT_EQ(player->AwaitRefusal(), 2203);  // beyond the role's reach
    player->Send(11704, IntBody(kFirstWalkStage));
    ASSERT_TRUE(player->Await(11704));
    std::this_thread::sleep_for(1100ms);
    player->Send(11705, GuardResult(kFirstWalkStage, 100));
    SocketStruct234 passed;
    ASSERT_TRUE(player->Await(11705, &passed));
    EXPECT_EQ(passed.field1(), kFirstWalkStage + 1);
    player->SendEmpty(11701);
    ExpectState(kFirstWalkStage + 1, 0, 2);
}

TEST_F(StageWalk, ActionsRunOutAndAreBought)
{
    for (int32_t step = 0; step < kWalkPathSteps - 1; ++step)
    {
        Step(11702, step);
        State();
    }
    player->SendEmpty(11706);
    EXPECT_EQ(player->AwaitRefusal(), 2106) << "walk actions are bought with diamonds";
    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db",
                              "UPDATE stage_walks SET stage = 1001, step = 0; UPDATE roles SET diamonds = 150"));
    ASSERT_TRUE(world.Start());
    player = std::make_unique<GamePlayer>(world.Port());
    ASSERT_TRUE(player->SignIn("mira", "mira-password") && player->Enter(role));
    Step(11702, 0);
    ExpectState(kFirstWalkStage + 1, 1, 1);
    Step(11702, 1);
    ExpectState(kFirstWalkStage + 1, 2, 0);
    player->Send(11702, IntBody(2));
    EXPECT_EQ(player->AwaitRefusal(), 2202);
    player->SendEmpty(11706);
    ASSERT_TRUE(player->Await(11706));
    ExpectState(kFirstWalkStage + 1, 2, 5);
}
