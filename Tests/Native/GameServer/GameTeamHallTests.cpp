// Two players over loopback in the team hall: a room created, listed, joined and readied, its battle
// started with the members' events relayed, each member's result checked against the team's reach
// and its reward card shown once; a member gone mid-battle; the leader's office, kicks and moves;
// the day's attempts and their purchase.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/ServerKit/BattleEvents.h"

using namespace socket_struct;

namespace
{

constexpr int64_t kTeamMonster = 5000001;
constexpr int32_t kFirstTeamStage = 71;  // levels 1 to 19
// The least a won team battle takes: the walk to the foes, then the blows a loss of 100 needs.
constexpr auto kTeamFightTime = std::chrono::milliseconds(2300);

SocketStruct022 Tally(std::initializer_list<std::pair<int64_t, int32_t>> losses)
{
    SocketStruct022 body;
    for (const auto& loss : losses)
    {
        SocketStruct104* entry = body.add_field1();
        entry->set_field1(loss.first);
        entry->set_field2(loss.second);
    }
    return body;
}

class TeamHallPlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.Options().teamMinSeconds = 1;
        ASSERT_TRUE(world.Start());
        alice = std::make_unique<GamePlayer>(world.Port());
        bob = std::make_unique<GamePlayer>(world.Port());
        alice->roleId = alice->Join("alice", "Alice");
        bob->roleId = bob->Join("bob", "Bob");
        ASSERT_TRUE(alice->roleId != 0 && bob->roleId != 0);
    }

    // The player's next count of the kind (10232), past the counts of other kinds (the entry's
    // claimed level bits); -1 when none comes.
    static int32_t CountOf(GamePlayer& player, int32_t kind)
    {
        SocketStruct107 count;
        while (player.Await(10232, &count))
            if (count.field1() == kind)
                return count.field2();
        return -1;
    }

    // The player's hall counts: the attempts left (count 1) and bought today (count 10).
    static std::pair<int32_t, int32_t> Counts(GamePlayer& player)
    {
        int32_t left = CountOf(player, 1);
        return {left, CountOf(player, 10)};
    }

    static SocketStruct020 CreateBody(int32_t stage)
    {
        SocketStruct020 create;
        create.set_field1("Alice's room");
        create.set_field2(1001);
        create.set_field3(1);
        create.set_field4(stage);
        create.set_field5("");
        return create;
    }

    int32_t CreateRoom()
    {
        alice->Send(11103, CreateBody(0));
        SocketStruct054 created;
        if (!alice->Await(11103, &created))
            return 0;
        EXPECT_EQ(created.field2(), 4);
        return static_cast<int32_t>(created.field1());
    }

    // Alice's new room with Bob in it, ready.
    int32_t RoomOfTwo()
    {
        int32_t room = CreateRoom();
        SocketStruct008 join;
        join.set_field1(room);
        bob->Send(11104, join);
        SocketStruct191 entered;
        SocketStruct192 shown;
        if (room == 0 || !bob->Await(11115, &entered) || !bob->Await(11104, &shown) || !alice->Await(11104, &shown))
            return 0;
        EXPECT_EQ(entered.field1().field1(), room);
        EXPECT_EQ(entered.field1().field3(), kFirstTeamStage);
        EXPECT_EQ(shown.field3(), room);
        EXPECT_EQ(shown.field2(), 4);
        EXPECT_EQ(shown.field1_size(), 2);
        // Each member with its record: the role's id, name, level, class and attribute record (its
        // power on the room cards).
        EXPECT_EQ(shown.field1(0).field1().field1(), alice->roleId);
        EXPECT_EQ(shown.field1(0).field1().field2(), "Alice");
        EXPECT_GT(shown.field1(0).field1().field3(), 0);
        EXPECT_GT(shown.field1(0).field1().field8().field17(), 0);
        EXPECT_GT(shown.field1(1).field1().field8().field17(), 0);
        EXPECT_EQ(shown.field1(0).field3(), 1);  // the leader
        EXPECT_EQ(shown.field1(1).field1().field1(), bob->roleId);
        EXPECT_EQ(shown.field1(1).field1().field2(), "Bob");
        EXPECT_EQ(entered.field2_size(), 2);
        EXPECT_EQ(entered.field2(1).field1().field1(), bob->roleId);
        EXPECT_EQ(shown.field1(1).field2(), 1);
        EXPECT_EQ(shown.field1(1).field4(), 0);
        alice->SendEmpty(11111);
        EXPECT_EQ(alice->AwaitRefusal(), 2208);  // Bob is not ready
        bob->SendEmpty(11109);
        SocketStruct084 ready;
        if (!alice->Await(11108, &ready) || !bob->Await(11108))
            return 0;
        EXPECT_EQ(ready.field1(), bob->roleId);
        // Unready and ready again.
        bob->SendEmpty(11110);
        if (!alice->Await(11109, &ready) || !bob->Await(11109))
            return 0;
        EXPECT_EQ(ready.field1(), bob->roleId);
        bob->SendEmpty(11109);
        if (!alice->Await(11108) || !bob->Await(11108))
            return 0;
        return room;
    }

    // The battle started (an attempt each) and both scenes loaded.
    bool Start()
    {
        alice->SendEmpty(11111);
        SocketStruct092 enter;
        if (!alice->Await(11110, &enter) || !bob->Await(11110))
            return false;
        EXPECT_EQ(Counts(*alice).first, 2);
        EXPECT_EQ(Counts(*bob).first, 2);
        alice->SendEmpty(11112);
        bob->SendEmpty(11112);
        SocketStruct092 go;
        return alice->Await(11111, &go) && bob->Await(11111) && go.field1() == kFirstTeamStage;
    }

    // The member's won result rewarded and its card shown.
    void ExpectRewardedCard(GamePlayer& player)
    {
        player.Send(11117, Tally({{kTeamMonster, 100}, {player.roleId, 10}}));
        ASSERT_TRUE(player.Await(11112));
        player.SendEmpty(11114);
        S2CStructPvaiReward card;
        ASSERT_TRUE(player.Await(11116, &card));
        EXPECT_TRUE(card.field1().field1() == 1 || card.field1().field1() == 3 || card.field1().field1() == 4);
        EXPECT_GT(card.field1().field3(), 0);
        player.SendEmpty(11114);
        EXPECT_EQ(player.AwaitRefusal(), 9553);
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> alice, bob;
};

} // namespace

