// The story quests offered, taken and handed in; the listed (daily) quests beside them (taken,
// handed in, given up), and the small answers of a session: the heartbeat and the roster's slots.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

// The first quest, given to every new role.
constexpr int32_t kFirstSteps = 1000;

// The state the list gives the quest; 0 when it is not listed.
int32_t StateIn(const google::protobuf::RepeatedPtrField<StructItemCount>& states, int32_t quest)
{
    for (const StructItemCount& entry : states)
        if (entry.field1() == quest)
            return entry.field2();
    return 0;
}

} // namespace

TEST(GameQuests, OfferedQuestsOpenOneAfterAnother)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    SocketStruct204 snapshot;
    ASSERT_NE(player.Join("ines", "Ines", &snapshot), 0);
    // The first step is offered; the wolves wait for it, the scouting for level 3, and the daily hunt is
    // on its own list.
    EXPECT_EQ(StateIn(snapshot.field8().field1(), 1001), 2);
    EXPECT_EQ(StateIn(snapshot.field8().field1(), 1004), 0);
    EXPECT_EQ(StateIn(snapshot.field8().field1(), 1002), 0);
    EXPECT_EQ(StateIn(snapshot.field8().field1(), 1003), 0);
    EXPECT_EQ(StateIn(snapshot.field8().field1(), 1007), 0);

    // The talk with the elder holds as soon as it is taken: due at once.
    player.Send(10704, IntBody(1001));
    ASSERT_TRUE(player.Await(10701));
    SocketStruct255 states;
    ASSERT_TRUE(player.Await(10706, &states));
    EXPECT_EQ(StateIn(states.field1(), 1001), 4);
    // A hunt is not due before its wolves.
    player.Send(10704, IntBody(1002));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "the wolves wait for the first step";

    player.Send(10705, IntBody(1001));
    ASSERT_TRUE(player.Await(10702));
    ASSERT_TRUE(player.Await(10706, &states));
    EXPECT_EQ(StateIn(states.field1(), 1001), 5);
    EXPECT_EQ(StateIn(states.field1(), 1002), 2) << "the hand-in offers the next quest";

    player.Send(10704, IntBody(1002));
    ASSERT_TRUE(player.Await(10701));
    ASSERT_TRUE(player.Await(10706, &states));
    EXPECT_EQ(StateIn(states.field1(), 1002), 3);
    player.SendEmpty(10702);
    ASSERT_TRUE(player.Await(10706, &states));
    EXPECT_EQ(StateIn(states.field1(), 1001), 5);
    EXPECT_EQ(StateIn(states.field1(), 1002), 3);
    EXPECT_EQ(StateIn(states.field1(), 1003), 0);
}

TEST(GameQuests, ListedQuestsHaveTheirOwnListAndAnswers)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("lena", "Lena"), 0);
    // The player count 28 tells whether the day's listed quests are all handed in, from the entry on.
    auto dayCount = [&player]() {
        SocketStruct107 count;
        while (player.Await(10232, &count))
            if (count.field1() == 28)
                return count.field2();
        return -1;
    };
    EXPECT_EQ(dayCount(), 0);

    player.SendEmpty(10712);
    SocketStruct255 listed;
    ASSERT_TRUE(player.Await(10704, &listed));
    ASSERT_EQ(listed.field1_size(), 1);
    EXPECT_EQ(listed.field1(0).field1(), 1007);
    EXPECT_EQ(listed.field1(0).field2(), 2);
    EXPECT_EQ(dayCount(), 0);
    // Each listed quest's quality follows the list: one star, told as a refresh that succeeded.
    StructQuestQuality quality;
    ASSERT_TRUE(player.Await(10708, &quality));
    EXPECT_EQ(quality.field1(), 1007);
    EXPECT_EQ(quality.field2(), 1);
    EXPECT_EQ(quality.field3(), 1);

    // A listed quest is not taken through the story quests' request, nor a story quest through the list's.
    player.Send(10704, IntBody(1007));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    player.Send(10711, IntBody(1001));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    player.Send(10711, IntBody(1007));
    SocketStruct092 accepted;
    ASSERT_TRUE(player.Await(10701, &accepted));
    EXPECT_EQ(accepted.field1(), 1007);
    player.SendEmpty(10712);
    ASSERT_TRUE(player.Await(10704, &listed));
    EXPECT_EQ(listed.field1(0).field2(), 3);
    // No boar has been defeated since it was taken: not finished.
    player.Send(10708, IntBody(1007));
    EXPECT_EQ(player.AwaitRefusal(), 9553);

    // Given up, it is listed as never taken and may be taken again; a story quest is not given up so.
    player.Send(10709, IntBody(1001));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    player.Send(10709, IntBody(1007));
    SocketStruct092 dropped;
    ASSERT_TRUE(player.Await(10709, &dropped));
    EXPECT_EQ(dropped.field1(), 1007);
    player.Send(10709, IntBody(1007));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
    player.SendEmpty(10712);
    ASSERT_TRUE(player.Await(10704, &listed));
    EXPECT_EQ(listed.field1(0).field2(), 2);
    player.Send(10711, IntBody(1007));
    ASSERT_TRUE(player.Await(10701, &accepted));
}

