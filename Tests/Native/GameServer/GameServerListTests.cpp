// The server list and the choice of a server: the groups with each server's name, state, mark and
// the account's roles there, in the sign-in reply and on request; a game sign-in takes the chosen
// server's roles, and a closed or full server refuses what it cannot take.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/ServerList.h"

using namespace socket_struct;

namespace
{

// Gives each test its own server on a fresh database, and splits signing in into two steps.
// AccountSignIn stores the account reply in `account`; SignInTo then copies fields 1, 2 and 4 of
// it into the game sign-in, so it needs a successful AccountSignIn first. After that SignInTo may
// be called again on the same connection, with another server each time.
class GameServerList : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(world.Start()); }

    // The game sign-in on the server, after an account sign-in; the refusal code or 0.
    int32_t SignInTo(GamePlayer& player, int64_t server, SocketStruct215* roles = nullptr)
    {
        SocketStruct013 game;
        game.set_field1(account.field1());
        game.set_field2(account.field2());
        game.set_field3(server);
        game.set_field4(account.field4());
        player.Send(10104, game);
        SocketStruct215 list;
        // Saw leaves the reply in place, so the Await below can still take and parse it. With no
        // 10104 within three seconds, the outcome is read as a refusal and `roles` stays
        // untouched.
        if (!player.Saw(10104, 3s))
            return player.AwaitRefusal();
        EXPECT_TRUE(player.Await(10104, &list));
        if (roles)
            *roles = list;
        return 0;
    }

    bool AccountSignIn(GamePlayer& player, const std::string& name)
    {
        SocketStruct011 login;
        login.set_field1(name);
        login.set_field2("secret");
        player.Send(10102, login);
        // Signing in counts as done only when both replies have come; if 10102 does not arrive,
        // 10105 is not waited for.
        return player.Await(10102, &account) && player.Await(10105);
    }

    // Declared before `world`, whose database path is built from it, and so also destroyed after
    // it: the folder outlives the server that uses it.
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    SocketStruct285 account;
};

// Turns the list into text, so that one comparison covers order, names, states, role counts and
// marks, and a failure prints all of it. Field 3 is left out because it holds the port, known only
// at run time.
std::string Describe(const google::protobuf::RepeatedPtrField<StructServerGroup>& groups)
{
    std::string text;
    for (const StructServerGroup& group : groups)
    {
        text += "group " + std::to_string(group.field1()) + ":";
        for (const StructServerInfo& s : group.field2())
            text += " " + std::to_string(s.field1()) + " " + s.field2() + " [" + s.field6() + "] state " + std::to_string(s.field4()) +
                    " roles " + std::to_string(s.field5()) + (s.field7() > 0 ? " recommended" : "") + ";";
        text += "\n";
    }
    return text;
}

} // namespace

TEST_F(GameServerList, GroupsNameTheServersTheirStatesAndTheAccountsRoles)
{
    GamePlayer player(world.Port());
    ASSERT_TRUE(AccountSignIn(player, "dana"));
    const char* fresh = "group 1: 1 Brightwater [1] state 0 roles 0 recommended; 2 Forest Road [2] state 1 roles 0;\n"
                        "group 2: 3 Old Mine [3] state 2 roles 0; 4 Sunken Hall [4] state 3 roles 0;\n";
    EXPECT_EQ(Describe(account.field3()), fresh);
    for (const StructServerGroup& group : account.field3())
        for (const StructServerInfo& s : group.field2())
            EXPECT_EQ(s.field3(), "127.0.0.1:" + std::to_string(world.Port())) << s.field2();

    ASSERT_EQ(SignInTo(player, 2), 0);
    ASSERT_NE(player.CreateRole("Dana"), 0);
    // `account` still holds the counts from the sign-in, so the list must be asked for again to
    // see the new role. It comes back under 10126, not under the id of the request.
    player.Send(10119, SocketStruct012());
    SocketStruct286 list;
    ASSERT_TRUE(player.Await(10126, &list));
    EXPECT_EQ(Describe(list.field1()), "group 1: 1 Brightwater [1] state 0 roles 0 recommended; 2 Forest Road [2] state 1 roles 1;\n"
                                       "group 2: 3 Old Mine [3] state 2 roles 0; 4 Sunken Hall [4] state 3 roles 0;\n");
}

TEST_F(GameServerList, TheGameSignInTakesTheChosenServersRoles)
{
    GamePlayer player(world.Port());
    ASSERT_TRUE(AccountSignIn(player, "erin"));
    ASSERT_EQ(SignInTo(player, 2), 0);
    int64_t forest = player.CreateRole("Erin");
    ASSERT_NE(forest, 0);

    SocketStruct215 roles;
    // No chosen server: the recommended one, where the account has no role yet.
    ASSERT_EQ(SignInTo(player, 0, &roles), 0);
    // Erin already has a role on server 2, so an empty list here proves that roles are picked by
    // server and not by account alone.
    EXPECT_EQ(roles.field1_size(), 0);
    ASSERT_EQ(SignInTo(player, 2, &roles), 0);
    ASSERT_EQ(roles.field1_size(), 1);
    EXPECT_EQ(roles.field1(0).field1(), forest);
    // The name is the server's own: another server takes it again.
    ASSERT_EQ(SignInTo(player, 1), 0);
    EXPECT_NE(player.CreateRole("Erin"), 0);
}

TEST_F(GameServerList, ClosedFullAndUnknownServersRefuse)
{
    GamePlayer player(world.Port());
    ASSERT_TRUE(AccountSignIn(player, "finn"));
    EXPECT_EQ(SignInTo(player, 4), gameserver::kCodeServerClosed) << "closed for maintenance";
    EXPECT_EQ(SignInTo(player, 9), gameserver::kCodeNotAvailable) << "no such server";

    SocketStruct215 roles;
    // Server 3 is in state 2: the game sign-in passes and only the creation of a role is stopped.
    // CreateRole returns 0 without a reason, which the next AwaitRefusal reads.
    ASSERT_EQ(SignInTo(player, 3, &roles), 0) << "a full server still signs in";
    EXPECT_EQ(player.CreateRole("Finn"), 0);
    EXPECT_EQ(player.AwaitRefusal(), gameserver::kCodeServerFull) << "but takes no new role";
}

TEST_F(GameServerList, TheNoticeComesWithTheListCommandsAreAnsweredUnservedAndEnteringRestartsTheLoadingBar)
{
    GamePlayer player(world.Port());
    ASSERT_TRUE(AccountSignIn(player, "gale"));
    player.Send(10119, SocketStruct012());
    SocketStruct090 notice;
    ASSERT_TRUE(player.Await(10119, &notice));
    EXPECT_EQ(notice.field1(), gameserver::kSignInNotice);
    EXPECT_TRUE(player.Await(10126));

    SocketStruct006 command;
    command.set_field1("gold");
    command.add_field2("1000");
    player.Send(10000, command);
    // Only the arrival of an answer under the same id is checked, not what it says.
    EXPECT_TRUE(player.Await(10000));

    ASSERT_EQ(SignInTo(player, 2), 0);
    int64_t role = player.CreateRole("Gale");
    ASSERT_NE(role, 0);
    player.Send(10109, LongBody(role));
    ASSERT_TRUE(player.Await(10124));
    EXPECT_TRUE(player.Await(10110)) << "the snapshot follows the restart of the bar";
}
