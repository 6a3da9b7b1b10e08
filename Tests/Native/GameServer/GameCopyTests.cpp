// Copies over loopback: the chapter map in the snapshot, entering a copy with its checks, battle
// results checked before any reward (a table of honest and forged results), a repeated result, a
// stage's entries told and bought, a paid sweep, the progress kept across a restart, and the role's strength for the battle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/BattleCheck.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/TextTable.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kFirstCopy = 1101;  // 4 wolves (13) and 3 slimes (11): swept in 14
constexpr int32_t kSecondCopy = 1102; // opened by the first
constexpr int32_t kRefusedResult = 2203;

struct Kill
{
    int32_t monster;
    int32_t count;
};

SocketStruct009 Result(int32_t stage, int32_t seconds, int32_t stars, int32_t chain, int32_t damage, int32_t score,
                       std::vector<Kill> kills, int32_t won = 1)
{
    SocketStruct009 body;
    body.set_field2(stage);
    body.set_field3(seconds);
    body.set_field4(stars);
    body.set_field5(chain);
    body.set_field7(won);
    body.set_field8(damage);
    body.set_field9(0);
    body.set_field10(score);
    for (const Kill& kill : kills)
    {
        StructMonsterCount* count = body.add_field6();
        count->set_field1(kill.monster);
        count->set_field2(kill.count);
    }
    return body;
}

// Twenty seconds, a chain of 30, every monster: a score of 400 (of the 558 they allow) earns two stars.
SocketStruct009 HonestWin(int32_t stage = kFirstCopy)
{
    return Result(stage, 20, 2, 30, 5000, 400, {{13, 4}, {11, 3}});
}

bool Contains(const std::string& list, int32_t id)
{
    return ("," + list + ",").find("," + std::to_string(id) + ",") != std::string::npos;
}

class Copies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The results of this fixture claim their seconds without the test waiting them out.
        world.Options().clockSlackSeconds = 600;
        ASSERT_TRUE(world.Start());
    }

    // A new role of the warrior class, in the game.
    std::unique_ptr<GamePlayer> NewPlayer(const std::string& name, SocketStruct204* snapshot = nullptr)
    {
        auto player = std::make_unique<GamePlayer>(world.Port());
        if (!player->SignIn(name, "secret"))
            return nullptr;
        player->roleId = player->CreateRole(name, 0);
        if (player->roleId == 0 || !player->Enter(player->roleId, snapshot))
            return nullptr;
        return player;
    }

    bool EnterCopy(GamePlayer& player, int32_t copy)
    {
        player.Send(10601, IntBody(copy));
        SocketStruct092 start;
        return player.Await(10601) && player.Await(11111, &start) && start.field1() == copy;
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
};

} // namespace

