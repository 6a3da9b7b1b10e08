// The upgradeable entries over loopback: every entry told at entry, an entry raised for its gold
// once its prerequisite has a level and the role's level reaches the next level's, the queue's
// places taken and given back, the levels kept to the next entry, and the refusals.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

// The entry's level and queue place in the next message of the id.
std::pair<int32_t, int32_t> Entry(GamePlayer& player, int32_t id, int32_t entry)
{
    SocketStruct096 message;
    if (!player.Await(id, &message))
        return {-9, -9};
    EXPECT_EQ(message.field1(), entry);
    return {message.field2(), message.field3()};
}

// Every entry as told at entry, by entry id.
std::map<int32_t, std::pair<int32_t, int32_t>> ToldEntries(GamePlayer& player)
{
    std::map<int32_t, std::pair<int32_t, int32_t>> entries;
    SocketStruct096 message;
    while (player.Await(11307, &message, std::chrono::milliseconds(500)))
        entries[message.field1()] = {message.field2(), message.field3()};
    return entries;
}

} // namespace

TEST(GameUpgrade, EntriesAreRaisedQueuedAndKept)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().startGold = 120;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("ulla", "Ulla"), 0);
    const std::map<int32_t, std::pair<int32_t, int32_t>> fresh = {{1, {0, -1}}, {2, {0, -1}}, {3, {0, -1}}, {4, {0, -1}}};
    EXPECT_EQ(ToldEntries(player), fresh);

    // The Forge for 100 gold: told raised, then as changed.
    player.Send(10703, IntBody(1));
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 20);
    EXPECT_EQ(Entry(player, 11308, 1), std::make_pair(1, -1));
    EXPECT_EQ(Entry(player, 11307, 1), std::make_pair(1, -1));

    player.Send(10706, IntBody(3));
    EXPECT_EQ(Entry(player, 11307, 3), std::make_pair(0, 0)) << "the queue's first place";
    player.Send(10706, IntBody(4));
    EXPECT_EQ(Entry(player, 11307, 4), std::make_pair(0, 1));
    player.Send(10707, IntBody(0));
    EXPECT_EQ(Entry(player, 11307, 3), std::make_pair(0, -1)) << "out of the queue";
    player.Send(10706, IntBody(1));
    EXPECT_EQ(Entry(player, 11307, 1), std::make_pair(1, 0)) << "the freed place taken again";

    ASSERT_TRUE(player.Enter(player.roleId));
    const std::map<int32_t, std::pair<int32_t, int32_t>> kept = {{1, {1, 0}}, {2, {0, -1}}, {3, {0, -1}}, {4, {0, 1}}};
    EXPECT_EQ(ToldEntries(player), kept);
    world.Stop();
}

TEST(GameUpgrade, EntriesThatCannotBeRaisedOrQueuedAreRefused)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().startGold = 120;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("vik", "Vik"), 0);
    player.Send(10703, IntBody(1));
    ASSERT_TRUE(player.Await(11308));
    struct Case
    {
        int32_t request;
        int32_t value;
        int32_t code;
        const char* why;
    } cases[] = {
        {10703, 9, 9553, "no entry 9"},
        {10703, 4, 9553, "the Library waits for the Armoury"},
        {10703, 1, 1100, "the Forge's second level asks level 3"},
        {10703, 2, 1102, "the Armoury costs 150 gold"},
        {10706, 9, 9553, "no entry 9 to queue"},
        {10707, 2, 9553, "nothing waits in the queue's third place"},
    };
    for (const Case& c : cases)
    {
        player.Send(c.request, IntBody(c.value));
        EXPECT_EQ(player.AwaitRefusal(), c.code) << c.why;
    }
    player.Send(10706, IntBody(2));
    ASSERT_TRUE(player.Await(11307));
    player.Send(10706, IntBody(2));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "queued twice";
    EXPECT_FALSE(player.Saw(11308));
    world.Stop();
}
