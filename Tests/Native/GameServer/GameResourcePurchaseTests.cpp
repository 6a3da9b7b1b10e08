// The resource purchases against the real server: gold and diamonds bought for honour at the day's
// tier prices, one result a purchase with its multiplier, the day's counts told at entry and kept
// over a restart, and the purchases refused beyond the day's limit, without honour or of no count.
#include <gtest/gtest.h>

#include <memory>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/ResultCodes.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kGoldPurchase = 10501, kDiamondPurchase = 10502;
constexpr int32_t kPurchasesADay = 20;
// What one purchase gives at the start level (2) by the sample's level table.
constexpr int64_t kGoldAmount = 600, kDiamondAmount = 2;

class ResourcePurchase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        role = player->Join("odile", "Odile");
        ASSERT_NE(role, 0);
    }

    // The server again over the same file, with the role's honour set; the role enters anew and its
    // entry counts are taken.
    void Restart(int64_t honour, S2CStructStatusValues* counts)
    {
        player.reset();
        world.Stop();
        ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db",
                                  "UPDATE roles SET honour = " + std::to_string(honour) + " WHERE id = " + std::to_string(role)));
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        ASSERT_TRUE(player->SignIn("odile", "odile-password"));
        ASSERT_TRUE(player->Enter(role));
        ASSERT_TRUE(player->Await(kGoldPurchase, counts));
    }

    // A purchase answered: its results are the level's amount times a multiplier of 1 to 3; their sum.
    int64_t Bought(int32_t id, int32_t count, int64_t amount, S2CStructStatusValues& answer)
    {
        player->Send(id, IntBody(count));
        EXPECT_TRUE(player->Await(id, &answer));
        EXPECT_EQ(answer.field5_size(), count);
        int64_t total = 0;
        for (const SocketStruct112& result : answer.field5())
        {
            EXPECT_TRUE(result.field2() >= 1 && result.field2() <= 3) << result.field2();
            EXPECT_EQ(result.field1(), amount * result.field2());
            total += result.field1();
        }
        return total;
    }

    int64_t Told(int32_t id)
    {
        SocketStruct084 value;
        EXPECT_TRUE(player->Await(id, &value));
        return value.field1();
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> player;
    int64_t role = 0;
};

TEST_F(ResourcePurchase, GoldAndDiamondsAreBoughtForHonourAtTheDaysTierPrices)
{
    S2CStructStatusValues counts;
    ASSERT_TRUE(player->Await(kGoldPurchase, &counts));
    EXPECT_EQ(counts.field1(), kPurchasesADay);
    EXPECT_EQ(counts.field2(), 0);
    EXPECT_EQ(counts.field5_size(), 0);
    player->Send(kGoldPurchase, IntBody(1));
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeShortHonour) << "a new role holds no honour";

    Restart(1000, &counts);
    S2CStructStatusValues answer;
    // The first three of the day cost 2, 4 and 6.
    int64_t gold = Bought(kGoldPurchase, 3, kGoldAmount, answer);
    EXPECT_EQ(answer.field2(), 3);
    EXPECT_EQ(answer.field3(), 0);
    EXPECT_EQ(answer.field4(), 3);
    EXPECT_EQ(Told(10206), 1000 + gold);
    EXPECT_EQ(Told(10209), 1000 - 12);
    // Each kind counts its own purchases: the diamonds' first two cost 2 and 4.
    int64_t diamonds = Bought(kDiamondPurchase, 2, kDiamondAmount, answer);
    EXPECT_EQ(answer.field2(), 3);
    EXPECT_EQ(answer.field3(), 2);
    EXPECT_EQ(answer.field8(), 2);
    EXPECT_EQ(Told(10209), 1000 - 18);
    EXPECT_EQ(Told(10210), diamonds);

    // The day's purchases stay over a restart.
    Restart(982, &counts);
    EXPECT_EQ(counts.field2(), 3);
    EXPECT_EQ(counts.field3(), 2);
    // The fourth and fifth cost 8 and 10, the rest of the day 10 each.
    Bought(kGoldPurchase, 17, kGoldAmount, answer);
    EXPECT_EQ(answer.field2(), kPurchasesADay);
    EXPECT_EQ(Told(10209), 982 - 8 - 10 - 15 * 10);
}

TEST_F(ResourcePurchase, PurchasesBeyondTheDaysLimitOrWithoutHonourAreRefused)
{
    S2CStructStatusValues counts;
    Restart(30, &counts);
    for (int32_t count : {0, -1, kPurchasesADay + 1})
    {
        player->Send(kDiamondPurchase, IntBody(count));
        EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeDailyLimit) << count;
    }
    // Five purchases cost 2 + 4 + 6 + 8 + 10 = 30, six cost 40.
    player->Send(kDiamondPurchase, IntBody(6));
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeShortHonour);
    EXPECT_FALSE(player->Saw(kDiamondPurchase)) << "a refused purchase is not counted";
    S2CStructStatusValues answer;
    Bought(kDiamondPurchase, 5, kDiamondAmount, answer);
    EXPECT_EQ(Told(10209), 0);
    player->Send(kDiamondPurchase, IntBody(1));
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeShortHonour);
    Restart(0, &counts);
    EXPECT_EQ(counts.field3(), 5);
}

} // namespace