TEST_F(Copies, TheMapOpensCopiesByTheOnesPassed)
{
    SocketStruct204 snapshot;
    auto player = NewPlayer("Mira", &snapshot);
    ASSERT_TRUE(player);
    EXPECT_EQ(snapshot.field5_size(), 0);
    EXPECT_TRUE(Contains(snapshot.field2().field18(), kFirstCopy)) << snapshot.field2().field18();
    EXPECT_FALSE(Contains(snapshot.field2().field18(), kSecondCopy));
    EXPECT_EQ(snapshot.field2().field19(), "1");

    player->Send(10601, IntBody(kSecondCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2201);
    player->Send(10601, IntBody(9999));
    EXPECT_EQ(player->AwaitRefusal(), 9553);

    ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    player->Send(10602, HonestWin());
    SocketStruct293 reward;
    ASSERT_TRUE(player->Await(10602, &reward));
    EXPECT_EQ(reward.field5().field1(), kFirstCopy);
    EXPECT_EQ(reward.field5().field2(), 2);
    EXPECT_EQ(reward.field4(), 200);  // the stage's gold
    ASSERT_TRUE(EnterCopy(*player, kSecondCopy));

    // The passed copy and its successor are in the snapshot after a restart.
    player.reset();
    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    SocketStruct204 later;
    SocketStruct215 roles;
    ASSERT_TRUE(again.SignIn("Mira", "secret", &roles));
    ASSERT_EQ(roles.field1_size(), 1);
    ASSERT_TRUE(again.Enter(roles.field1(0).field1(), &later));
    ASSERT_EQ(later.field5_size(), 1);
    EXPECT_EQ(later.field5(0).field1(), kFirstCopy);
    EXPECT_EQ(later.field5(0).field2(), 2);
    EXPECT_TRUE(Contains(later.field2().field18(), kSecondCopy)) << later.field2().field18();
}

TEST_F(Copies, ResultsAreRewardedOnlyWhenPlausible)
{
    struct Case
    {
        const char* what;
        SocketStruct009 result;
        bool accepted;
    };
    const Case cases[] = {
        {"a normal win", HonestWin(), true},
        {"faster than the stage allows", Result(kFirstCopy, 4, 2, 30, 5000, 400, {{13, 4}, {11, 3}}), false},
        {"every kill, no damage, 4 s", Result(kFirstCopy, 4, 3, 0, 0, 549, {{13, 4}, {11, 3}}), false},
        {"damage beyond the role's reach", Result(kFirstCopy, 20, 2, 30, 10000000, 400, {{13, 4}, {11, 3}}), false},
        {"a monster not in the stage", Result(kFirstCopy, 20, 2, 30, 5000, 400, {{20, 1}}), false},
        {"more of a monster than the waves hold", Result(kFirstCopy, 20, 2, 30, 5000, 400, {{13, 9}}), false},
        {"stars the score does not earn", Result(kFirstCopy, 20, 3, 30, 5000, 400, {{13, 4}, {11, 3}}), false},
        {"three stars from 500 on", Result(kFirstCopy, 20, 3, 30, 5000, 500, {{13, 4}, {11, 3}}), true},
        {"a score beyond the time and kills", Result(kFirstCopy, 20, 3, 30, 5000, 900, {{13, 4}, {11, 3}}), false},
        {"a chain longer than the time allows", Result(kFirstCopy, 20, 3, 900, 5000, 1400, {{13, 4}, {11, 3}}), false},
        {"a result for another copy", HonestWin(kSecondCopy), false},
        // The game's client counts no damage of its own (it reports 0): its win stands by its kills.
        {"the client's win, no damage counted", Result(kFirstCopy, 20, 2, 30, 0, 400, {{13, 4}, {11, 3}}), true},
        {"no kill", Result(kFirstCopy, 20, 2, 30, 5000, 400, {}), false},
        {"waiting out the time, no kill and no damage", Result(kFirstCopy, 500, 1, 0, 0, 100, {}), false},
        {"one wave's monsters only", Result(kFirstCopy, 20, 2, 30, 5000, 400, {{13, 4}}), false},
        {"damage below the life of the monsters killed", Result(kFirstCopy, 20, 2, 30, 100, 400, {{13, 4}, {11, 3}}), false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto player = NewPlayer("Case" + std::to_string(++n));
        ASSERT_TRUE(player);
        ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
        player->Send(10602, c.result);
        if (c.accepted)
        {
            SocketStruct293 reward;
            ASSERT_TRUE(player->Await(10602, &reward));
            EXPECT_GE(reward.field1_size(), 2);
            EXPECT_TRUE(player->Saw(10206));  // the new gold
            StructActivityTask task;
            ASSERT_TRUE(player->Await(11603, &task)) << "the day's copy task counts the win";
            EXPECT_EQ(task.field1(), 1);
            EXPECT_EQ(task.field2(), 1);
        }
        else
        {
            EXPECT_EQ(player->AwaitRefusal(), kRefusedResult);
            EXPECT_FALSE(player->Saw(11603, 100ms)) << "a refused result counts for no task";
        }
        // The same result again is never rewarded: the battle is settled.
        player->Send(10602, c.result);
        EXPECT_EQ(player->AwaitRefusal(), kRefusedResult);
        EXPECT_FALSE(player->Saw(10602, 100ms));
        // Only a rewarded win opens the next copy.
        player->Send(10601, IntBody(kSecondCopy));
        if (c.accepted)
            EXPECT_TRUE(player->Await(10601));
        else
            EXPECT_EQ(player->AwaitRefusal(), 2201);
    }
}

TEST_F(Copies, ALossIsAnsweredWithoutRewardsAndEntriesRunOut)
{
    auto player = NewPlayer("Tove");
    ASSERT_TRUE(player);
    // Privilege level 0 enters a copy three times a day.
    for (int entry = 0; entry < 3; ++entry)
    {
        ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
        player->Send(10602, Result(kFirstCopy, 5, 0, 0, 0, 0, {}, 0));
        SocketStruct293 none;
        ASSERT_TRUE(player->Await(10602, &none));
        EXPECT_EQ(none.field1_size(), 0);
    }
    player->Send(10601, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2202);
    player->Send(10601, IntBody(kSecondCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2201);
}

// A stage's record: its id, the entries left today and the purchases of entries made today.
::testing::AssertionResult IsStageRecord(const SocketStruct255& records, int32_t stage, int32_t left, int32_t bought)
{
    for (const StructItemCount& record : records.field1())
        if (record.field1() == stage)
        {
            if (record.field2() == left && record.field3() == bought)
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "stage " << stage << " has " << record.field2() << " entries left and "
                                                 << record.field3() << " bought";
        }
    return ::testing::AssertionFailure() << "no record of stage " << stage;
}

TEST_F(Copies, AStagesEntriesAreToldAndBoughtForRisingDiamondsUpToThePrivilegesLimit)
{
    SocketStruct204 snapshot;
    auto poor = NewPlayer("Lis", &snapshot);
    ASSERT_TRUE(poor);
    // Every stage's record is in the snapshot: privilege level 0 enters each three times a day.
    EXPECT_TRUE(IsStageRecord(snapshot.field20(), kFirstCopy, 3, 0));
    EXPECT_TRUE(IsStageRecord(snapshot.field20(), kSecondCopy, 3, 0));
    poor->Send(10620, IntBody(kFirstCopy));
    EXPECT_EQ(poor->AwaitRefusal(), 2106);
    poor.reset();

    world.Stop();
    // Two purchases (50 and 100 diamonds) and 30 left over.
    world.Options().startDiamonds = 180;
    ASSERT_TRUE(world.Start());
    auto player = NewPlayer("Embla");
    ASSERT_TRUE(player);
    for (int32_t left = 2; left >= 0; --left)
    {
        player->Send(10601, IntBody(kFirstCopy));
        SocketStruct255 entered;
        ASSERT_TRUE(player->Await(10610, &entered));
        EXPECT_TRUE(IsStageRecord(entered, kFirstCopy, left, 0));
        ASSERT_TRUE(player->Await(10601));
        player->Send(10602, Result(kFirstCopy, 5, 0, 0, 0, 0, {}, 0));
        ASSERT_TRUE(player->Await(10602));
    }
    player->Send(10601, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2202);

    struct Refusal
    {
        int32_t stage;
        int32_t code;
    };
    for (const Refusal& refusal : {Refusal{9999, 9553}, Refusal{kSecondCopy, 2201}})
    {
        player->Send(10620, IntBody(refusal.stage));
        EXPECT_EQ(player->AwaitRefusal(), refusal.code) << "stage " << refusal.stage;
    }

    struct Purchase
    {
        int64_t diamondsAfter;
        int32_t left;
    };
    // Each purchase gives the day's entries again; the second comes with one of them used.
    for (const Purchase& purchase : {Purchase{130, 3}, Purchase{30, 5}})
    {
        int32_t bought = purchase.left == 3 ? 1 : 2;
        player->Send(10620, IntBody(kFirstCopy));
        SocketStruct084 diamonds;
        ASSERT_TRUE(player->Await(10210, &diamonds));
        EXPECT_EQ(diamonds.field1(), purchase.diamondsAfter);
        SocketStruct255 record;
        ASSERT_TRUE(player->Await(10612, &record));
        EXPECT_TRUE(IsStageRecord(record, kFirstCopy, purchase.left, bought));
        if (bought == 1)
            ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    }
    // Privilege level 0 buys a stage's entries twice a day.
    player->Send(10620, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 9231);

    // The purchases and the entries left outlive a restart.
    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    SocketStruct204 later;
    ASSERT_TRUE(again.SignIn("Embla", "secret"));
    ASSERT_TRUE(again.Enter(role, &later));
    EXPECT_TRUE(IsStageRecord(later.field20(), kFirstCopy, 5, 2));
}

TEST_F(Copies, APaidSweepNeedsTheCopyClearedAndDiamonds)
{
    auto player = NewPlayer("Sune");
    ASSERT_TRUE(player);
    player->Send(10610, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2201);
    ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    player->Send(10602, HonestWin());
    ASSERT_TRUE(player->Await(10602));
    player->Send(10610, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2106);

    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET diamonds = 25 WHERE id = " + std::to_string(role)));
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("Sune", "secret"));
    ASSERT_TRUE(again.Enter(role));
    // Privilege level 0 sweeps a copy once a day.
    again.Send(10610, IntBody(kFirstCopy));
    // The answer is the stage's record: the sweep takes none of the entries the win left.
    SocketStruct255 counts;
    ASSERT_TRUE(again.Await(10610, &counts));
    ASSERT_EQ(counts.field1_size(), 1);
    EXPECT_EQ(counts.field1(0).field1(), kFirstCopy);
    EXPECT_EQ(counts.field1(0).field2(), 2);
    EXPECT_EQ(counts.field1(0).field3(), 0);
    StructRewardList rewards;
    ASSERT_TRUE(again.Await(10710, &rewards));
    EXPECT_GE(rewards.field1_size(), 2);
    again.Send(10610, IntBody(kFirstCopy));
    EXPECT_EQ(again.AwaitRefusal(), 2202);
}

TEST(CopyClock, AResultClaimingMoreTimeThanPassedIsRefused)
{
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("quick", "Quick"), 0);
    player.Send(10601, IntBody(kFirstCopy));
    ASSERT_TRUE(player.Await(10601));
    // Twenty seconds claimed a moment after the start.
    player.Send(10602, HonestWin());
    EXPECT_EQ(player.AwaitRefusal(), kRefusedResult);
}

TEST_F(Copies, ATimedSweepRewardsEachRunOnceAndOutlivesARestart)
{
    auto player = NewPlayer("Liv");
    ASSERT_TRUE(player);
    SocketStruct038 start;
    start.set_field1(kFirstCopy);
    start.set_field2(-1);
    player->Send(10604, start);
    EXPECT_EQ(player->AwaitRefusal(), 2201);
    ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    player->Send(10602, HonestWin());
    ASSERT_TRUE(player->Await(10602));

    // As many runs as the day allows (one), each taking the copy's least time of 14 s.
    player->Send(10604, start);
    S2CStructCopyAfk afk;
    ASSERT_TRUE(player->Await(10604, &afk));
    EXPECT_EQ(afk.field1(), kFirstCopy);
    EXPECT_EQ(afk.field2(), 1);
    EXPECT_EQ(afk.field4(), 14);
    player->Send(10605, IntBody(kFirstCopy));
    ASSERT_TRUE(player->Await(10605, &afk));
    EXPECT_EQ(afk.field6_size(), 0);
    EXPECT_GT(afk.field5(), 10);
    player->Send(10607, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 2106);

    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET diamonds = 5 WHERE id = " + std::to_string(role)));
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("Liv", "secret"));
    ASSERT_TRUE(again.Enter(role));
    again.SendEmpty(10609);
    ASSERT_TRUE(again.Await(10609, &afk));
    EXPECT_EQ(afk.field1(), kFirstCopy);
    EXPECT_EQ(afk.field3(), 0);
    // Finishing now costs a diamond for the minute left and rewards the run.
    again.Send(10607, IntBody(kFirstCopy));
    ASSERT_TRUE(again.Await(10607, &afk));
    ASSERT_EQ(afk.field6_size(), 1);
    EXPECT_GE(afk.field6(0).field2_size(), 2);
    SocketStruct084 diamonds;
    ASSERT_TRUE(again.Await(10210, &diamonds));
    EXPECT_EQ(diamonds.field1(), 4);
    again.Send(10605, IntBody(kFirstCopy));
    EXPECT_EQ(again.AwaitRefusal(), 9553);
    again.Send(10604, start);
    EXPECT_EQ(again.AwaitRefusal(), 2202);
}

