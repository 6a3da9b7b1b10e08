// The shops against the real server: the offers a role gets on entry, goods bought by their goods id
// for gold or diamonds, the role's daily limit and the stock the server's roles share.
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
    std::map<int32_t, SocketStruct124> offers;
    SocketStruct124 offer;
    while (player.Await(11501, &offer, std::chrono::milliseconds(300)))
        offers[offer.field1()] = offer;
    return offers;
}

} // namespace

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
    ASSERT_EQ(offers.count(kPotionGoods), 1u);
    EXPECT_EQ(offers[kPotionGoods].field2(), 5001);
    EXPECT_EQ(offers[kPotionGoods].field3(), -1);
    ASSERT_EQ(offers.count(kOrbGoods), 1u);
    EXPECT_EQ(offers[kOrbGoods].field2(), 3001);
    EXPECT_EQ(offers[kOrbGoods].field3(), 5);
    EXPECT_EQ(offers[kOrbGoods].field4(), 4);
    first.Send(11501, IntBody(kPotionGoods));
    SocketStruct082 result;
    ASSERT_TRUE(first.Await(11502, &result));
    EXPECT_EQ(std::vector<int32_t>(result.field1().begin(), result.field1().end()), (std::vector<int32_t>{kPotionGoods, -1}));
    SocketStruct084 gold;
    ASSERT_TRUE(first.Await(10206, &gold));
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
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 1000"));
    first.Send(11501, IntBody(kOrbGoods));
    ASSERT_TRUE(first.Await(11502, &result));
    EXPECT_EQ(result.field1(1), 4);
    SocketStruct084 diamonds;
    ASSERT_TRUE(first.Await(10210, &diamonds));
    EXPECT_EQ(diamonds.field1(), 500);
    first.Send(11501, IntBody(kOrbGoods));
    EXPECT_EQ(first.AwaitRefusal(), 2108) << "one a day";
    for (int i = 0; i < 4; ++i)
    {
        others[i]->Send(11501, IntBody(kOrbGoods));
        ASSERT_TRUE(others[i]->Await(11502, &result)) << "buyer " << i;
        EXPECT_EQ(result.field1(1), 3 - i);
    }
    others[4]->Send(11501, IntBody(kOrbGoods));
    EXPECT_EQ(others[4]->AwaitRefusal(), 2107) << "sold out";
    others[4]->Send(11501, IntBody(999));
    EXPECT_EQ(others[4]->AwaitRefusal(), 9553) << "no such goods";

    // A role entering now is offered no orb; the stock is kept across a restart.
    world.Stop();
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
        std::filesystem::copy(SampleTablesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        {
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
