// The ranking boards from the stored roles: the players' type holds the level board of the role's
// server in order, the asking role's own placing first; the types this server does not keep are
// refused; the duel list gives each role's class as its character type.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

TEST(GameRankings, TheLevelBoardListsTheServersRolesByLevel)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t una = 0;
    {
        GamePlayer first(world.Port()), second(world.Port()), third(world.Port());
        una = first.Join("una", "Una");
        ASSERT_NE(una, 0);
        ASSERT_NE(second.Join("tom", "Tom"), 0);
        ASSERT_NE(third.Join("vic", "Vic"), 0);
    }
    world.Stop();
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 7 WHERE name = 'Tom';"
                                    "UPDATE roles SET level = 7, experience = 30 WHERE name = 'Vic'"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("una", "una-password"));
    ASSERT_TRUE(player.Enter(una));
    player.Send(12401, IntBody(1));
    SocketStruct056 board;
    ASSERT_TRUE(player.Await(12401, &board));
    std::vector<std::string> lines;
    std::stringstream text(board.field1());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << board.field1();
    EXPECT_EQ(lines[0].substr(0, 2), "1\t");
    EXPECT_EQ(lines[0].size(), 12u) << "the type and the date";
    EXPECT_EQ(lines[1], "#Level\tRank\tName\tLevel\tClass");
    // The state column is the class: the test roles are warriors (0).
    std::string own = "3\tUna\t2\t0\t" + std::to_string(una);
    EXPECT_EQ(lines[2], own) << "the own placing first";
    EXPECT_EQ(lines[3].substr(0, 8), "1\tVic\t7\t");
    EXPECT_EQ(lines[4].substr(0, 8), "2\tTom\t7\t");
    EXPECT_EQ(lines[5], own);
    // The board's opening asks for no type: it gets the players' boards.
    player.SendEmpty(22001);
    SocketStruct056 opened;
    ASSERT_TRUE(player.Await(12401, &opened));
    const std::string& answer = opened.field1();
    EXPECT_EQ(answer.substr(0, 2), "1\t");
    EXPECT_EQ(answer.substr(answer.find('\n')), board.field1().substr(board.field1().find('\n'))) << "the same boards";
    for (int32_t unkept : {2, 3, 4, 99})
    {
        player.Send(12401, IntBody(unkept));
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "board " << unkept;
    }
}

// The duel list tells each role's character type by its class (0 warrior, 1 mage, 2 archer), which
// the list's rows show as the class's face.
TEST(GameRankings, TheChallengeListGivesEachRoleItsClassAsItsType)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    std::map<int64_t, int32_t> classes;
    std::vector<std::unique_ptr<GamePlayer>> players;
    const char* const accounts[] = { "wyn", "mab", "ash" };
    for (int32_t roleClass = 0; roleClass < 3; ++roleClass)
    {
        auto player = std::make_unique<GamePlayer>(world.Port());
        ASSERT_TRUE(player->SignIn(accounts[roleClass], std::string(accounts[roleClass]) + "-password"));
        int64_t id = player->CreateRole(accounts[roleClass], roleClass);
        ASSERT_NE(id, 0);
        ASSERT_TRUE(player->Enter(id));
        classes[id] = roleClass;
        players.push_back(std::move(player));
    }
    players[0]->SendEmpty(11201);
    S2CStructPvaiPlayers list;
    ASSERT_TRUE(players[0]->Await(11201, &list));
    ASSERT_EQ(list.field1_size(), 3);
    for (const StructPvaiPlayer& entry : list.field1())
        EXPECT_EQ(entry.field5(), classes[entry.field3()]) << entry.field2();
}