TEST_F(Copies, AFinishedSweepIsClaimedOnceWithTheServersRewards)
{
    auto player = NewPlayer("Maj");
    ASSERT_TRUE(player);
    SocketStruct039 claim;
    SocketStruct113* asked = claim.add_field1();
    asked->set_field1(1);       // the client's own list of what it expects: never believed
    asked->set_field2(999999);
    player->Send(10608, claim);
    EXPECT_EQ(player->AwaitRefusal(), 9553);
    ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    player->Send(10602, HonestWin());
    ASSERT_TRUE(player->Await(10602));
    SocketStruct038 start;
    start.set_field1(kFirstCopy);
    start.set_field2(1);
    player->Send(10604, start);
    ASSERT_TRUE(player->Await(10604));
    player->Send(10608, claim);
    EXPECT_EQ(player->AwaitRefusal(), 9553);

    // The run's time passes while the server is down.
    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db",
                              "UPDATE sweeps SET started = started - 60000 WHERE role = " + std::to_string(role)));
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("Maj", "secret"));
    SocketStruct204 snapshot;
    ASSERT_TRUE(again.Enter(role, &snapshot));
    again.Send(10608, claim);
    S2CStructCopyAfk afk;
    ASSERT_TRUE(again.Await(10608, &afk));
    EXPECT_EQ(afk.field1(), kFirstCopy);
    EXPECT_EQ(afk.field3(), 1);
    ASSERT_EQ(afk.field6_size(), 1);
    for (const auto& reward : afk.field6(0).field2())
        EXPECT_NE(reward.field2(), 999999);
    again.Send(10608, claim);
    EXPECT_EQ(again.AwaitRefusal(), 9553);
    again.SendEmpty(10609);
    ASSERT_TRUE(again.Await(10609, &afk));
    EXPECT_EQ(afk.field1(), 0);
}

