// One player's way through the town against the real server: sign in, create a role with its first
// kit, buy, wear (the attributes following), take off and sell items, finish a quest, claim a level gift; then the server restarts on the same database
// and everything is as the player left it.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kPotion = 5001;    // price 10, sells for 5, stacks to 99
constexpr int32_t kSword = 1001;     // price 120, worn
constexpr int32_t kFirstQuest = 1001;  // a talk; 50 gold and 100 experience
constexpr int32_t kVest = 1007;        // in the first kit; worth 160, worn in slot 2
constexpr int32_t kManaPotion = 5003;  // three in the first kit
constexpr int32_t kWeaponSlot = 0;
constexpr int32_t kVestSlot = 2;

const SocketStruct185* FindItem(const SocketStruct204& snapshot, int32_t itemId)
{
    for (const SocketStruct185& item : snapshot.field3().field1())
        if (item.field3().field1() == itemId)
            return &item;
    return nullptr;
}

int32_t QuestState(const SocketStruct204& snapshot, int32_t quest)
{
    for (const StructItemCount& entry : snapshot.field8().field1())
        if (entry.field1() == quest)
            return entry.field2();
    return 0;
}

int64_t AwaitValue(GamePlayer& player, int32_t id)
{
    SocketStruct084 value;
    EXPECT_TRUE(player.Await(id, &value)) << "no value message " << id;
    return value.field1();
}

} // namespace

