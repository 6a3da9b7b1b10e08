// The growth board over loopback: a new board asked for, its first slot opened, an item placed and
// harvested for the option's payout, the cool-down kept across a restart and hurried for its
// diamonds; the stock purchases and offer pages for their prices and day counts; and the requests
// the board refuses with the notices the client shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kGrowthBoardId = 10101;

SocketStruct016 GrowthPair(int32_t first, int32_t second)
{
    SocketStruct016 body;
    body.set_field1(first);
    body.set_field2(second);
    return body;
}

// The growth action request (11007): 1 state, 2 stock purchase, 3 page roll, 4 page boost.
void GrowthAction(GamePlayer& player, int32_t action, int32_t value = 0) { player.Send(11007, GrowthPair(action, value)); }

S2CStructGrowthBoard AwaitGrowthBoard(GamePlayer& player, int32_t change)
{
    S2CStructGrowthBoard board;
    EXPECT_TRUE(player.Await(kGrowthBoardId, &board));
    EXPECT_EQ(board.field1(), change) << "the answer's change";
    return board;
}

int64_t AwaitGrowthValue(GamePlayer& player, int32_t id)
{
    SocketStruct084 value;
    EXPECT_TRUE(player.Await(id, &value)) << id;
    return value.field1();
}

// The day count of the kind in the next day counts (10231); -1 when it is not told.
int32_t AwaitGrowthDayCount(GamePlayer& player, int32_t kind)
{
    SocketStruct130 counts;
    EXPECT_TRUE(player.Await(10231, &counts));
    for (const SocketStruct103& count : counts.field3())
        if (count.field1() == kind)
            return count.field2();
    return -1;
}

// A game server on a fresh world for one test, whose role can come back after the world's file was
// edited with the server stopped.
class GrowthWorld
{
public:
    explicit GrowthWorld(int64_t startDiamonds = 0) : world(folder.Path() + "/world.db")
    {
        world.Options().startDiamonds = startDiamonds;
        started = world.Start();
    }
    ~GrowthWorld() { world.Stop(); }

    // A new role of the account (its name the role's), signed in and entered; null when refused.
    std::unique_ptr<GamePlayer> Join(const std::string& account)
    {
        auto player = std::make_unique<GamePlayer>(world.Port());
        if (!started || player->Join(account, account) == 0)
            return nullptr;
        return player;
    }

    // The server stopped, the SQL run on its file, started again and the role entered anew.
    std::unique_ptr<GamePlayer> Reenter(std::unique_ptr<GamePlayer> player, const std::string& account, const std::string& sql)
    {
        int64_t role = player->roleId;
        player.reset();
        world.Stop();
        if (!EditWorldFile(folder.Path() + "/world.db", sql) || !world.Start())
            return nullptr;
        player = std::make_unique<GamePlayer>(world.Port());
        if (!player->SignIn(account, account + "-password") || !player->Enter(role))
            return nullptr;
        player->roleId = role;
        return player;
    }

private:
    TempFolder folder;
    ServedWorld world;
    bool started = false;
};

} // namespace

