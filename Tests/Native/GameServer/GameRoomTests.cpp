// Two players over loopback in a dungeon room: the lobby (create, list, join, ready, kick, start),
// the battle's events relayed between them, its areas, the host's end judged and told, each
// member's result checked, one member leaving in the middle of the battle; and a challenge against
// the AI.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/ServerKit/BattleEvents.h"

using namespace socket_struct;

namespace
{

// The least a room of the Wolf Den takes to win it: its waves come one after another, the next
// once the one before is down, and its monsters take the fighters' blows.
constexpr auto kDenFightTime = std::chrono::milliseconds(8600);

constexpr int32_t kDungeon = 501;  // Wolf Den: level 8, 300 gold
constexpr int32_t kDungeonGroup = 500;
constexpr int64_t kMonsterActor = 5000001;

SocketStruct034 RoomResult(int32_t room, int32_t damage)
{
    SocketStruct034 body;
    body.set_field1(1);
    body.set_field2(room);
    body.set_field3(damage);
    return body;
}

SocketStruct035 AreaReached(int32_t room, int32_t area)
{
    SocketStruct035 body;
    body.set_field1(area);
    body.set_field2(room);
    body.set_field3(101);
    return body;
}

// A hit (1003) on the actor by the attacker, whose id follows the struck actor's.
std::string HitBody(int64_t actor, int64_t attacker)
{
    std::string body = BattleEventBody(serverkit::kBattleEventHit, actor);
    for (int i = 0; i < 8; ++i)
        body[12 + i] = static_cast<char>((attacker >> (8 * i)) & 0xFF);
    return body;
}

// The room battle's end event: won, stars, seconds and kills.
std::string EndValues(int32_t won, int32_t stars, int32_t seconds, int32_t kills)
{
    std::string values;
    for (int32_t v : {won, stars, seconds, kills})
        for (int i = 0; i < 4; ++i)
            values += static_cast<char>((v >> (8 * i)) & 0xFF);
    return values;
}

// The Wolf Den's waves hold seven monsters.
std::string EndBody(int32_t won, int32_t kills = 7)
{
    std::string body = BattleEventBody(serverkit::kBattleEventRoomEnd, 0);
    return body.substr(0, 4) + EndValues(won, 3, 40, kills);
}

S2CStructPveOperateRoomPlace Place(int32_t room, int32_t position, int32_t state)
{
    S2CStructPveOperateRoomPlace body;
    body.set_field1(room);
    body.set_field2(position);
    body.set_field3(state);
    return body;
}

class DungeonRoomPlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.Options().teamMinSeconds = TeamMinSeconds();
        ASSERT_TRUE(world.Start());
        int64_t a = 0, b = 0;
        {
            GamePlayer first(world.Port()), second(world.Port());
            a = first.Join("alice", "Alice");
            b = second.Join("bob", "Bob");
            ASSERT_TRUE(a != 0 && b != 0);
        }
        // The team dungeon needs level 8.
        world.Stop();
        ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET level = 10"));
        ASSERT_TRUE(world.Start());
        alice = Enter("alice", a, &aliceSnapshot);
        bob = Enter("bob", b, &bobSnapshot);
        ASSERT_TRUE(alice && bob);
    }

    virtual int32_t TeamMinSeconds() const { return 1; }

    std::unique_ptr<GamePlayer> Enter(const std::string& account, int64_t role, SocketStruct204* snapshot = nullptr)
    {
        auto player = std::make_unique<GamePlayer>(world.Port());
        if (!player->SignIn(account, account + "-password") || !player->Enter(role, snapshot))
            return nullptr;
        player->roleId = role;
        return player;
    }

    // Alice's new room with Bob in it, ready.
    int32_t RoomOfTwo()
    {
        alice->Send(11302, IntBody(kDungeon));
        S2CStructPveRoomCreate created;
        if (!alice->Await(11306, &created))
            return 0;
        bob->Send(11303, IntBody(created.field1()));
        S2CStructPveRoomEnter entered;
        S2CStructPveEnterRoomPlace arrived;
        if (!bob->Await(11302, &entered) || !alice->Await(11303, &arrived))
            return 0;
        EXPECT_EQ(entered.field2_size(), 4);
        EXPECT_EQ(entered.field2(0).field1().field1(), alice->roleId);
        EXPECT_EQ(entered.field2(0).field4(), 1);  // the leader
        EXPECT_EQ(arrived.field2().field1().field1(), bob->roleId);
        EXPECT_EQ(arrived.field2().field2(), 1);
        // Each member's record carries the role's attribute record, whose power the room cards show.
        EXPECT_GT(aliceSnapshot.field1().field17(), 0);
        EXPECT_EQ(entered.field2(0).field1().field8().field17(), aliceSnapshot.field1().field17());
        EXPECT_EQ(arrived.field2().field1().field8().field17(), bobSnapshot.field1().field17());
        bob->Send(11307, Place(created.field1(), 1, 1));
        S2CStructPveOperateRoomPlace ready;
        if (!alice->Await(11309, &ready) || !bob->Await(11309, &ready))
            return 0;
        EXPECT_EQ(ready.field3(), 1);
        return created.field1();
    }

    // The room started and both scenes loaded.
    bool Start(int32_t room)
    {
        alice->Send(11304, IntBody(room));
        S2CStructPveRoomStart start;
        if (!alice->Await(11304, &start) || !bob->Await(11304))
            return false;
        EXPECT_EQ(start.field2(), kDungeon);
        EXPECT_EQ(start.field3_size(), 2);
        alice->Send(11309, IntBody(room));
        bob->Send(11309, IntBody(room));
        return alice->Await(11111) && bob->Await(11111);
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> alice, bob;
    SocketStruct204 aliceSnapshot, bobSnapshot;
};

} // namespace

