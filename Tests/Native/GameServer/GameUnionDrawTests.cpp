// The union draw between three members over loopback: the seats heard by the members with the
// panel open, the stake and its refusals, the winner's pot and gold, and the history after a restart.
#include <gtest/gtest.h>

#include <memory>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

std::vector<int64_t> Seats(const SocketStruct082& seats) { return {seats.field1().begin(), seats.field1().end()}; }

// The account of a role: its name in lower case.
std::string Account(const char* name)
{
    std::string account = name;
    account[0] = static_cast<char>(account[0] + ('a' - 'A'));
    return account;
}

} // namespace

TEST(GameUnionDraw, ThreeStakesMakeADrawWithOneWinner)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    const char* names[] = {"Ama", "Bix", "Cyr", "Dov"};
    int64_t ids[4] = {};
    {
        for (int i = 0; i < 4; ++i)
        {
            GamePlayer p(world.Port());
            ids[i] = p.Join(Account(names[i]), names[i]);
            ASSERT_NE(ids[i], 0);
        }
    }
    world.Stop();
    // One union of the first three; Cyr has less contribution than the stake; Dov has no union.
    ASSERT_TRUE(EditWorldFile(path, "INSERT INTO unions (id, server, name, created) VALUES (7, 1, 'Lynx', 0);"
                                    "INSERT INTO union_members (role, union_id, position, contribution) VALUES (" +
                                        std::to_string(ids[0]) + ", 7, 3, 25), (" + std::to_string(ids[1]) + ", 7, 0, 10), (" +
                                        std::to_string(ids[2]) + ", 7, 0, 9);"));
    ASSERT_TRUE(world.Start());
    std::vector<std::unique_ptr<GamePlayer>> players;
    for (int i = 0; i < 4; ++i)
    {
        players.push_back(std::make_unique<GamePlayer>(world.Port()));
        ASSERT_TRUE(players[i]->SignIn(Account(names[i]), Account(names[i]) + "-password") && players[i]->Enter(ids[i]));
    }
    GamePlayer &ama = *players[0], &bix = *players[1], &cyr = *players[2], &dov = *players[3];

    // Opening the panel: the stake and the empty seats; an empty history.
    for (GamePlayer* p : {&ama, &bix})
    {
        p->SendEmpty(11415);
        SocketStruct092 stake;
        ASSERT_TRUE(p->Await(11415, &stake));
        EXPECT_EQ(stake.field1(), 10);
        SocketStruct082 seats;
        ASSERT_TRUE(p->Await(10422, &seats));
        EXPECT_TRUE(Seats(seats).empty());
    }
    ama.SendEmpty(11412);
    S2CStructUnionDrawHistory history;
    ASSERT_TRUE(ama.Await(10423, &history));
    EXPECT_EQ(history.field1_size(), 0);
    dov.SendEmpty(11413);
    EXPECT_NE(dov.AwaitRefusal(), 0) << "no union, no seat";

    // A stake takes a seat; both viewers hear it; a second seat for the same member is refused.
    ama.SendEmpty(11413);
    SocketStruct084 contribution;
    ASSERT_TRUE(ama.Await(10419, &contribution));
    EXPECT_EQ(contribution.field1(), 15);
    ASSERT_TRUE(ama.Await(11413));
    for (GamePlayer* p : {&ama, &bix})
    {
        SocketStruct082 seats;
        ASSERT_TRUE(p->Await(10422, &seats));
        EXPECT_EQ(Seats(seats), std::vector<int64_t>{ids[0]});
    }
    ama.SendEmpty(11413);
    EXPECT_NE(ama.AwaitRefusal(), 0);
    cyr.SendEmpty(11413);
    EXPECT_EQ(cyr.AwaitRefusal(), 2112) << "9 points do not make the stake";
    bix.SendEmpty(11413);
    ASSERT_TRUE(bix.Await(11413));
    SocketStruct082 seats;
    ASSERT_TRUE(ama.Await(10422, &seats));
    EXPECT_EQ(Seats(seats), (std::vector<int64_t>{ids[0], ids[1]}));
    world.Stop();

    // The seats and stakes outlive a restart; Cyr, given the points, takes the third seat.
    players.clear();
    ASSERT_TRUE(EditWorldFile(path, "UPDATE union_members SET contribution = 10 WHERE role = " + std::to_string(ids[2])));
    ASSERT_TRUE(world.Start());
    GamePlayer a(world.Port()), b(world.Port()), c(world.Port());
    ASSERT_TRUE(a.SignIn("ama", "ama-password") && a.Enter(ids[0]));
    ASSERT_TRUE(b.SignIn("bix", "bix-password") && b.Enter(ids[1]));
    ASSERT_TRUE(c.SignIn("cyr", "cyr-password") && c.Enter(ids[2]));
    a.SendEmpty(11415);
    ASSERT_TRUE(a.Await(10422, &seats));
    EXPECT_EQ(Seats(seats), (std::vector<int64_t>{ids[0], ids[1]}));
    // Bix opens the panel and closes it again: it hears nothing of the draw but its result.
    b.SendEmpty(11415);
    ASSERT_TRUE(b.Await(10422));
    b.SendEmpty(11416);
    b.SendEmpty(11403);
    ASSERT_TRUE(b.Await(11403));
    c.SendEmpty(11413);
    ASSERT_TRUE(c.Await(10419, &contribution));
    EXPECT_EQ(contribution.field1(), 0);
    ASSERT_TRUE(c.Await(11413));
    int winners = 0;
    GamePlayer* drawn[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i)
    {
        StructRewardList result;
        ASSERT_TRUE(drawn[i]->Await(10421, &result)) << names[i];
        if (result.field1_size() == 0)
            continue;
        ++winners;
        ASSERT_EQ(result.field1_size(), 1);
        EXPECT_EQ(result.field1(0).field1(), 2) << "gold";
        EXPECT_EQ(result.field1(0).field2(), 2000);
        SocketStruct084 won;
        ASSERT_TRUE(drawn[i]->Await(10419, &won));
        EXPECT_EQ(won.field1(), (i == 0 ? 15 : 0) + 30) << "the pot of three stakes";
    }
    EXPECT_EQ(winners, 1);
    // Ama, the one viewer, hears the third seat taken, then the seats emptied and the draw in the history.
    ASSERT_TRUE(a.Await(10422, &seats));
    EXPECT_EQ(Seats(seats), (std::vector<int64_t>{ids[0], ids[1], ids[2]}));
    ASSERT_TRUE(a.Await(10422, &seats));
    EXPECT_TRUE(Seats(seats).empty());
    ASSERT_TRUE(a.Await(10423, &history));
    ASSERT_EQ(history.field1_size(), 1);
    const StructUnionDrawRecord& held = history.field1(0);
    EXPECT_EQ(held.field3(), 10);
    EXPECT_EQ(held.field4(), 30);
    ASSERT_EQ(held.field1_size(), 3);
    int won = 0;
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(held.field1(i).field1(), names[i]);
        won += held.field1(i).field2() == 0;
    }
    EXPECT_EQ(won, 1);
    ASSERT_EQ(held.field2().field1_size(), 1);
    EXPECT_EQ(held.field2().field1(0).field2(), 2000);
    EXPECT_FALSE(b.Await(10422, nullptr, 300ms));
    EXPECT_FALSE(b.Await(10423, nullptr, 300ms));
}
