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
constexpr int32_t kSlime = 11;     // level 1, 300 life: two blows of a level 1 role
constexpr int32_t kMineLord = 20;  // level 5, 1600 life and 20 defence: sixteen blows
// The least a guard's battle of one slime takes: the walk to it and two blows.
constexpr auto kSlimeFightTime = std::chrono::milliseconds(2700);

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

    static SocketStruct009 GuardResult(int32_t stage, int32_t damage,
                                       std::initializer_list<std::pair<int32_t, int32_t>> kills = {{kSlime, 1}})
    {
        SocketStruct009 result;
        result.set_field2(stage);
        result.set_field7(1);
        result.set_field8(damage);
        for (const auto& kill : kills)
        {
            StructMonsterCount* entry = result.add_field6();
            entry->set_field1(kill.first);
            entry->set_field2(kill.second);
        }
        return result;
    }

    // The marker walked from the path's start to the step before the guard.
    void WalkToGuard()
    {
        for (int32_t step = 0; step < kWalkPathSteps - 1; ++step)
        {
            Step(11703, step);
            State();
        }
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
    std::this_thread::sleep_for(kSlimeFightTime);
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

// A guard's win takes what its kills take the role: refused without a kill, with a monster of no
// table, and before its blows could fell the kill (each after the team's least time).
TEST_F(StageWalk, AGuardsWinFasterThanItsKillsAllowIsRefused)
{
    struct Case
    {
        const char* what;
        std::chrono::milliseconds after;
        std::initializer_list<std::pair<int32_t, int32_t>> kills;
    };
    const Case cases[] = {
        {"no kill", 1100ms, {}},
        {"a monster of no table", 1100ms, {{99, 1}}},
        {"the Mine Lord felled in less than its sixteen blows and the walk to it", kSlimeFightTime, {{kMineLord, 1}}},
    };
    WalkToGuard();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        player->Send(11704, IntBody(kFirstWalkStage));
        ASSERT_TRUE(player->Await(11704));
        std::this_thread::sleep_for(c.after);
        player->Send(11705, GuardResult(kFirstWalkStage, 100, c.kills));
        EXPECT_EQ(player->AwaitRefusal(), 2203);
    }
    player->SendEmpty(11701);
    ExpectState(kFirstWalkStage, kWalkPathSteps - 1, 2);
}