TEST(GameGrowth, SlotOpenedPlantedHarvestedAndHurriedAcrossARestart)
{
    GrowthWorld world;
    std::unique_ptr<GamePlayer> player = world.Join("gwen");
    ASSERT_TRUE(player);
    std::string role = std::to_string(player->roleId);

    GrowthAction(*player, 1);
    S2CStructGrowthBoard board = AwaitGrowthBoard(*player, 1);
    ASSERT_EQ(board.field5_size(), 3);
    EXPECT_EQ(board.field5(0), 2) << "a new board's stock";
    EXPECT_EQ(board.field5(1), 1);
    EXPECT_EQ(board.field5(2), 1);
    ASSERT_EQ(board.field6_size(), 9);
    for (const StructGrowthSlot& slot : board.field6())
    {
        EXPECT_EQ(slot.field1(), 1) << "idle";
        EXPECT_EQ(slot.field2(), 0) << "locked";
    }
    EXPECT_EQ(board.field7(), 1);
    EXPECT_EQ(board.field8(), 1);

    // The first slot opens for its price of 0 diamonds.
    player->Send(10101, IntBody(0));
    board = AwaitGrowthBoard(*player, 2);
    EXPECT_EQ(board.field2(), 0);
    EXPECT_EQ(board.field6(0).field2(), 1);
    EXPECT_EQ(board.field6(1).field2(), 0);

    player->Send(10204, GrowthPair(1, 0));
    board = AwaitGrowthBoard(*player, 3);
    EXPECT_EQ(board.field2(), 0) << "the slot";
    EXPECT_EQ(board.field3(), 1) << "the kind";
    EXPECT_EQ(board.field5(0), 1) << "one of the stock taken";
    EXPECT_EQ(board.field6(0).field1(), 2) << "holding";
    EXPECT_EQ(board.field6(0).field3(), 1);
    player->Send(10204, GrowthPair(2, 0));
    EXPECT_EQ(player->AwaitRefusal(), 9184) << "the slot holds an item already";

    // Option 3 of a level 1 slot pays twice the first reward of kind 1 at the role's level (the
    // new role's first quest makes it level 2: 130 gold).
    player->Send(10216, GrowthPair(0, 3));
    EXPECT_EQ(AwaitGrowthValue(*player, 10206), 1000 + 260);
    board = AwaitGrowthBoard(*player, 5);
    EXPECT_EQ(board.field2(), 0);
    EXPECT_EQ(board.field3(), 1);
    EXPECT_EQ(board.field4(), 260);
    EXPECT_EQ(board.field6(0).field1(), 3) << "cooling down";
    EXPECT_EQ(board.field6(0).field5(), 1) << "the kind's cool-down";
    int64_t started = board.field6(0).field4();
    EXPECT_GT(started, 0);
    player->Send(10216, GrowthPair(0, 1));
    EXPECT_EQ(player->AwaitRefusal(), 9184) << "nothing left to harvest";
    player->Send(11106, IntBody(0));
    EXPECT_EQ(player->AwaitRefusal(), 2106) << "six hours left cost 24 diamonds";

    player = world.Reenter(std::move(player), "gwen", "UPDATE roles SET diamonds = 30 WHERE id = " + role);
    ASSERT_TRUE(player);
    GamePlayer& again = *player;
    GrowthAction(again, 1);
    board = AwaitGrowthBoard(again, 1);
    EXPECT_EQ(board.field5(0), 1) << "the stock kept";
    EXPECT_EQ(board.field6(0).field1(), 3) << "still cooling down";
    EXPECT_EQ(board.field6(0).field4(), started);

    again.Send(11106, IntBody(0));
    EXPECT_EQ(AwaitGrowthValue(again, 10210), 30 - 24) << "every started quarter hour of six hours";
    board = AwaitGrowthBoard(again, 6);
    EXPECT_EQ(board.field2(), 0);
    EXPECT_EQ(board.field6(0).field1(), 1) << "idle again";
    EXPECT_EQ(board.field6(0).field2(), 1) << "at its level";
}