TEST_F(Copies, ARevivePaysItsRisingPriceInTheOpenBattle)
{
    auto player = NewPlayer("Ebba");
    ASSERT_TRUE(player);
    int64_t role = player->roleId;
    player.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET diamonds = 400 WHERE id = " + std::to_string(role)));
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("Ebba", "secret"));
    ASSERT_TRUE(again.Enter(role));
    again.Send(10603, IntBody(kFirstCopy));
    EXPECT_EQ(again.AwaitRefusal(), 9553);
    ASSERT_TRUE(EnterCopy(again, kFirstCopy));
    for (int64_t left : {250, 50})
    {
        again.Send(10603, IntBody(kFirstCopy));
        SocketStruct092 revives;
        ASSERT_TRUE(again.Await(10603, &revives));
        SocketStruct084 diamonds;
        ASSERT_TRUE(again.Await(10210, &diamonds));
        EXPECT_EQ(diamonds.field1(), left);
        EXPECT_EQ(revives.field1(), left == 250 ? 1 : 2);
    }
    again.Send(10603, IntBody(kFirstCopy));
    EXPECT_EQ(again.AwaitRefusal(), 2106);
}

// The snapshot carries the role's strength for the battle (its class's life and defence, the attack
// of its level, the least blow, the battle power), a level gained sends it anew, and the server's
// start diamonds reach a new role.
TEST_F(Copies, ARoleFightsWithTheStrengthOfItsClassAndLevel)
{
    SocketStruct204 warrior, mage;
    auto first = NewPlayer("Tor", &warrior);
    ASSERT_TRUE(first);
    const SocketStruct088& w = warrior.field1();
    EXPECT_EQ(w.field1(), 720) << "600 and 60 a level, at level 2";
    EXPECT_EQ(std::vector<int64_t>({w.field5(), w.field7(), w.field9()}), std::vector<int64_t>(3, 140));
    EXPECT_EQ(std::vector<int64_t>({w.field6(), w.field8(), w.field10()}), std::vector<int64_t>(3, 14));
    EXPECT_EQ(std::vector<int64_t>({w.field2(), w.field3(), w.field4()}), std::vector<int64_t>(3, 14));
    EXPECT_EQ(w.field17(), 72 + 140 + 28);
    EXPECT_EQ(w.field19(), w.field1());
    EXPECT_EQ(warrior.field2().field14(), 0) << "no start diamonds";
    ASSERT_EQ(warrior.field2().field42_size(), 2) << "the warrior's skills";
    EXPECT_EQ(warrior.field2().field42(0).field1(), 1001);
    EXPECT_EQ(warrior.field2().field42(1).field1(), 1002);
    EXPECT_EQ(warrior.field2().field42(1).field2(), 1);

    auto second = std::make_unique<GamePlayer>(world.Port());
    ASSERT_TRUE(second->SignIn("Ysolde", "secret"));
    second->roleId = second->CreateRole("Ysolde", 1);
    ASSERT_TRUE(second->Enter(second->roleId, &mage));
    EXPECT_LT(mage.field1().field1(), w.field1()) << "the mage stands behind";
    EXPECT_EQ(mage.field1().field5(), w.field5()) << "the same attack at the same level";

    SocketStruct088 told;
    ASSERT_TRUE(first->Await(10225, &told)) << "the record told at entry";
    EXPECT_EQ(told.SerializeAsString(), w.SerializeAsString()) << "the snapshot's record";
    ASSERT_TRUE(EnterCopy(*first, kFirstCopy));
    first->Send(10602, HonestWin());
    SocketStruct084 level;
    ASSERT_TRUE(first->Await(10208, &level));
    SocketStruct088 stronger;
    ASSERT_TRUE(first->Await(10225, &stronger));
    EXPECT_EQ(stronger.field1(), 600 + 60 * level.field1());
    EXPECT_GT(stronger.field5(), w.field5());

    first.reset();
    second.reset();
    world.Stop();
    world.Options().startDiamonds = 300;
    ASSERT_TRUE(world.Start());
    SocketStruct204 rich;
    ASSERT_TRUE(NewPlayer("Ulla", &rich));
    EXPECT_EQ(rich.field2().field14(), 300);
}

