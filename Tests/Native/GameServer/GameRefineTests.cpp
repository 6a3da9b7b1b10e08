// The workbench's refine: stones set into the open refine slots of a worn item and taken out, the
// lines locked and unlocked, rerolls drawn (free, then for material or diamonds and gold) and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kDragonCharm = 4001;
constexpr int32_t kRefineDust = 8003;

const SocketStruct185* ItemOf(const SocketStruct204& snapshot, int32_t itemId)
{
    for (const SocketStruct185& item : snapshot.field3().field1())
        if (item.field3().field1() == itemId)
            return &item;
    return nullptr;
}

// The answer's record of the slot; fails the test when the answer holds none.
StructItemContent SlotOf(const SocketStruct185& answer, int32_t slot)
{
    for (const StructItemContent& content : answer.field3().field5())
        if (content.field1() == slot)
            return content;
    ADD_FAILURE() << "no record of slot " << slot;
    return StructItemContent();
}

// A worn iron sword, two dragon charms and the dust in the main bag; the role at the level.
struct RefineRole
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world{path};
    std::unique_ptr<GamePlayer> player;
    int64_t sword = 0, charm = 0;

    bool Join(int32_t level, int32_t dust, int64_t gold, int64_t diamonds)
    {
        world.Options().drawSeed = 1;
        if (!world.Start())
            return false;
        player = std::make_unique<GamePlayer>(world.Port());
        int64_t role = player->Join("rhea", "Rhea");
        // The stock told at the first entry, before the test's items.
        if (!player->Await(10901) || !player->Await(10902))
            return false;
        std::string id = std::to_string(role);
        if (role == 0 || !EditWorldFile(path, "UPDATE roles SET level = " + std::to_string(level) + ", gold = " +
                                                  std::to_string(gold) + ", diamonds = " + std::to_string(diamonds) +
                                                  " WHERE id = " + id + "; INSERT INTO items (role, item, count, position) VALUES (" +
                                                  id + ", 1001, 1, 32768), (" + id + ", 4001, 2, 30), (" + id + ", 8003, " +
                                                  std::to_string(dust) + ", 31)"))
            return false;
        SocketStruct204 snapshot;
        if (!player->Enter(role, &snapshot) || !ItemOf(snapshot, 1001) || !ItemOf(snapshot, kDragonCharm))
            return false;
        sword = ItemOf(snapshot, 1001)->field1();
        charm = ItemOf(snapshot, kDragonCharm)->field1();
        return true;
    }

    void SetStone(int32_t slot)
    {
        SocketStruct049 request;
        request.set_field1(sword);
        request.set_field2(slot);
        request.set_field3(charm);
        player->Send(10901, request);
    }

    void SlotRequest(int32_t id, int32_t slot, int32_t line = 0, int32_t state = 0)
    {
        SocketStruct052 request;
        request.set_field1(sword);
        request.set_field2(slot);
        request.set_field3(line);
        request.set_field4(state);
        request.set_field5(2);
        player->Send(id, request);
    }

    void Keep(int32_t slot)
    {
        SocketStruct053 request;
        request.set_field1(sword);
        request.set_field2(slot);
        request.set_field3(2);
        player->Send(10905, request);
    }
};

} // namespace