TEST(GameGrowth, StockAndOfferPagesBoughtForTheirPricesAndCountedForTheDay)
{
    GrowthWorld world(215);
    std::unique_ptr<GamePlayer> joined = world.Join("hale");
    ASSERT_TRUE(joined);
    GamePlayer& player = *joined;
    EXPECT_EQ(AwaitGrowthDayCount(player, 19), 0) << "told at entry";

    // Privilege level 0 buys three a day, for 2, 4 and 6 diamonds.
    int64_t diamonds = 215;
    for (int32_t bought = 1; bought <= 3; ++bought)
    {
        GrowthAction(player, 2);
        diamonds -= bought * 2;
        EXPECT_EQ(AwaitGrowthValue(player, 10210), diamonds);
        EXPECT_EQ(AwaitGrowthDayCount(player, 19), bought);
        S2CStructGrowthBoard board = AwaitGrowthBoard(player, 4);
        EXPECT_EQ(board.field5(0), 2 + bought);
    }
    GrowthAction(player, 2);
    EXPECT_EQ(player.AwaitRefusal(), 9230) << "the day's purchases used up";

    GrowthAction(player, 3, 1);
    EXPECT_EQ(AwaitGrowthValue(player, 10210), diamonds - 200);
    S2CStructGrowthBoard board = AwaitGrowthBoard(player, 7);
    EXPECT_GE(board.field2(), 2) << "never the page shown";
    EXPECT_LE(board.field2(), 4) << "below the top";
    EXPECT_EQ(board.field7(), board.field2());
    EXPECT_EQ(board.field8(), 1) << "the other kind's page";

    GrowthAction(player, 4, 2);
    EXPECT_EQ(AwaitGrowthValue(player, 10210), diamonds - 202);
    EXPECT_EQ(AwaitGrowthDayCount(player, 20), 1);
    board = AwaitGrowthBoard(player, 8);
    EXPECT_EQ(board.field8(), 5);
    GrowthAction(player, 4, 2);
    EXPECT_EQ(player.AwaitRefusal(), 2106) << "the second boost costs 4, 1 is left";

    // Placing a kind turns its offer back to the first page.
    player.Send(10101, IntBody(0));
    AwaitGrowthBoard(player, 2);
    player.Send(10204, GrowthPair(2, 0));
    board = AwaitGrowthBoard(player, 3);
    EXPECT_EQ(board.field8(), 1);
}

TEST(GameGrowth, RequestsTheBoardCannotServeAreRefused)
{
    GrowthWorld world;
    std::unique_ptr<GamePlayer> player = world.Join("ivo");
    ASSERT_TRUE(player);
    std::string role = std::to_string(player->roleId);
    struct Case
    {
        int32_t id;
        SocketStruct016 pair;  // for the two-int requests
        int32_t single;        // for 10101 and 11106
        int32_t code;
        const char* why;
    } cases[] = {
        {11007, GrowthPair(9, 0), 0, 9553, "no action 9"},
        {11007, GrowthPair(3, 3), 0, 9553, "the third kind has no offer pages"},
        {11007, GrowthPair(3, 1), 0, 2106, "a roll costs 200 diamonds"},
        {11007, GrowthPair(2, 0), 0, 2106, "the stock costs 2 diamonds"},
        {10101, {}, 1, 9126, "the second slot opens after the first"},
        {10101, {}, 9, 9553, "nine slots"},
        {10204, GrowthPair(1, 0), 0, 9126, "a locked slot takes nothing"},
        {10204, GrowthPair(4, 0), 0, 9553, "no kind 4"},
        {10204, GrowthPair(1, -1), 0, 9553, "no slot -1"},
        {10216, GrowthPair(0, 1), 0, 9184, "a locked slot holds nothing"},
        {10216, GrowthPair(0, 4), 0, 9553, "three options"},
        {11106, {}, 0, 9184, "an idle slot has no cool-down"},
    };
    for (const Case& c : cases)
    {
        if (c.id == 10101 || c.id == 11106)
            player->Send(c.id, IntBody(c.single));
        else
            player->Send(c.id, c.pair);
        EXPECT_EQ(player->AwaitRefusal(), c.code) << c.why;
    }
    EXPECT_FALSE(player->Saw(kGrowthBoardId));

    // A full kind-1 stock is not sold; a raised slot waits for the ones before it.
    player = world.Reenter(std::move(player), "ivo",
                           "UPDATE roles SET diamonds = 1000 WHERE id = " + role + "; INSERT INTO growth_boards VALUES (" + role +
                               ", 8, 0, 0, 1, 1, 0)");
    ASSERT_TRUE(player);
    GamePlayer& again = *player;
    GrowthAction(again, 2);
    EXPECT_EQ(again.AwaitRefusal(), 9178);
    again.Send(10101, IntBody(0));
    AwaitGrowthBoard(again, 2);
    again.Send(10101, IntBody(0));
    EXPECT_EQ(again.AwaitRefusal(), 9126) << "slot 0 rises once every slot is open";
    again.Send(10204, GrowthPair(2, 0));
    EXPECT_EQ(again.AwaitRefusal(), 9177) << "no stock of kind 2";
}
