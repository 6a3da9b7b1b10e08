// The shops against the real server: the offers a role gets on entry, goods bought by their goods id
// for gold or diamonds, the role's daily limit and the stock the server's roles share; the
// discount sale told on entry and bought by its items within their limits; tables refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/GameTables.h"

using namespace socket_struct;

namespace
{

// The offers that arrived so far, by goods id.
std::map<int32_t, SocketStruct124> Offers(GamePlayer& player)
{
    // Keyed by goods id, so an offer sent twice for the same goods overwrites the earlier one and
    // the map holds the latest.
    std::map<int32_t, SocketStruct124> offers;
    SocketStruct124 offer;
    // Each offer found restarts the 300 ms wait. The loop ends at the first gap that long, so the
    // helper needs no count of offers in advance and returns an empty map when none come.
    while (player.Await(11501, &offer, std::chrono::milliseconds(300)))
        offers[offer.field1()] = offer;
    return offers;
}

} // namespace

// One role buys first, five more join, and then the server restarts on the same file. The steps
// build on each other: the stock counts checked later follow from the purchases made before them.
TEST(GameShop, GoodsAreBoughtByTheirIdWithinTheDailyLimitAndTheSharedStock)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());

    // The merchant's goods for gold, the mall's for diamonds; the offers carry item, stock and category.
    GamePlayer first(world.Port());
    SocketStruct204 snapshot;
    ASSERT_NE(first.Join("shopper1", "Shopper", &snapshot), 0);
    std::map<int32_t, SocketStruct124> offers = Offers(first);
    // The count is asserted before the map is indexed, because operator[] would otherwise insert
    // an empty offer and hide that the goods were missing.
    ASSERT_EQ(offers.count(kPotionGoods), 1u);
    EXPECT_EQ(offers[kPotionGoods].field2(), 5001);
    // A stock of -1 marks goods that are not counted down; the orb below starts at a real stock of
    // 5.
    EXPECT_EQ(offers[kPotionGoods].field3(), -1);
    ASSERT_EQ(offers.count(kOrbGoods), 1u);
    EXPECT_EQ(offers[kOrbGoods].field2(), 3001);
    EXPECT_EQ(offers[kOrbGoods].field3(), 5);
    EXPECT_EQ(offers[kOrbGoods].field4(), 4);
    first.Send(11501, IntBody(kPotionGoods));
    SocketStruct082 result;
    ASSERT_TRUE(first.Await(11502, &result));
    // The answer pairs the goods id with the stock left after the purchase. For the uncounted
    // potion that stays -1.
    EXPECT_EQ(std::vector<int32_t>(result.field1().begin(), result.field1().end()), (std::vector<int32_t>{kPotionGoods, -1}));
    SocketStruct084 gold;
    ASSERT_TRUE(first.Await(10206, &gold));
    // The message carries the new balance, not the amount spent: the gold at entry less the
    // potion's 10.
    EXPECT_EQ(gold.field1(), snapshot.field2().field12() - 10);
    first.Send(11501, IntBody(kOrbGoods));
    EXPECT_EQ(first.AwaitRefusal(), 2106) << "no diamonds yet";

    // Five roles with diamonds buy the five orbs; each role one a day; then they are sold out.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 1000"));
    std::vector<std::unique_ptr<GamePlayer>> others;
    for (int i = 2; i <= 6; ++i)
    {
        others.push_back(std::make_unique<GamePlayer>(world.Port()));
        ASSERT_NE(others.back()->Join("shopper" + std::to_string(i), "Shopper" + std::to_string(i)), 0);
    }
    // Repeated because the five roles that joined in the loop did not exist at the first update
    // and would have no diamonds.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 1000"));
    first.Send(11501, IntBody(kOrbGoods));
    ASSERT_TRUE(first.Await(11502, &result));
    // The first orb sold takes the shared stock from 5 to 4.
    EXPECT_EQ(result.field1(1), 4);
    SocketStruct084 diamonds;
    ASSERT_TRUE(first.Await(10210, &diamonds));
    EXPECT_EQ(diamonds.field1(), 500);
    // The role still has 500 diamonds, the price of one more orb, and four are in stock, so the
    // daily limit is what refuses it.
    first.Send(11501, IntBody(kOrbGoods));
    EXPECT_EQ(first.AwaitRefusal(), 2108) << "one a day";
    // Four different roles each buy their one orb, and the stock told to them runs 3, 2, 1, 0.
    for (int i = 0; i < 4; ++i)
    {
        others[i]->Send(11501, IntBody(kOrbGoods));
        ASSERT_TRUE(others[i]->Await(11502, &result)) << "buyer " << i;
        EXPECT_EQ(result.field1(1), 3 - i);
    }
    // This role has 1000 diamonds and has bought nothing today, so the refusal can come from the
    // empty stock alone.
    others[4]->Send(11501, IntBody(kOrbGoods));
    EXPECT_EQ(others[4]->AwaitRefusal(), 2107) << "sold out";
    others[4]->Send(11501, IntBody(999));
    EXPECT_EQ(others[4]->AwaitRefusal(), 9553) << "no such goods";

    // A role entering now is offered no orb; the stock is kept across a restart.
    world.Stop();
    // Started again on the same path, so the server has to take the sold-out stock from the file.
    // A new role with no purchases of its own then shows that the count is not kept per role.
    ASSERT_TRUE(world.Start());
    GamePlayer late(world.Port());
    ASSERT_NE(late.Join("shopper7", "Shopper7"), 0);
    offers = Offers(late);
    EXPECT_EQ(offers.count(kOrbGoods), 0u);
    EXPECT_EQ(offers.count(kPotionGoods), 1u);
}