TEST_F(Copies, AStoppedSweepEndsWithTheRunsDoneAndNoMore)
{
    auto player = NewPlayer("Nell");
    ASSERT_TRUE(player);
    ASSERT_TRUE(EnterCopy(*player, kFirstCopy));
    player->Send(10602, HonestWin());
    ASSERT_TRUE(player->Await(10602));
    SocketStruct038 start;
    start.set_field1(kFirstCopy);
    start.set_field2(-1);
    player->Send(10604, start);
    ASSERT_TRUE(player->Await(10604));

    // Stopped at once: no run had its 14 s, so none is rewarded, and the sweep is over.
    player->Send(10606, IntBody(kSecondCopy));
    EXPECT_EQ(player->AwaitRefusal(), 9553) << "only the copy being swept is stopped";
    player->Send(10606, IntBody(kFirstCopy));
    S2CStructCopyAfk stopped;
    ASSERT_TRUE(player->Await(10606, &stopped));
    EXPECT_EQ(stopped.field6_size(), 0);
    player->Send(10605, IntBody(kFirstCopy));
    EXPECT_EQ(player->AwaitRefusal(), 9553) << "no sweep runs after the stop";
    player->SendEmpty(10609);
    S2CStructCopyAfk none;
    ASSERT_TRUE(player->Await(10609, &none));
    EXPECT_EQ(none.field1(), 0);
}