TEST(GameRefine, StonesGoIntoOpenSlotsAndComeBack)
{
    RefineRole r;
    ASSERT_TRUE(r.Join(12, 5, 0, 0));
    SocketStruct092 material, open;
    ASSERT_TRUE(r.player->Await(10901, &material));
    ASSERT_TRUE(r.player->Await(10902, &open));
    EXPECT_EQ(material.field1(), 5) << "the dust in the bag";
    EXPECT_EQ(open.field1(), 2) << "one slot and one for level 10";

    r.SetStone(2);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "slot 2 is not open";
    SocketStruct049 wrong;
    wrong.set_field1(r.charm);
    wrong.set_field2(-1);
    wrong.set_field3(r.sword);
    r.player->Send(10901, wrong);
    EXPECT_EQ(r.player->AwaitRefusal(), 105) << "the sword is no stone";

    r.SetStone(-1);
    SocketStruct185 set;
    ASSERT_TRUE(r.player->Await(10906, &set));
    EXPECT_EQ(set.field1(), r.sword);
    StructItemContent stone = SlotOf(set, 0);
    EXPECT_EQ(stone.field2(), kDragonCharm) << "the server chose the first open slot";
    ASSERT_EQ(stone.field3_size(), 3) << "a stone of quality 6 has three open lines";
    for (const StructItemAttr& line : stone.field3())
    {
        EXPECT_EQ(line.field3(), 1);
        // Quality 6: attribute 1 within 100-160, 2 within 80-140, 4 at 70.
        int32_t lower = line.field1() == 1 ? 100 : line.field1() == 2 ? 80 : 70;
        int32_t upper = line.field1() == 1 ? 160 : line.field1() == 2 ? 140 : 70;
        EXPECT_TRUE(line.field2() >= lower && line.field2() <= upper) << line.field1() << ": " << line.field2();
    }
    r.SetStone(0);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "slot 0 holds a stone";
    r.SetStone(-1);
    ASSERT_TRUE(r.player->Await(10906, &set));
    EXPECT_EQ(SlotOf(set, 1).field2(), kDragonCharm);
    EXPECT_EQ(set.field3().field5_size(), 2);
    r.SetStone(-1);
    EXPECT_EQ(r.player->AwaitRefusal(), 105) << "both charms are set";

    // The slots come with the item at the next entry.
    SocketStruct204 snapshot;
    ASSERT_TRUE(r.player->Enter(r.player->roleId, &snapshot));
    ASSERT_NE(ItemOf(snapshot, 1001), nullptr);
    EXPECT_EQ(ItemOf(snapshot, 1001)->field3().field5_size(), 2);
    EXPECT_EQ(ItemOf(snapshot, kDragonCharm), nullptr);

    SocketStruct050 take;
    take.set_field1(r.sword);
    take.set_field2(3);
    take.set_field3(-1);
    r.player->Send(10902, take);
    EXPECT_EQ(r.player->AwaitRefusal(), 105) << "slot 3 holds no stone";
    take.set_field2(0);
    r.player->Send(10902, take);
    SocketStruct185 back;
    ASSERT_TRUE(r.player->Await(10215, &back));
    EXPECT_EQ(back.field3().field1(), kDragonCharm);
    SocketStruct051 taken;
    ASSERT_TRUE(r.player->Await(10904, &taken));
    EXPECT_EQ(taken.field1(), r.sword);
    EXPECT_EQ(taken.field2(), 0);
}

TEST(GameRefine, RerollsDrawOpenLinesKeepLockedOnesAndCostAfterTheFreeOnes)
{
    RefineRole r;
    ASSERT_TRUE(r.Join(1, 1, 25000, 20));
    ASSERT_TRUE(r.player->Await(10901));
    r.SetStone(-1);
    SocketStruct185 set;
    ASSERT_TRUE(r.player->Await(10906, &set));
    StructItemContent kept = SlotOf(set, 0);

    r.Keep(0);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "nothing drawn to keep";
    // Locking: one line open stays open.
    r.SlotRequest(10904, 0, 0, 2);
    SocketStruct185 locked;
    ASSERT_TRUE(r.player->Await(10907, &locked));
    EXPECT_EQ(SlotOf(locked, 0).field3(0).field3(), 2);
    r.SlotRequest(10904, 0, 1, 2);
    ASSERT_TRUE(r.player->Await(10907, &locked));
    r.SlotRequest(10904, 0, 2, 2);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "the last open line cannot be locked";
    r.SlotRequest(10904, 0, 0, 2);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "the line is locked already";
    r.SlotRequest(10904, 0, 5, 1);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "no line 5";
    r.SlotRequest(10904, 0, 1, 1);
    ASSERT_TRUE(r.player->Await(10907, &locked));
    EXPECT_EQ(SlotOf(locked, 0).field3(1).field3(), 1) << "unlocked";

    // Three free rerolls: the locked line keeps its value; no cost, the counter counts them. The
    // counters told at entry go first.
    while (r.player->Await(10232, nullptr, 200ms))
        ;
    for (int i = 1; i <= 3; ++i)
    {
        r.SlotRequest(10903, 0);
        SocketStruct107 counter;
        ASSERT_TRUE(r.player->Await(10232, &counter));
        EXPECT_EQ(counter.field1(), 15);
        EXPECT_EQ(counter.field2(), i);
        SocketStruct185 rolled;
        ASSERT_TRUE(r.player->Await(10903, &rolled));
        EXPECT_EQ(SlotOf(rolled, 0).field3(0).field2(), kept.field3(0).field2()) << "the locked line";
        EXPECT_FALSE(r.player->Saw(10901)) << "a free reroll uses no material";
    }
    // The fourth with one locked line costs 3 material or 30 diamonds, and 30000 gold: too much gold.
    r.SlotRequest(10903, 0);
    EXPECT_EQ(r.player->AwaitRefusal(), 1102);
    // Unlocked: 1 material and 10000 gold.
    r.SlotRequest(10904, 0, 0, 1);
    ASSERT_TRUE(r.player->Await(10907));
    r.SlotRequest(10903, 0);
    SocketStruct092 material;
    ASSERT_TRUE(r.player->Await(10901, &material));
    EXPECT_EQ(material.field1(), 0);
    SocketStruct185 rolled;
    ASSERT_TRUE(r.player->Await(10903, &rolled));
    // The dust gone: 10 diamonds and 10000 gold; then the gold is short.
    r.SlotRequest(10903, 0);
    SocketStruct084 diamonds;
    ASSERT_TRUE(r.player->Await(10210, &diamonds));
    EXPECT_EQ(diamonds.field1(), 10);
    ASSERT_TRUE(r.player->Await(10903, &rolled));
    r.SlotRequest(10903, 0);
    EXPECT_EQ(r.player->AwaitRefusal(), 1102) << "5000 gold left";

    // The draw waits until it is kept: a new entry shows it (the record carries it), and kept it stays.
    StructItemContent drawn = SlotOf(rolled, 0);
    r.Keep(0);
    SocketStruct185 keep;
    ASSERT_TRUE(r.player->Await(10905, &keep));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SlotOf(keep, 0).field3(i).field2(), drawn.field3(i).field2());
    r.Keep(0);
    EXPECT_EQ(r.player->AwaitRefusal(), 9553) << "kept already";
    r.SlotRequest(10903, 7);
    EXPECT_EQ(r.player->AwaitRefusal(), 105) << "no stone in slot 7";
}

