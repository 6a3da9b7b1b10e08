// The ranking boards from the stored roles: the level board of the role's server in order, and the
// boards this server does not keep refused.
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
    EXPECT_EQ(board.field1(), "1,Vic,7;2,Tom,7;3,Una,2");
    for (int32_t unkept : {2, 3, 4, 99})
    {
        player.Send(12401, IntBody(unkept));
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "board " << unkept;
    }
}
