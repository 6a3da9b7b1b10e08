// The storage's reward chest against the real server: a new role's parcel waits there, listed in
// the snapshot; one reward or all of them are taken into the bag, the chest told back each time and
// again on the client's follow-up request; a place the chest lacks and rewards the bag has no room
// for (even when some would fit) leave the chest as it was, with the text the client shows; what
// was taken stays taken after a new sign-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/ResultCodes.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kOre = 6001, kPelt = 6002, kSword = 1001;
constexpr int32_t kTakeAll = -1;

std::vector<int32_t> ItemsOf(const SocketStruct216& chest) { return {chest.field1().begin(), chest.field1().end()}; }

class GameStorageChest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        role = player->Join("linnea", "Linnea", &snapshot);
        ASSERT_NE(role, 0);
    }

    // The answer of taking the place (-1: all): the chest left and the result code.
    SocketStruct062 Take(int32_t place)
    {
        player->Send(10304, IntBody(place));
        SocketStruct062 answer;
        EXPECT_TRUE(player->Await(10304, &answer));
        return answer;
    }

    // The role signed in again after the world restarts with the change made to its file.
    void Reenter(const std::string& change, SocketStruct204* entered = nullptr)
    {
        player.reset();
        world.Stop();
        ASSERT_TRUE(change.empty() || EditWorldFile(folder.Path() + "/world.db", change));
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        ASSERT_TRUE(player->SignIn("linnea", "linnea-password"));
        ASSERT_TRUE(player->Enter(role, entered));
    }

    // The items that came into the bag since the last call.
    std::vector<int32_t> Arrived()
    {
        std::vector<int32_t> items;
        SocketStruct185 record;
        while (player->Await(10215, &record, std::chrono::milliseconds(200)))
            items.push_back(record.field3().field1());
        return items;
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> player;
    SocketStruct204 snapshot;
    int64_t role = 0;
};

} // namespace

TEST_F(GameStorageChest, RewardsAreTakenOneOrAllAndStayTakenAfterANewSignIn)
{
    EXPECT_EQ(ItemsOf(snapshot.field7()), (std::vector<int32_t>{kOre, kPelt, kSword}));
    EXPECT_EQ(snapshot.field7().field2_size(), 0);

    SocketStruct062 taken = Take(1);
    EXPECT_EQ(taken.field2(), 1);
    EXPECT_EQ(ItemsOf(taken.field1()), (std::vector<int32_t>{kOre, kSword}));
    EXPECT_EQ(Arrived(), std::vector<int32_t>{kPelt});
    player->SendEmpty(10311);
    SocketStruct216 told;
    ASSERT_TRUE(player->Await(10301, &told));
    EXPECT_EQ(ItemsOf(told), (std::vector<int32_t>{kOre, kSword}));

    for (int32_t place : {2, -2})
    {
        SocketStruct062 missing = Take(place);
        EXPECT_EQ(missing.field2(), gameserver::kCodeNoStorageReward) << place;
        EXPECT_EQ(ItemsOf(missing.field1()), (std::vector<int32_t>{kOre, kSword})) << place;
    }
    EXPECT_TRUE(Arrived().empty());

    SocketStruct062 all = Take(kTakeAll);
    EXPECT_EQ(all.field2(), 1);
    EXPECT_EQ(all.field1().field1_size(), 0);
    EXPECT_EQ(Arrived(), (std::vector<int32_t>{kOre, kSword}));
    EXPECT_EQ(Take(kTakeAll).field2(), gameserver::kCodeNoStorageReward) << "an empty chest has nothing to take";

    SocketStruct204 entered;
    Reenter("", &entered);
    EXPECT_EQ(entered.field7().field1_size(), 0);
    int pelts = 0, ores = 0;
    for (const SocketStruct185& item : entered.field3().field1())
    {
        pelts += item.field3().field1() == kPelt ? 1 : 0;
        ores += item.field3().field1() == kOre ? 1 : 0;
    }
    EXPECT_EQ(pelts, 1);
    EXPECT_EQ(ores, 1);
}

TEST_F(GameStorageChest, RewardsThatDoNotAllFitStayInTheChestAllOfThem)
{
    // Travel scrolls (one to a slot) on every free slot of the main bag but its last.
    const std::string id = std::to_string(role);
    Reenter("WITH RECURSIVE slot(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM slot WHERE n < 38) "
            "INSERT INTO items (role, item, count, position) SELECT " + id + ", 5002, 1, n FROM slot "
            "WHERE n NOT IN (SELECT position FROM items WHERE role = " + id + ");");

    SocketStruct062 all = Take(kTakeAll);
    EXPECT_EQ(all.field2(), gameserver::kCodeBagFull);
    EXPECT_EQ(ItemsOf(all.field1()), (std::vector<int32_t>{kOre, kPelt, kSword})) << "the ore that fitted stays too";
    EXPECT_TRUE(Arrived().empty());

    EXPECT_EQ(Take(0).field2(), 1);
    EXPECT_EQ(Arrived(), std::vector<int32_t>{kOre});
    SocketStruct062 full = Take(0);
    EXPECT_EQ(full.field2(), gameserver::kCodeBagFull);
    EXPECT_EQ(ItemsOf(full.field1()), (std::vector<int32_t>{kPelt, kSword}));
    EXPECT_TRUE(Arrived().empty());
}