// With the gold at hand and no material, the diamonds are what a paid reroll lacks: the refusal says so.
TEST(GameRefine, ARerollShortOfDiamondsIsRefusedForTheDiamonds)
{
    RefineRole r;
    ASSERT_TRUE(r.Join(1, 0, 10000, 9));
    r.SetStone(-1);
    ASSERT_TRUE(r.player->Await(10906));
    for (int i = 0; i < 3; ++i)
    {
        r.SlotRequest(10903, 0);
        ASSERT_TRUE(r.player->Await(10903)) << "free reroll " << i;
    }
    r.SlotRequest(10903, 0);
    EXPECT_EQ(r.player->AwaitRefusal(), 2106) << "10 diamonds and 10000 gold, the role has 9 diamonds";
}

// Both counters are told through one message by key: the claimed level rewards and today's rerolls
// must not overwrite each other.
TEST(GameRefine, TheRerollCountAndTheClaimedLevelsKeepTheirOwnCounters)
{
    RefineRole r;
    ASSERT_TRUE(r.Join(3, 0, 0, 0));
    r.SetStone(-1);
    ASSERT_TRUE(r.player->Await(10906));
    std::map<int32_t, int32_t> counters;
    SocketStruct107 counter;
    while (r.player->Await(10232, &counter, 200ms))
        counters[counter.field1()] = counter.field2();
    r.player->Send(11005, IntBody(3));
    ASSERT_TRUE(r.player->Await(11005));
    r.SlotRequest(10903, 0);
    ASSERT_TRUE(r.player->Await(10903));
    while (r.player->Await(10232, &counter, 200ms))
        counters[counter.field1()] = counter.field2();
    EXPECT_EQ(counters[14], 1 << 2) << "level 3 claimed";
    EXPECT_EQ(counters[15], 1) << "one reroll today";
}

// A level reached in the session opens refine slots at once: the role is told the new count.
TEST(GameRefine, ALevelReachedMidSessionTellsTheOpenSlots)
{
    TempFolder folder;
    std::string tables = folder.Path() + "/tables";
    std::filesystem::copy(SampleTablesFolder(), tables);
    // Ten levels of 100 experience each.
    std::ofstream levels(tables + "/player_level.txt", std::ios::trunc);
    levels << "id\tlevel\texperience\tfriendCapacity\nint\tint\tint\tint\n";
    for (int level = 1; level <= 10; ++level)
        levels << level << "\t" << level << "\t100\t10\n";
    levels.close();
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().dataFolder = tables;
    world.Options().startLevel = 9;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("rhea", "Rhea"), 0);
    SocketStruct092 open;
    ASSERT_TRUE(player.Await(10902, &open));
    EXPECT_EQ(open.field1(), 1);
    player.Send(11005, IntBody(9));
    SocketStruct084 level;
    ASSERT_TRUE(player.Await(10208, &level));
    EXPECT_EQ(level.field1(), 10) << "the gift's 4500 experience";
    ASSERT_TRUE(player.Await(10902, &open));
    EXPECT_EQ(open.field1(), 2) << "one slot and one for level 10";
    world.Stop();
}