TEST_F(TeamHallPlay, TwoMembersFightAndEachResultIsChecked)
{
    alice->Send(11102, IntBody(0));
    EXPECT_EQ(Counts(*alice), std::make_pair(3, 0));
    SocketStruct190 list;
    ASSERT_TRUE(alice->Await(11102, &list));
    EXPECT_EQ(list.field2_size(), 0);

    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    bob->SendEmpty(11116);
    ASSERT_TRUE(bob->Await(11102, &list));
    ASSERT_EQ(list.field2_size(), 1);
    EXPECT_EQ(list.field2(0).field1(), room);
    EXPECT_EQ(list.field2(0).field2(), "Alice's room");
    EXPECT_EQ(list.field2(0).field6(), 2);
    // A team room is none of the dungeon lobby's.
    bob->Send(11303, IntBody(room));
    EXPECT_EQ(bob->AwaitRefusal(), 2205);
    bob->SendEmpty(11111);
    EXPECT_EQ(bob->AwaitRefusal(), 2206);
    ASSERT_TRUE(Start());

    // The host moves the monsters; a member moves only its own player.
    alice->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1009, kTeamMonster));
    serverkit::Frame relayed;
    ASSERT_TRUE(bob->Link().Receive(relayed));
    EXPECT_EQ(relayed.id, serverkit::kBattleRelayId);
    EXPECT_EQ(relayed.body, BattleEventBody(1009, kTeamMonster));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, alice->roleId));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1009, kTeamMonster));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, bob->roleId));
    ASSERT_TRUE(alice->Link().Receive(relayed));
    EXPECT_EQ(relayed.body, BattleEventBody(1000, bob->roleId));

    // Faster than a team battle can be, then each member's own result.
    alice->Send(11117, Tally({{kTeamMonster, 100}}));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    alice.reset(new GamePlayer(world.Port()));
    std::this_thread::sleep_for(1100ms);
    // Alice's refused result settled her battle; Bob claims more than the team's reach.
    bob->Send(11117, Tally({{kTeamMonster, 50000000}, {bob->roleId, 10}}));
    EXPECT_EQ(bob->AwaitRefusal(), 2203);
    bob->SendEmpty(11114);
    EXPECT_EQ(bob->AwaitRefusal(), 9553);
}

TEST_F(TeamHallPlay, EachWonResultIsRewardedOnceAndALossIsNot)
{
    ASSERT_NE(RoomOfTwo(), 0);
    ASSERT_TRUE(Start());
    std::this_thread::sleep_for(kTeamFightTime);
    ExpectRewardedCard(*alice);
    alice->Send(11117, Tally({{kTeamMonster, 100}}));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    // Bob's side lost more than it dealt: no reward, no card.
    bob->Send(11117, Tally({{kTeamMonster, 10}, {bob->roleId, 500}}));
    ASSERT_TRUE(bob->Await(11112));
    bob->SendEmpty(11114);
    EXPECT_EQ(bob->AwaitRefusal(), 9553);
    // Both settled: the room waits in the hall again, Bob to ready himself anew.
    alice->SendEmpty(11111);
    EXPECT_EQ(alice->AwaitRefusal(), 2208);
}