// The client scores each family of win conditions by its own formula and thresholds: the timed
// conditions (1, 3), the kill condition (2) and the kill-target ones, each checked by its own reach.
TEST(CopyScore, EachWinConditionIsReachedAndStarredByItsOwnFamily)
{
    struct Case
    {
        int32_t winCondition, seconds, chain, kills;
        int64_t reach;
    };
    const Case cases[] = {
        {1, 42, 5, 3, (180 - 42) * 3 + 7 + 15}, // a timed stage's honest 426 lies within
        {3, 200, 0, 0, 100},                    // past the reference time: the lowest score
        {2, 42, 5, 3, (120 - 42) * 5 + 5 + 12},
        {4, 10, 50, 9, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reach, gameserver::ScoreReach(c.winCondition, c.seconds, c.chain, c.kills)) << c.winCondition;
    EXPECT_EQ(2, gameserver::StarsForScore(1, 520));
    EXPECT_EQ(3, gameserver::StarsForScore(2, 520));
    EXPECT_EQ(1, gameserver::StarsForScore(4, 499));
}

// The server learns a stage's win condition from the stage table; the client from the stage's scene
// data: the two agree for every copy of the sample.
TEST(CopyScore, TheStageTableGivesEachCopyTheWinConditionOfItsSceneData)
{
    std::ifstream scenes(std::string(TARNU_SAMPLE_TABLES) + "/../UI/Battle/copystages.assets.content");
    ASSERT_TRUE(scenes.good());
    const std::string text((std::istreambuf_iterator<char>(scenes)), std::istreambuf_iterator<char>());
    const std::regex asset("TextAsset \"copy ([0-9]+)\"[^\\n]*\\n[^\\n]*wincondition\\\\\": \\\\\"([0-9]+)");
    gameserver::TextTable stages;
    std::string error;
    ASSERT_TRUE(stages.Load(std::string(TARNU_SAMPLE_TABLES) + "/battle_stage.txt", error)) << error;
    int checked = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), asset), end; it != end; ++it, ++checked)
        EXPECT_EQ(std::stoi((*it)[2]), stages.Int(std::stoi((*it)[1]), "wincondition", -1)) << "copy " << (*it)[1];
    EXPECT_GE(checked, 6);
}

