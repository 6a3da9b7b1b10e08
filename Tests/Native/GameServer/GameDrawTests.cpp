// The draw boards over loopback: the entrance's information, a kind chosen, one card and the cards
// left drawn for the kind's prices, each card an item of the kind's pool in the bag, the board turned
// face down once no card is left, and the draws refused (an unknown kind, cards off the board or twice, too little gold or diamonds).
#include <gtest/gtest.h>

#include <set>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

SocketStruct074 Cards(int32_t kind, std::initializer_list<int64_t> cards)
{
    SocketStruct074 request;
    request.set_field1(kind);
    for (int64_t card : cards)
        request.add_field2(card);
    return request;
}

// Copper cards (kind 1): 100 gold a card, 500 for several.
const std::set<int32_t> kCopperPool = {5001, 5002, 6001, 2001, 3001, 8003};

} // namespace

TEST(GameDraw, CardsDrawnForTheKindsPricesGiveItemsOfItsPool)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().drawSeed = 3;
    world.Options().startGold = 700;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("dora", "Dora"), 0);

    player.SendEmpty(12503);
    SocketStruct325 info;
    ASSERT_TRUE(player.Await(12505, &info));
    ASSERT_EQ(info.field1_size(), 1);
    EXPECT_EQ(info.field1(0).field1(), "info");
    EXPECT_FALSE(info.field1(0).field2().empty());

    player.Send(12504, IntBody(9));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "no kind 9";
    player.Send(12504, IntBody(1));
    SocketStruct092 chosen;
    ASSERT_TRUE(player.Await(12504, &chosen));
    EXPECT_EQ(chosen.field1(), 1);

    player.Send(12501, Cards(1, {2}));
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 600) << "one card for 100";
    S2CStructEggItemCounts result;
    ASSERT_TRUE(player.Await(12502, &result));
    ASSERT_EQ(result.field1_size(), 1);
    EXPECT_EQ(result.field1(0).field1(), 2) << "card 2";
    EXPECT_EQ(kCopperPool.count(result.field1(0).field2()), 1u) << result.field1(0).field2();
    EXPECT_GE(result.field1(0).field4(), 1);
    EXPECT_EQ(result.field1(0).field3(), 1) << "the card holds one item; the multiplier stands apart";
    EXPECT_EQ(result.field2(), 1);
    int32_t drawn = result.field1(0).field3() * result.field1(0).field4();

    player.Send(12501, Cards(1, {1, 3, 4, 5, 6}));
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 100) << "the cards left for 500";
    ASSERT_TRUE(player.Await(12502, &result));
    ASSERT_EQ(result.field1_size(), 5);
    EXPECT_EQ(result.field2(), 5) << "five cards turned";
    for (const StructEggItemCount& card : result.field1())
    {
        EXPECT_EQ(kCopperPool.count(card.field2()), 1u) << card.field2();
        EXPECT_EQ(card.field3(), 1);
        drawn += card.field3() * card.field4();
    }

    // No card left: the board asks to be turned face down, for a kind that exists.
    player.Send(12502, IntBody(8));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "no kind 8";
    EXPECT_FALSE(player.Saw(12503));
    player.Send(12502, IntBody(1));
    EXPECT_TRUE(player.Await(12503)) << "the board reset";

    // The items are in the bag at the next entry.
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    int32_t held = 0;
    for (const SocketStruct185& item : snapshot.field3().field1())
        if (kCopperPool.count(item.field3().field1()))
            held += item.field3().field2();
    EXPECT_GE(held, drawn);
    world.Stop();
}

TEST(GameDraw, DrawsThatCannotBeMadeAreRefused)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().startGold = 150;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("emil", "Emil"), 0);
    struct Case
    {
        SocketStruct074 request;
        int32_t code;
        const char* why;
    } cases[] = {
        {Cards(7, {1}), 9553, "no kind 7"},
        {Cards(1, {}), 9553, "no card"},
        {Cards(1, {0}), 9553, "no card 0"},
        {Cards(1, {7}), 9553, "six cards a board"},
        {Cards(1, {2, 2}), 9553, "card 2 twice"},
        {Cards(1, {1, 2}), 1102, "500 gold for several cards"},
        {Cards(3, {1}), 2106, "gold cards cost diamonds"},
    };
    for (const Case& c : cases)
    {
        player.Send(12501, c.request);
        EXPECT_EQ(player.AwaitRefusal(), c.code) << c.why;
    }
    EXPECT_FALSE(player.Saw(12502));
    world.Stop();
}
