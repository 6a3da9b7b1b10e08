// The storage against the real server: items put in, moved within and taken out of the storage,
// out of reach of use and sale while stored, kept there after signing in again; moves the storage
// does not take are refused and change nothing; its slots, and the gem bag's cells, bought for
// diamonds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/ResultCodes.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kVest = 1007;        // worn in slot 2
constexpr int32_t kManaPotion = 5003;  // three in the first kit
constexpr int32_t kStone = 8002;       // two in the first kit
constexpr int32_t kStorage = 4 << 12;
constexpr int32_t kStartSlots = 16;
constexpr int32_t kMostSlots = 20;
constexpr int32_t kGemStartCells = 20;
constexpr int32_t kGemMostCells = 32;
constexpr int32_t kGems = 2 << 12;
constexpr int32_t kRuby = 2001;
constexpr int64_t kRubyUid = 900001;

class GameStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.Options().startDiamonds = 12;
        ASSERT_TRUE(world.Start());
        player = std::make_unique<GamePlayer>(world.Port());
        role = player->Join("tamsin", "Tamsin", &snapshot);
        ASSERT_NE(role, 0);
        for (const SocketStruct185& item : snapshot.field3().field1())
        {
            uids[item.field3().field1()] = item.field1();
            positions[item.field3().field1()] = item.field2();
        }
    }

    void Move(int32_t from, int32_t to)
    {
        SocketStruct108 move;
        move.set_field1(from);
        move.set_field2(to);
        move.set_field3(0);
        move.set_field4(0);
        move.set_field5(0);
        player->Send(10312, move);
    }

    // The next move told: the item's id and its new place.
    std::pair<int64_t, int32_t> Moved()
    {
        SocketStruct015 moved;
        EXPECT_TRUE(player->Await(10216, &moved));
        return {moved.field1(), moved.field2()};
    }

    // A cell bought (10313 a storage slot, answered by 10221; 10802 a gem bag cell, answered by
    // 10802): the bag's new size, the cells bought (the player count of the bag) and the diamonds
    // left; all -1 when the purchase is refused.
    struct Purchase
    {
        int32_t size = -1, bought = -1;
        int64_t diamonds = -1;
        bool operator==(const Purchase& o) const { return size == o.size && bought == o.bought && diamonds == o.diamonds; }
    };
    static Purchase BuyCell(GamePlayer& buyer, int32_t request = 10313)
    {
        const int32_t answer = request == 10313 ? 10221 : request;
        buyer.Send(request, IntBody(1));
        Purchase p;
        SocketStruct092 size;
        SocketStruct084 diamonds;
        if (!buyer.Saw(answer, 2s))
            return p;
        EXPECT_TRUE(buyer.Await(answer, &size) && buyer.Await(10210, &diamonds));
        p.size = size.field1();
        p.bought = BoughtCount(buyer, request == 10313 ? 4 : 11);
        p.diamonds = diamonds.field1();
        return p;
    }
    static Purchase BuySlot(GamePlayer& buyer) { return BuyCell(buyer); }
    static Purchase BuyGemCell(GamePlayer& buyer) { return BuyCell(buyer, 10802); }

    // The next player count of the kind told (the others skipped); -1 when none comes.
    static int32_t BoughtCount(GamePlayer& buyer, int32_t kind = 4)
    {
        SocketStruct107 count;
        while (buyer.Await(10232, &count))
            if (count.field1() == kind)
                return count.field2();
        return -1;
    }

    // The role signed in again after the world restarts with the diamonds given (and the further
    // change made to the world file).
    std::unique_ptr<GamePlayer> Reenter(int64_t diamonds, SocketStruct204& entered, const std::string& change = "")
    {
        world.Stop();
        EXPECT_TRUE(EditWorldFile(folder.Path() + "/world.db", "UPDATE roles SET diamonds = " + std::to_string(diamonds) + ";" + change));
        EXPECT_TRUE(world.Start());
        auto again = std::make_unique<GamePlayer>(world.Port());
        EXPECT_TRUE(again->SignIn("tamsin", "tamsin-password"));
        EXPECT_TRUE(again->Enter(role, &entered));
        return again;
    }

    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> player;
    SocketStruct204 snapshot;
    int64_t role = 0;
    std::map<int32_t, int64_t> uids;
    std::map<int32_t, int32_t> positions;
};

} // namespace

TEST_F(GameStorage, ItemsGoInMoveWithinAndComeOutAndStayStoredAcrossSignIns)
{
    const int64_t potion = uids[kManaPotion], stone = uids[kStone];
    Move(positions[kManaPotion], kStorage | 0);
    EXPECT_EQ(Moved(), std::make_pair(potion, kStorage | 0));
    Move(positions[kStone], kStorage | 5);
    EXPECT_EQ(Moved(), std::make_pair(stone, kStorage | 5));

    // A stored potion is out of reach of use and sale.
    SocketStruct014 use;
    use.set_field1(potion);
    use.set_field2(-1);
    player->Send(10208, use);
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeNotUsable);
    SocketStruct041 sell;
    sell.set_field1(stone);
    sell.set_field2(1);
    player->Send(10214, sell);
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeItemNotOwned);

    // Onto an occupied slot: the two change places.
    Move(kStorage | 5, kStorage | 0);
    EXPECT_EQ(Moved(), std::make_pair(stone, kStorage | 0));
    EXPECT_EQ(Moved(), std::make_pair(potion, kStorage | 5));
    // Taken out to a free slot of the bag.
    Move(kStorage | 5, 12);
    EXPECT_EQ(Moved(), std::make_pair(potion, 12));

    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("tamsin", "tamsin-password"));
    SocketStruct204 entered;
    ASSERT_TRUE(again.Enter(role, &entered));
    std::map<int64_t, int32_t> kept;
    for (const SocketStruct185& item : entered.field3().field1())
        kept[item.field1()] = item.field2();
    EXPECT_EQ(kept[stone], kStorage | 0);
    EXPECT_EQ(kept[potion], 12);
}