TEST_F(DungeonRoomPlay, TwoMembersFightAndEachResultIsChecked)
{
    alice->Send(11302, IntBody(kDungeonGroup));
    EXPECT_EQ(alice->AwaitRefusal(), 9553);
    alice->Send(11302, IntBody(kDungeon));
    S2CStructPveRoomCreate created;
    ASSERT_TRUE(alice->Await(11306, &created));
    bob->Send(11301, IntBody(kDungeonGroup));
    S2CStructPveRoomList list;
    ASSERT_TRUE(bob->Await(11301, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field1(), "Alice");
    EXPECT_EQ(list.field1(0).field2(), created.field1());
    EXPECT_EQ(list.field1(0).field6(), 1);
    alice->Send(11306, IntBody(created.field1()));

    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    bob->Send(11304, IntBody(room));
    EXPECT_EQ(bob->AwaitRefusal(), 2206);
    ASSERT_TRUE(Start(room));

    // The host moves the monsters; a member moves only its own player.
    alice->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1009, kMonsterActor));
    serverkit::Frame relayed;
    ASSERT_TRUE(bob->Link().Receive(relayed));
    EXPECT_EQ(relayed.id, serverkit::kBattleRelayId);
    EXPECT_EQ(relayed.body, BattleEventBody(1009, kMonsterActor));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, alice->roleId));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1009, kMonsterActor));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, bob->roleId));
    ASSERT_TRUE(alice->Link().Receive(relayed));
    EXPECT_EQ(relayed.body, BattleEventBody(1000, bob->roleId));

    std::this_thread::sleep_for(kDenFightTime);
    // Bob claims more damage than a level 10 role deals in a second; Alice's result is plausible.
    bob->Send(11311, RoomResult(room, 50000000));
    EXPECT_EQ(bob->AwaitRefusal(), 2203);
    alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1));
    alice->Send(11311, RoomResult(room, 1000));
    SocketStruct293 reward;
    ASSERT_TRUE(alice->Await(10602, &reward));
    EXPECT_EQ(reward.field4(), 300);
    alice->Send(11311, RoomResult(room, 1000));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    EXPECT_FALSE(bob->Saw(10602, 100ms));

    // Both settled: the room waits in the lobby again.
    bob->Send(11301, IntBody(kDungeonGroup));
    ASSERT_TRUE(bob->Await(11301, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field4(), 0);
}