TEST_F(TeamHallPlay, OneLeavesMidBattleAndTheOtherFinishes)
{
    ASSERT_NE(RoomOfTwo(), 0);
    ASSERT_TRUE(Start());
    int64_t bobId = bob->roleId;
    bob.reset();
    SocketStruct194 removal;
    ASSERT_TRUE(alice->Await(11114, &removal));
    EXPECT_EQ(removal.field1(), 2);
    EXPECT_EQ(removal.field2(), bobId);
    SocketStruct084 removed;
    ASSERT_TRUE(alice->Await(11106, &removed));
    EXPECT_EQ(removed.field1(), bobId);
    std::this_thread::sleep_for(kTeamFightTime);
    // The one gone stays on the team's side: its loss is none of the damage dealt.
    alice->Send(11117, Tally({{kTeamMonster, 100}, {bobId, 200}}));
    ASSERT_TRUE(alice->Await(11112));
    alice->SendEmpty(11114);
    EXPECT_EQ(alice->AwaitRefusal(), 9553);
}

// A win's greatest loss of one foe takes the members' blows on it after the walk to it: Alice's
// before the walk is refused, and Bob's of a foe beyond what their blows on one take in the time
// (though within what they deal over five foes at once).
TEST_F(TeamHallPlay, AWinFasterThanTheTeamsBlowsOnItsFoesIsRefused)
{
    ASSERT_NE(RoomOfTwo(), 0);
    ASSERT_TRUE(Start());
    std::this_thread::sleep_for(1100ms);
    alice->Send(11117, Tally({{kTeamMonster, 100}, {alice->roleId, 10}}));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    std::this_thread::sleep_for(kTeamFightTime - 1100ms);
    bob->Send(11117, Tally({{kTeamMonster, 5000}, {kTeamMonster + 1, 100}, {bob->roleId, 10}}));
    EXPECT_EQ(bob->AwaitRefusal(), 2203);
    bob->SendEmpty(11114);
    EXPECT_EQ(bob->AwaitRefusal(), 9553);
}

TEST_F(TeamHallPlay, TheLeaderKicksMovesAndPassesTheOffice)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    bob->Send(11107, LongBody(alice->roleId));
    EXPECT_EQ(bob->AwaitRefusal(), 2206);
    alice->Send(11108, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 9553);  // Bob's place
    alice->Send(11108, IntBody(3));
    SocketStruct195 moved;
    ASSERT_TRUE(bob->Await(11107, &moved));
    EXPECT_EQ(moved.field1(), alice->roleId);
    EXPECT_EQ(moved.field2(), 3);
    alice->Send(11107, LongBody(bob->roleId));
    SocketStruct084 removed;
    ASSERT_TRUE(bob->Await(11106, &removed));
    ASSERT_TRUE(alice->Await(11106));
    EXPECT_EQ(removed.field1(), bob->roleId);
    bob->SendEmpty(11109);
    EXPECT_EQ(bob->AwaitRefusal(), 2205);

    // Bob quick-joins; Alice leaves and Bob leads.
    bob->SendEmpty(11105);
    ASSERT_TRUE(bob->Await(11115));
    ASSERT_TRUE(alice->Await(11104));
    alice->SendEmpty(11113);
    SocketStruct193 passed;
    ASSERT_TRUE(bob->Await(11105, &passed));
    ASSERT_TRUE(alice->Await(11105));
    EXPECT_EQ(passed.field1(), alice->roleId);
    EXPECT_EQ(passed.field2(), bob->roleId);
    bob->SendEmpty(11116);
    SocketStruct190 list;
    ASSERT_TRUE(bob->Await(11102, &list));
    ASSERT_EQ(list.field2_size(), 1);
    EXPECT_EQ(list.field2(0).field6(), 1);
}

TEST_F(TeamHallPlay, RoomsAreRefusedByStageAndAttemptsAreBought)
{
    SocketStruct020 unnamed = CreateBody(0);
    unnamed.set_field1("");
    alice->Send(11103, unnamed);
    EXPECT_EQ(alice->AwaitRefusal(), 9553);
    alice->Send(11103, CreateBody(73));  // not opened
    EXPECT_EQ(alice->AwaitRefusal(), 2201);
    alice->Send(11103, CreateBody(72));  // levels 20 to 39
    EXPECT_EQ(alice->AwaitRefusal(), 2207);

    alice->SendEmpty(11115);
    EXPECT_EQ(alice->AwaitRefusal(), 2106);  // not enough diamonds
    int64_t role = alice->roleId;
    alice.reset();
    bob.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET diamonds = 12 WHERE id = " + std::to_string(role)));
    ASSERT_TRUE(world.Start());
    alice = std::make_unique<GamePlayer>(world.Port());
    ASSERT_TRUE(alice->SignIn("alice", "alice-password") && alice->Enter(role));
    // 5 diamonds, then 10: the second is beyond the 7 left.
    alice->SendEmpty(11115);
    EXPECT_EQ(Counts(*alice), std::make_pair(4, 1));
    SocketStruct092 attempts;
    ASSERT_TRUE(alice->Await(11117, &attempts));
    EXPECT_EQ(attempts.field1(), 4);
    alice->SendEmpty(11115);
    EXPECT_EQ(alice->AwaitRefusal(), 2106);  // not enough diamonds
}