TEST_F(GameStorage, MovesTheStorageDoesNotTakeAreRefused)
{
    // The vest worn first: worn equipment is taken off, not stored.
    SocketStruct014 wear;
    wear.set_field1(uids[kVest]);
    wear.set_field2(-1);
    player->Send(10208, wear);
    ASSERT_TRUE(player->Await(10216));
    const int32_t potion = positions[kManaPotion];
    const struct
    {
        int32_t from, to, code;
        const char* why;
    } cases[] = {
        {kStorage | 3, potion, gameserver::kCodeItemNotOwned, "an empty slot holds nothing to move"},
        {potion, kStorage | kStartSlots, gameserver::kCodeSlotRefused, "past the storage's last slot"},
        {potion, 8 << 12 | 0, gameserver::kCodeSlotRefused, "worn only through wearing"},
        {potion, 2 << 12 | 0, gameserver::kCodeSlotRefused, "the gems' bag takes gems only"},
        {potion, -1, gameserver::kCodeSlotRefused, "no place"},
        {8 << 12 | 2, kStorage | 0, gameserver::kCodeSlotRefused, "the worn vest"},
    };
    for (const auto& c : cases)
    {
        Move(c.from, c.to);
        EXPECT_EQ(player->AwaitRefusal(), c.code) << c.why;
    }
    EXPECT_FALSE(player->Saw(10216, 100ms)) << "nothing moved";
}

TEST_F(GameStorage, SlotsAreBoughtForDiamondsUpToTheStoragesLastAndKeptAcrossSignIns)
{
    EXPECT_EQ(snapshot.field2().field11(), kStartSlots);
    EXPECT_EQ(BuySlot(*player), (Purchase{17, 1, 10}));
    EXPECT_EQ(BuySlot(*player), (Purchase{18, 2, 6}));
    EXPECT_EQ(BuySlot(*player), (Purchase{19, 3, 0}));
    EXPECT_EQ(BuySlot(*player), Purchase{});
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeShortDiamonds) << "the fourth costs 8";
    Move(positions[kStone], kStorage | 18);
    EXPECT_EQ(Moved(), std::make_pair(uids[kStone], kStorage | 18)) << "a bought slot takes items";

    SocketStruct204 entered;
    std::unique_ptr<GamePlayer> again = Reenter(100, entered);
    EXPECT_EQ(entered.field2().field11(), 19);
    EXPECT_EQ(entered.field2().field23(), kGemStartCells) << "the gem bag keeps its own cells";
    EXPECT_EQ(BoughtCount(*again), 3) << "the slots bought, told at entry";
    EXPECT_EQ(BuySlot(*again), (Purchase{kMostSlots, 4, 92}));
    EXPECT_EQ(BuySlot(*again), Purchase{});
    EXPECT_EQ(again->AwaitRefusal(), gameserver::kCodeStorageComplete);
}

// The cells bought from the gem grid are the gem bag's (bag 2): its size grows, gems go there, and
// the storage keeps its slots.
TEST_F(GameStorage, GemBagCellsAreBoughtUpToTheBagsLastAndKeptAcrossSignIns)
{
    EXPECT_EQ(snapshot.field2().field23(), kGemStartCells);
    EXPECT_EQ(BuyGemCell(*player), (Purchase{kGemStartCells + 1, 1, 10}));
    EXPECT_EQ(BuyGemCell(*player), (Purchase{kGemStartCells + 2, 2, 6}));
    EXPECT_EQ(BuyGemCell(*player), (Purchase{kGemStartCells + 3, 3, 0}));
    EXPECT_EQ(BuyGemCell(*player), Purchase{});
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeShortDiamonds) << "the fourth costs 8";
    Move(positions[kManaPotion], kGems | kGemStartCells);
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeSlotRefused) << "a bought gem cell still takes gems only";

    SocketStruct204 entered;
    std::unique_ptr<GamePlayer> again = Reenter(1000, entered,
                                                "INSERT INTO items (id, role, item, count, position) VALUES (" + std::to_string(kRubyUid) + ", " +
                                                    std::to_string(role) + ", " + std::to_string(kRuby) + ", 1, " + std::to_string(kGems) + ")");
    EXPECT_EQ(entered.field2().field23(), kGemStartCells + 3);
    player.reset();
    player = std::move(again);
    Move(kGems, kGems | (kGemStartCells + 2));
    EXPECT_EQ(Moved(), std::make_pair(kRubyUid, kGems | (kGemStartCells + 2))) << "the last cell bought takes a gem";
    Move(kGems | (kGemStartCells + 2), kGems | (kGemStartCells + 3));
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeSlotRefused) << "the next cell is not bought yet";
    EXPECT_EQ(entered.field2().field11(), kStartSlots) << "the storage bought nothing";
    EXPECT_EQ(BoughtCount(*player, 11), 3) << "the cells bought, told at entry";
    int64_t diamonds = 1000;
    for (int32_t bought = 3; kGemStartCells + bought < kGemMostCells; ++bought)
    {
        diamonds -= (bought + 1) * 2;
        EXPECT_EQ(BuyGemCell(*player), (Purchase{kGemStartCells + bought + 1, bought + 1, diamonds}));
    }
    EXPECT_EQ(BuyGemCell(*player), Purchase{});
    EXPECT_EQ(player->AwaitRefusal(), gameserver::kCodeGemBagComplete);
}