TEST_F(DungeonRoomPlay, AMembersBlowsAndTheAreasAndTheHostsJudgedEndReachEveryone)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));

    // Bob's blow on the monster Alice hosts reaches her; a blow he claims for her, and an end he
    // tells, do not.
    bob->Link().SendFrame(serverkit::kBattleRelayId, HitBody(kMonsterActor, bob->roleId));
    bob->Link().SendFrame(serverkit::kBattleRelayId, HitBody(kMonsterActor, alice->roleId));
    bob->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1));
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, bob->roleId));
    serverkit::Frame relayed;
    ASSERT_TRUE(alice->AwaitFrame(serverkit::kBattleRelayId, relayed));
    EXPECT_EQ(relayed.body, HitBody(kMonsterActor, bob->roleId));
    ASSERT_TRUE(alice->AwaitFrame(serverkit::kBattleRelayId, relayed));
    EXPECT_EQ(relayed.body, BattleEventBody(1000, bob->roleId));

    // The room goes on to an area once both reached it.
    alice->Send(11310, AreaReached(room, 2));
    EXPECT_FALSE(alice->Saw(11310, 200ms));
    bob->Send(11310, AreaReached(room, 2));
    SocketStruct162 onward;
    ASSERT_TRUE(alice->Await(11310, &onward) && bob->Await(11310));
    EXPECT_EQ(onward.field1(), room);
    EXPECT_EQ(onward.field2(), 2);
    // Bob falls: Alice alone takes the room on, and Bob's view follows.
    bob->Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(serverkit::kBattleEventDead, bob->roleId));
    ASSERT_TRUE(alice->AwaitFrame(serverkit::kBattleRelayId, relayed));
    alice->Send(11310, AreaReached(room, 3));
    SocketStruct211 follow;
    ASSERT_TRUE(alice->Await(11310, &onward) && bob->Await(11312, &follow));
    EXPECT_EQ(onward.field2(), 3);
    EXPECT_EQ(follow.field1(), room);
    EXPECT_EQ(follow.field2(), 3);

    // The host's end waits for its result; judged a victory, Bob stops and hears it.
    std::this_thread::sleep_for(kDenFightTime);
    alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1));
    EXPECT_FALSE(bob->Saw(11311, 200ms));
    alice->Send(11311, RoomResult(room, 1000));
    SocketStruct293 reward;
    ASSERT_TRUE(alice->Await(10602, &reward));
    serverkit::Frame end;
    ASSERT_TRUE(bob->Await(11118) && bob->AwaitFrame(11311, end));
    EXPECT_EQ(end.body, EndValues(1, 3, 40, 7));
    bob->Send(11311, RoomResult(room, 1000));
    ASSERT_TRUE(bob->Await(10602, &reward));
    EXPECT_EQ(reward.field4(), 300);
}

TEST_F(DungeonRoomPlay, AMemberHasNotWonWhatTheHostsRefusedResultLost)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));
    std::this_thread::sleep_for(kDenFightTime);
    alice->Send(11311, RoomResult(room, 50000000));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    serverkit::Frame end;
    ASSERT_TRUE(bob->AwaitFrame(11311, end));
    EXPECT_EQ(end.body, EndValues(0, 0, 0, 0));
    bob->Send(11311, RoomResult(room, 1000));
    EXPECT_EQ(bob->AwaitRefusal(), 2203);
    EXPECT_FALSE(bob->Saw(10602, 100ms));
}

// The host's win stands on the kills its end tells: forged after the least time, it is refused, and
// the member hears a lost end.
TEST_F(DungeonRoomPlay, TheHostsWinNeedsTheKillsOfTheWaves)
{
    struct Case
    {
        const char* what;
        bool ends;
        int32_t kills;
    };
    const Case cases[] = {{"no end told", false, 0}, {"no kill", true, 0}, {"one wave's monsters only", true, 4}};
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Start(room));
        std::this_thread::sleep_for(kDenFightTime);
        if (c.ends)
            alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1, c.kills));
        alice->Send(11311, RoomResult(room, 1000));
        EXPECT_EQ(alice->AwaitRefusal(), 2203);
        serverkit::Frame end;
        ASSERT_TRUE(bob->AwaitFrame(11311, end));
        EXPECT_EQ(end.body.substr(0, 4), std::string(4, '\0')) << "a lost end";
        bob->Send(11311, RoomResult(room, 1000));
        EXPECT_EQ(bob->AwaitRefusal(), 2203);
        EXPECT_FALSE(alice->Saw(10602, 100ms));
        // Back in the lobby: Bob readies himself for the next run.
        bob->Send(11307, Place(room, 1, 1));
        ASSERT_TRUE(alice->Await(11309) && bob->Await(11309));
    }
}

// A host's end of every kill, and more, does not make its win: its waves take their time to come
// and fall, and a win told after a second is refused, the member told a lost end.
TEST_F(DungeonRoomPlay, AHostsEndOfAThousandKillsBeforeTheWavesCouldFallIsRefused)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));
    std::this_thread::sleep_for(1100ms);
    alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1, 1000));
    alice->Send(11311, RoomResult(room, 0));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    serverkit::Frame end;
    ASSERT_TRUE(bob->AwaitFrame(11311, end));
    EXPECT_EQ(end.body.substr(0, 4), std::string(4, '\0')) << "a lost end";
    EXPECT_FALSE(alice->Saw(10602, 100ms));
}