// A win needs every monster the waves hold: the client wins a copy at its scene data's kill target,
// which is the waves' count in the server's table for every copy of the sample.
TEST(CopyScore, TheKillTargetOfEachCopyIsEveryMonsterOfItsWaves)
{
    std::ifstream scenes(std::string(TARNU_SAMPLE_TABLES) + "/../UI/Battle/copystages.assets.content");
    ASSERT_TRUE(scenes.good());
    const std::string text((std::istreambuf_iterator<char>(scenes)), std::istreambuf_iterator<char>());
    const std::regex asset("TextAsset \"copy ([0-9]+)\"[^\\n]*\\n[^\\n]*killtarget\\\\\": \\\\\"([0-9]+)");
    gameserver::TextTable content;
    std::string error;
    ASSERT_TRUE(content.Load(std::string(TARNU_SAMPLE_TABLES) + "/battle_stage_content.txt", error)) << error;
    std::map<int32_t, int32_t> waves;
    for (int32_t row : content.Ids())
        if (content.Int(row, "kind") == 1)
            waves[content.Int(row, "stage")] += content.Int(row, "count");
    int checked = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), asset), end; it != end; ++it, ++checked)
        EXPECT_EQ(std::stoi((*it)[2]), waves[std::stoi((*it)[1])]) << "copy " << (*it)[1];
    EXPECT_GE(checked, 6);
}