// The window shows a goods' price from its item: tables that ask another price or currency, or name
// no item, do not load.
TEST(GameShop, GoodsAtAnotherPriceThanTheirItemShowsAreRefused)
{
    // The first row changes just the amount and the second just the currency, against an item that
    // shows 10 of kind 2. The third names an item the tables lack.
    struct
    {
        const char* row;
        const char* error;
    } cases[] = {
        {"1\t1\t5001\t2\t11\t-1\t0\t1\t0", "the goods 1 cost 11 of kind 2, not the price the item 5001 shows"},
        {"1\t1\t5001\t4\t10\t-1\t0\t1\t0", "the goods 1 cost 10 of kind 4, not the price the item 5001 shows"},
        {"1\t1\t9999\t2\t10\t-1\t0\t1\t0", "the goods 1 name no item"},
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        // Starts from the complete sample tables and replaces one file, so the load can fail for
        // the row under test and not for a missing table.
        std::filesystem::copy(SampleTablesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        {
            // The inner block closes the stream, which writes its buffer out before the tables are
            // loaded from the folder.
            std::ofstream goods(folder.Path() + "/shop_goods.txt", std::ios::trunc);
            goods << "id\tshop\titem\tpricekind\tprice\tstock\tdailylimit\tcategory\ttag\n"
                  << "int\tint\tint\tint\tint\tint\tint\tint\tint\n"
                  << c.row << "\n";
        }
        gameserver::GameTables tables;
        std::string error;
        EXPECT_FALSE(tables.Load(folder.Path(), error)) << c.row;
        EXPECT_EQ(error, c.error);
    }
}

TEST(GameShop, TheDiscountSaleSellsItsGoodsWithinTheirLimits)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    // Kept outside the block so that the same role can enter again after its first connection has
    // ended.
    int64_t role = 0;
    {
        GamePlayer player(world.Port());
        SocketStruct204 snapshot;
        role = player.Join("bargain", "Bargain", &snapshot);
        ASSERT_NE(role, 0);
        SocketStruct151 sale;
        ASSERT_TRUE(player.Await(12220, &sale));
        EXPECT_EQ(sale.field1(), 1);
        EXPECT_EQ(sale.field2(), "Winter Sale");
        EXPECT_EQ(sale.field3(), "2026-01-01 00:00:00");
        // The start time in milliseconds since the epoch: 2026-01-01 00:00:00 read as UTC,
        // whatever the machine's time zone.
        EXPECT_EQ(sale.field5(), 1767225600000);
        ASSERT_EQ(sale.field7_size(), 3);
        EXPECT_EQ(sale.field7(0).field1(), 5001);
        EXPECT_EQ(sale.field7(0).field2(), 2);
        // The rate is in ten-thousandths, so 8000 sells at 80 % of the item's price.
        EXPECT_EQ(sale.field7(0).field3(), 8000);
        EXPECT_EQ(sale.field7(0).field5(), -1);
        EXPECT_EQ(sale.field7(1).field5(), 1);
        EXPECT_EQ(sale.field7(2).field4(), 24);

        // The potion at 80 % of its 10 gold, twice a day.
        for (int bought = 1; bought <= 2; ++bought)
        {
            player.Send(12220, IntBody(5001));
            SocketStruct092 confirmed;
            ASSERT_TRUE(player.Await(12221, &confirmed));
            EXPECT_EQ(confirmed.field1(), 5001);
            SocketStruct084 gold;
            ASSERT_TRUE(player.Await(10206, &gold));
            // Each potion costs 10 * 8000 / 10000 = 8 gold, so the balance is 8 below the entry's
            // after the first and 16 below after the second.
            EXPECT_EQ(gold.field1(), snapshot.field2().field12() - 8 * bought);
        }
        player.Send(12220, IntBody(5001));
        EXPECT_EQ(player.AwaitRefusal(), 2108);

        // The ruby at half its 50 diamonds, once in all; the mana potion's day is over; the sword is not on sale.
        player.Send(12220, IntBody(2001));
        EXPECT_EQ(player.AwaitRefusal(), 2106);
        // Half of 50 is 25, so 30 diamonds pay for one ruby and leave the 5 checked below.
        ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 30"));
        player.Send(12220, IntBody(2001));
        ASSERT_TRUE(player.Await(12221));
        SocketStruct084 diamonds;
        ASSERT_TRUE(player.Await(10210, &diamonds));
        EXPECT_EQ(diamonds.field1(), 5);
        // Filled up again so that the price of 25 is covered. With the 5 left over, the role would
        // be short of diamonds as well and the total limit would not be tested alone.
        ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 30"));
        player.Send(12220, IntBody(2001));
        EXPECT_EQ(player.AwaitRefusal(), 2107);
        for (int32_t item : {5003, 1001})
        {
            player.Send(12220, IntBody(item));
            EXPECT_EQ(player.AwaitRefusal(), 9553) << item;
        }
    }
    GamePlayer player(world.Port());
    // Enter is tried only if the sign-in succeeded, since && stops at the first failure.
    ASSERT_TRUE(player.SignIn("bargain", "bargain-password") && player.Enter(role));
    SocketStruct151 sale;
    ASSERT_TRUE(player.Await(12220, &sale));
    ASSERT_EQ(sale.field7_size(), 3);
    // The sale told at entry counts what this role may still buy: 2 - 2 = 0 potions today and,
    // below, 1 - 1 = 0 rubies in all. The purchases therefore outlast the connection.
    EXPECT_EQ(sale.field7(0).field2(), 0) << "none left today";
    EXPECT_EQ(sale.field7(1).field5(), 0) << "none left at all";
}