TEST(GameQuests, HeartbeatAndRosterSlotsAreAnswered)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    player.SendEmpty(10118);
    EXPECT_TRUE(player.Await(10118));
    player.SendEmpty(10203);
    EXPECT_EQ(player.AwaitRefusal(), 32800) << "the roster's slots belong to a signed-in player";
    ASSERT_NE(player.Join("mona", "Mona"), 0);
    player.SendEmpty(10203);
    SocketStruct255 slots;
    ASSERT_TRUE(player.Await(10203, &slots));
    EXPECT_EQ(slots.field1_size(), 0);
}

// A new role starts with the first quest the guide leads it through (prerequisite 0 in the table):
// due at once, since its one condition is the talk with the scout, handed in once, and kept so by the
// next sign-in.
TEST(GameQuests, NewRoleStartsWithItsFirstQuestDue)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    int64_t role = 0;
    {
        GamePlayer player(world.Port());
        SocketStruct204 snapshot;
        role = player.Join("nia", "Nia", &snapshot);
        ASSERT_NE(role, 0);
        EXPECT_EQ(StateIn(snapshot.field8().field1(), kFirstSteps), 4);
        // Given already, it is not taken again; the other story quests wait to be taken.
        player.Send(10704, IntBody(kFirstSteps));
        EXPECT_EQ(player.AwaitRefusal(), 9553);
        player.Send(10705, IntBody(kFirstSteps));
        SocketStruct092 submitted;
        ASSERT_TRUE(player.Await(10702, &submitted));
        EXPECT_EQ(submitted.field1(), kFirstSteps);
        SocketStruct084 level;
        ASSERT_TRUE(player.Await(10208, &level));
        EXPECT_EQ(level.field1(), 3);
        player.Send(10705, IntBody(kFirstSteps));
        EXPECT_EQ(player.AwaitRefusal(), 9553);
    }
    GamePlayer again(world.Port());
    SocketStruct204 snapshot;
    ASSERT_TRUE(again.SignIn("nia", "nia-password"));
    ASSERT_TRUE(again.Enter(role, &snapshot));
    EXPECT_EQ(StateIn(snapshot.field8().field1(), kFirstSteps), 5);
}

// With the first quests done (a world of players past the guide), a new role starts with its first
// quest handed in and unrewarded: no guide is due, the level stands, and it cannot be handed in again.
TEST(GameQuests, FirstQuestsDoneStartsPastTheGuide)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().firstQuestsDone = true;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    SocketStruct204 snapshot;
    ASSERT_NE(player.Join("oda", "Oda", &snapshot), 0);
    EXPECT_EQ(StateIn(snapshot.field8().field1(), kFirstSteps), 5);
    EXPECT_EQ(snapshot.field2().field3(), 2);
    player.Send(10705, IntBody(kFirstSteps));
    EXPECT_EQ(player.AwaitRefusal(), 9553);
}