// The monsters' life, over the fighters' blows, and their waves' coming bound a win's time from
// below, for one fighter and for a room; the kills a win needs are every monster of the waves
// unless they may get away.
TEST(CopyScore, AWinTakesTheTimeItsWavesAndTheFightersBlowsNeed)
{
    gameserver::CopyRule den;
    den.monsters = {{13, 4}};
    den.monsterLife = 1360;
    den.waves = {{13, 4, 1, 340, 5}};
    const gameserver::ClassBlows blows{{}, 2000};  // two blows a second
    const gameserver::Fighter weak{1, &blows}, strong{60, &blows};
    // Level 1: 154 a blow, three blows a wolf; level 60 fells one at a blow.
    EXPECT_EQ(gameserver::BlowDamage(1, 1, 5), 154);
    EXPECT_EQ(gameserver::BlowDamage(1, 60, 130), 12) << "below its target's level a blow rolls no critical: the least blow";
    EXPECT_EQ(gameserver::LeastKillMs({weak}, 340, 1, 5), 1500);
    EXPECT_EQ(gameserver::LeastKillMs({weak, weak}, 340, 1, 5), 750) << "two fighters' blows add up";
    // The wave's coming (2 s) and its blows.
    EXPECT_NE(gameserver::CheckRoomWin(den, 4, {weak}, 3400), "");
    EXPECT_EQ(gameserver::CheckRoomWin(den, 4, {weak}, 3500), "");
    EXPECT_NE(gameserver::CheckRoomWin(den, 4, {strong}, 2400), "") << "the wave's coming bounds even the strongest";
    EXPECT_EQ(gameserver::CheckRoomWin(den, 5, {weak}, 3500), "") << "a room's clear waves add kills";
    EXPECT_NE(gameserver::CheckRoomWin(den, 3, {strong}, 60000), "") << "a monster left";
    EXPECT_NE(gameserver::CheckLifeWithinReach(100, 1360, -5000), "");

    // A stage whose monsters may get away is won with fewer kills than its waves hold.
    gameserver::ReportedResult escaped;
    escaped.won = true;
    escaped.seconds = 10;
    escaped.stars = 1;
    escaped.score = 100;
    den.winCondition = 2;
    EXPECT_NE(gameserver::CheckStageResult(den, weak, escaped, 10000, 0), "");
    den.winCondition = 4;
    EXPECT_EQ(gameserver::CheckStageResult(den, weak, escaped, 10000, 0), "");
}

// The real client's fastest wins stand: the highest archer's automatic fight (the most blows a
// second the tables give) wins each of these copies in the seconds its reports gave, and the least
// time the server allows it stays at least 30% below them, for a quicker hand and a busy machine.
TEST(CopyScore, TheStrongestRolesFastestWinsKeepTheirMargin)
{
    gameserver::GameTables tables;
    std::string error;
    ASSERT_TRUE(tables.Load(TARNU_SAMPLE_TABLES, error)) << error;
    constexpr int32_t kArcher = 2, kHighestLevel = 60;
    const gameserver::Fighter archer{kHighestLevel, &tables.Battles().Blows(kArcher)};
    const std::pair<int32_t, int64_t> wins[] = {{1101, 10}, {1102, 11}, {1103, 10}, {1203, 8}};
    for (const auto& [copy, seconds] : wins)
    {
        const gameserver::CopyRule* rule = tables.Battles().Copy(copy);
        ASSERT_NE(rule, nullptr) << copy;
        EXPECT_LE(gameserver::LeastStageMs(rule->waves, {archer}) * 10, seconds * 1000 * 7) << "copy " << copy;
    }
}