TEST(GameShop, DiscountSalesOfUnreadableTimesOrGoodsAreRefused)
{
    // A valid sale shared by the goods cases, so that the goods row is the one thing wrong in
    // them.
    const char* sale = "1\tSale\t2026-01-01 00:00:00\t2036-01-01 00:00:00";
    // The cases cover a start without a time of day, an end before its start, a sale that does not
    // exist, a rate of 0, a daily limit of 0 and an item without a price. A limit of -1 is
    // accepted as no limit, while 0 is refused.
    struct
    {
        const char* sale;
        const char* goods;
        const char* error;
    } cases[] = {
        {"1\tSale\t2026-01-01\t2036-01-01 00:00:00", "1\t1\t5001\t8000\t-1\t-1\t-1",
         "the discount sale 1 needs a start and a later end as yyyy-MM-dd hh:mm:ss"},
        {"1\tSale\t2036-01-01 00:00:00\t2026-01-01 00:00:00", "1\t1\t5001\t8000\t-1\t-1\t-1",
         "the discount sale 1 needs a start and a later end as yyyy-MM-dd hh:mm:ss"},
        {sale, "1\t2\t5001\t8000\t-1\t-1\t-1", "the discount goods 1 name no sale"},
        {sale, "1\t1\t5001\t0\t-1\t-1\t-1", "the discount goods 1 need a rate of 1 to 10000 and limits above 0 or -1"},
        {sale, "1\t1\t5001\t8000\t0\t-1\t-1", "the discount goods 1 need a rate of 1 to 10000 and limits above 0 or -1"},
        {sale, "1\t1\t9999\t8000\t-1\t-1\t-1", "the discount sale 1 offers the item 9999, which has no price"},
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        std::filesystem::copy(SampleTablesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        {
            // Both files are replaced together because the goods refer to the sale by its id. The
            // streams close at the end of the block, before the load reads them.
            std::ofstream sales(folder.Path() + "/discount_sale.txt", std::ios::trunc);
            sales << "id\ttitle\tstart\tend\nint\ttext\ttext\ttext\n" << c.sale << "\n";
            std::ofstream goods(folder.Path() + "/discount_goods.txt", std::ios::trunc);
            goods << "id\tsale\titem\trate\tdaily\ttotal\thours\nint\tint\tint\tint\tint\tint\tint\n" << c.goods << "\n";
        }
        // A fresh table set for each case, so nothing from an earlier failed load can affect the
        // next one.
        gameserver::GameTables tables;
        std::string error;
        EXPECT_FALSE(tables.Load(folder.Path(), error)) << c.goods;
        EXPECT_EQ(error, c.error);
    }
}