TEST(GameJourney, TownRoundIsKeptAcrossARestart)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    int64_t swordUid = 0;
    int64_t goldAtEnd = 0;
    int32_t levelAtEnd = 0;
    {
        GamePlayer player(world.Port());
        SocketStruct215 roles;
        ASSERT_TRUE(player.SignIn("alice", "secret-1", &roles));
        EXPECT_EQ(roles.field1_size(), 0);
        roleId = player.CreateRole("Alice");
        ASSERT_NE(roleId, 0);
        SocketStruct204 snapshot;
        ASSERT_TRUE(player.Enter(roleId, &snapshot));
        EXPECT_EQ(snapshot.field2().field1(), roleId);
        EXPECT_EQ(snapshot.field2().field2(), "Alice");
        int64_t gold = snapshot.field2().field12();
        EXPECT_GT(gold, 200);
        // The first kit, each stack with its own unique id, and the attributes of a role wearing nothing.
        const SocketStruct185* vest = FindItem(snapshot, kVest);
        ASSERT_NE(vest, nullptr);
        EXPECT_NE(vest->field1(), 0);
        ASSERT_NE(FindItem(snapshot, kManaPotion), nullptr);
        EXPECT_EQ(FindItem(snapshot, kManaPotion)->field3().field2(), 3);
        EXPECT_NE(FindItem(snapshot, kManaPotion)->field1(), vest->field1());
        SocketStruct088 attributes;
        ASSERT_TRUE(player.Await(10225, &attributes));
        int64_t unarmedPower = attributes.field17();
        EXPECT_GT(unarmedPower, 0);

        // Two potions bought stack into one item; the sword comes as a new item.
        player.Send(11501, IntBody(kPotionGoods));
        SocketStruct185 potion;
        ASSERT_TRUE(player.Await(10215, &potion));
        EXPECT_EQ(AwaitValue(player, 10206), gold - 10);
        ASSERT_TRUE(player.Await(11502));
        player.Send(11501, IntBody(kPotionGoods));
        SocketStruct187 count;
        ASSERT_TRUE(player.Await(10217, &count));
        EXPECT_EQ(count.field1(), potion.field1());
        EXPECT_EQ(count.field2(), 2);
        EXPECT_EQ(AwaitValue(player, 10206), gold - 20);
        player.Send(11501, IntBody(kSwordGoods));
        SocketStruct185 sword;
        ASSERT_TRUE(player.Await(10215, &sword));
        swordUid = sword.field1();
        EXPECT_EQ(AwaitValue(player, 10206), gold - 140);

        // Worn: the sword moves into the equipped bag (8).
        SocketStruct014 use;
        use.set_field1(swordUid);
        use.set_field2(-1);
        player.Send(10208, use);
        SocketStruct015 moved;
        ASSERT_TRUE(player.Await(10216, &moved));
        EXPECT_EQ(moved.field1(), swordUid);
        EXPECT_EQ(moved.field2(), 8 << 12 | kWeaponSlot);
        // The sword's worth (120) adds to the battle power.
        ASSERT_TRUE(player.Await(10225, &attributes));
        EXPECT_EQ(attributes.field17(), unarmedPower + 120);
        // The vest goes to its own slot; taken off again, it is back in the bag and the power falls.
        use.set_field1(vest->field1());
        player.Send(10208, use);
        ASSERT_TRUE(player.Await(10216, &moved));
        EXPECT_EQ(moved.field2(), 8 << 12 | kVestSlot);
        ASSERT_TRUE(player.Await(10225, &attributes));
        EXPECT_EQ(attributes.field17(), unarmedPower + 120 + 160);
        SocketStruct015 takeOff;
        takeOff.set_field1(vest->field1());
        takeOff.set_field2(-1);
        player.Send(10209, takeOff);
        ASSERT_TRUE(player.Await(10216, &moved));
        EXPECT_EQ(moved.field2() >> 12, 0);
        ASSERT_TRUE(player.Await(10225, &attributes));
        EXPECT_EQ(attributes.field17(), unarmedPower + 120);

        // One potion sold back for its price of 5.
        SocketStruct041 sell;
        sell.set_field1(potion.field1());
        sell.set_field2(1);
        player.Send(10214, sell);
        ASSERT_TRUE(player.Await(10217, &count));
        EXPECT_EQ(count.field2(), 1);
        EXPECT_EQ(AwaitValue(player, 10206), gold - 135);

        // The first quest: accepted, handed in, rewarded.
        player.Send(10704, IntBody(kFirstQuest));
        SocketStruct092 accepted;
        ASSERT_TRUE(player.Await(10701, &accepted));
        EXPECT_EQ(accepted.field1(), kFirstQuest);
        player.Send(10705, IntBody(kFirstQuest));
        EXPECT_EQ(AwaitValue(player, 10206), gold - 135 + 50);
        EXPECT_EQ(AwaitValue(player, 10207), 100);
        ASSERT_TRUE(player.Await(10702));

        // The gift of level 2 (the role's level): experience enough for two levels and the class's weapon.
        player.Send(11005, IntBody(2));
        SocketStruct185 gift;
        ASSERT_TRUE(player.Await(10215, &gift));
        EXPECT_EQ(gift.field3().field1(), kSword);
        AwaitValue(player, 10207);
        levelAtEnd = static_cast<int32_t>(AwaitValue(player, 10208));
        EXPECT_GT(levelAtEnd, 2);
        ASSERT_TRUE(player.Await(11005));
        goldAtEnd = gold - 135 + 50;
    }
    world.Stop();

    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    SocketStruct215 roles;
    ASSERT_TRUE(again.SignIn("alice", "secret-1", &roles));
    ASSERT_EQ(roles.field1_size(), 1);
    EXPECT_EQ(roles.field1(0).field1(), roleId);
    EXPECT_EQ(roles.field1(0).field2(), "Alice");
    SocketStruct204 snapshot;
    ASSERT_TRUE(again.Enter(roleId, &snapshot));
    EXPECT_EQ(snapshot.field2().field12(), goldAtEnd);
    EXPECT_EQ(snapshot.field2().field3(), levelAtEnd);
    const SocketStruct185* potion = FindItem(snapshot, kPotion);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->field3().field2(), 1);
    bool wornSword = false;
    for (const SocketStruct185& item : snapshot.field3().field1())
        wornSword = wornSword || (item.field1() == swordUid && (item.field2() >> 12) == 8);
    EXPECT_TRUE(wornSword);
    EXPECT_EQ(QuestState(snapshot, kFirstQuest), 5);
}