TEST_F(DungeonRoomPlay, OneLeavesMidBattleAndTheOtherFinishes)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));
    int64_t bobId = bob->roleId;
    bob.reset();
    SocketStruct140 departed;
    ASSERT_TRUE(alice->Await(11313, &departed));
    EXPECT_EQ(departed.field2(), bobId);
    S2CStructPveOperateRoomPlace freed;
    ASSERT_TRUE(alice->Await(11309, &freed));
    EXPECT_EQ(freed.field2(), 1);
    EXPECT_EQ(freed.field3(), 4);
    std::this_thread::sleep_for(kDenFightTime);
    alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1));
    alice->Send(11311, RoomResult(room, 1000));
    SocketStruct293 reward;
    ASSERT_TRUE(alice->Await(10602, &reward));
    EXPECT_EQ(reward.field4(), 300);
}

TEST_F(DungeonRoomPlay, TheHostLeavingMidBattleTellsTheMemberItCannotGoOn)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));
    alice.reset();
    // Alice's departure, her freed place and the notice.
    ASSERT_TRUE(bob->Await(11313) && bob->Await(11309) && bob->Await(11314));
    // The notice's button leaves the battle: Bob, the last member, leaves the room empty and gone.
    bob->Send(11306, IntBody(room));
    bob->Send(11301, IntBody(kDungeonGroup));
    S2CStructPveRoomList list;
    ASSERT_TRUE(bob->Await(11301, &list));
    EXPECT_EQ(list.field1_size(), 0);
    bob->Send(11311, RoomResult(room, 10));
    EXPECT_EQ(bob->AwaitRefusal(), 2205);
}

TEST_F(DungeonRoomPlay, AQuickJoinWithNoRoomWaitingIsRefusedAsSuch)
{
    // The dungeon lobby's and the team hall's quick joins: no room is open, none is gone.
    for (int32_t quickJoin : {11312, 11105})
    {
        alice->SendEmpty(quickJoin);
        EXPECT_EQ(alice->AwaitRefusal(), 2210) << quickJoin;
    }
}

TEST_F(DungeonRoomPlay, TheLeaderKicksAndLocksPlaces)
{
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    bob->Send(11307, Place(room, 2, 5));
    EXPECT_EQ(bob->AwaitRefusal(), 2206);
    alice->Send(11307, Place(room, 1, 4));
    S2CStructPveOperateRoomPlace kicked;
    ASSERT_TRUE(bob->Await(11309, &kicked));
    EXPECT_EQ(kicked.field2(), 1);
    EXPECT_EQ(kicked.field3(), 4);
    bob->Send(11306, IntBody(room));
    EXPECT_EQ(bob->AwaitRefusal(), 2205);
    // Three places locked and one taken: the room is full.
    for (int place = 1; place < 4; ++place)
        alice->Send(11307, Place(room, place, 5));
    bob->Send(11303, IntBody(room));
    EXPECT_EQ(bob->AwaitRefusal(), 2204);
    bob->Send(11311, RoomResult(room, 10));
    EXPECT_EQ(bob->AwaitRefusal(), 2205);
}

TEST_F(DungeonRoomPlay, AChallengeAgainstTheAiIsCheckedAndLogged)
{
    alice->SendEmpty(11205);
    SocketStruct084 attempts;
    ASSERT_TRUE(alice->Await(11205, &attempts));
    EXPECT_EQ(attempts.field1(), 5);
    alice->SendEmpty(11201);
    S2CStructPvaiPlayers opponents;
    ASSERT_TRUE(alice->Await(11201, &opponents));
    ASSERT_EQ(opponents.field1_size(), 2) << "the two roles, the requester's own entry with its rank";
    std::set<int64_t> ids;
    for (const StructPvaiPlayer& entry : opponents.field1())
    {
        ids.insert(entry.field3());
        EXPECT_EQ(entry.field4(), 10) << entry.field2();
        EXPECT_GE(entry.field5(), 0);
        EXPECT_LE(entry.field5(), 2);
    }
    EXPECT_EQ(ids, (std::set<int64_t>{alice->roleId, bob->roleId}));
    EXPECT_EQ(opponents.field1(0).field1(), 1);
    EXPECT_EQ(opponents.field1(1).field1(), 2);

    SocketStruct064 challenge;
    challenge.set_field1(bob->roleId);
    alice->Send(11203, challenge);
    ASSERT_TRUE(alice->Await(11110));
    alice->Send(11204, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);

    alice->Send(11203, challenge);
    ASSERT_TRUE(alice->Await(11110));
    std::this_thread::sleep_for(kDenFightTime);
    alice->Send(11204, IntBody(1));
    S2CStructPvaiEnd end;
    ASSERT_TRUE(alice->Await(11203, &end));
    EXPECT_EQ(end.field1(), 1);
    EXPECT_EQ(end.field2(), "Bob");
    EXPECT_EQ(end.field3(), 10);
    EXPECT_EQ(end.field5(), 3);
    alice->Send(11204, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);

    // A loss is logged as one, newest first, without honour.
    alice->Send(11203, challenge);
    ASSERT_TRUE(alice->Await(11110));
    alice->Send(11204, IntBody(0));
    ASSERT_TRUE(alice->Await(11203, &end));
    EXPECT_EQ(end.field1(), 2);
    EXPECT_EQ(end.field3(), 0);
    alice->SendEmpty(11202);
    S2CStructPvaiLogs logs;
    ASSERT_TRUE(alice->Await(11202, &logs));
    ASSERT_EQ(logs.field1_size(), 2);
    EXPECT_EQ(logs.field1(0).field1(), 2);
    EXPECT_EQ(logs.field1(1).field1(), 1);
    EXPECT_EQ(logs.field1(1).field3(), "Bob");
    EXPECT_EQ(logs.field1(1).field4(), 10);
}

// The team setting's 20 s is above what two fighters need for the Wolf Den: a win after its waves'
// coming and the fighters' blows is honest.
class DungeonRoomAtTheTeamFloor : public DungeonRoomPlay
{
protected:
    int32_t TeamMinSeconds() const override { return 20; }
};

TEST_F(DungeonRoomAtTheTeamFloor, AWinAfterTheStagesTimeSharedByTheFightersStands)
{
    alice->Send(11302, IntBody(kDungeon));
    S2CStructPveRoomCreate created;
    ASSERT_TRUE(alice->Await(11306, &created));
    int32_t room = RoomOfTwo();
    ASSERT_NE(room, 0);
    ASSERT_TRUE(Start(room));
    std::this_thread::sleep_for(kDenFightTime);
    alice->Link().SendFrame(serverkit::kBattleRelayId, EndBody(1));
    alice->Send(11311, RoomResult(room, 1000));
    SocketStruct293 reward;
    ASSERT_TRUE(alice->Await(10602, &reward)) << "refused as if one fighter under the team's 20 s";
    EXPECT_EQ(reward.field4(), 300);
}

// A challenge's win takes its opponent's life: against a role far above hers, Alice's blows cannot
// have taken it in a second, however long the teams' least time.
TEST_F(DungeonRoomPlay, AChallengeWonFasterThanTheOpponentsLifeAllowsIsRefused)
{
    int64_t bobId = bob->roleId;
    alice.reset();
    bob.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET level = 200 WHERE id = " + std::to_string(bobId)));
    ASSERT_TRUE(world.Start());
    int64_t aliceId = 0;
    {
        GamePlayer look(world.Port());
        SocketStruct215 roles;
        ASSERT_TRUE(look.SignIn("alice", "alice-password", &roles));
        ASSERT_EQ(roles.field1_size(), 1);
        aliceId = roles.field1(0).field1();
    }
    alice = Enter("alice", aliceId);
    ASSERT_TRUE(alice);
    SocketStruct064 challenge;
    challenge.set_field1(bobId);
    alice->Send(11203, challenge);
    ASSERT_TRUE(alice->Await(11110));
    std::this_thread::sleep_for(kDenFightTime);
    alice->Send(11204, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
    alice->SendEmpty(11202);
    S2CStructPvaiLogs logs;
    ASSERT_TRUE(alice->Await(11202, &logs));
    EXPECT_EQ(logs.field1_size(), 0) << "a refused win is not logged";
}

// At the teams' least time of 20 s, a challenge's win still takes the opponent's life: a level 1
// role's least blows on a level 60 warrior's defence take far longer than 20.5 s.
TEST_F(DungeonRoomAtTheTeamFloor, AChallengeWonByWaitingPastTheTeamsLeastTimeIsRefused)
{
    int64_t aliceId = alice->roleId, bobId = bob->roleId;
    alice.reset();
    bob.reset();
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET level = 1 WHERE id = " + std::to_string(aliceId)));
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET level = 60 WHERE id = " + std::to_string(bobId)));
    ASSERT_TRUE(world.Start());
    alice = Enter("alice", aliceId);
    ASSERT_TRUE(alice);
    SocketStruct064 challenge;
    challenge.set_field1(bobId);
    alice->Send(11203, challenge);
    ASSERT_TRUE(alice->Await(11110));
    std::this_thread::sleep_for(20500ms);
    alice->Send(11204, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 2203);
}
