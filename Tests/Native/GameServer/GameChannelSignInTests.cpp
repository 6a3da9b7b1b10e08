// The channel route's sign-in: the stand-in's token signs a channel user in to an account of its
// own, the same account each time; another token, a missing user, or a server without a channel
// token are refused like a wrong password.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{
SocketStruct011 ChannelLogin(const std::string& token, const std::string& user, int32_t channel)
{
    SocketStruct011 login;
    login.set_field3(token);
    login.set_field5(user);
    login.set_field7(channel);
    return login;
}

int64_t SignedInAccount(GamePlayer& player, const SocketStruct011& login)
{
    player.Send(10102, login);
    SocketStruct285 reply;
    return player.Await(10102, &reply) ? reply.field1() : 0;
}
} // namespace

TEST(GameChannelSignIn, TheStandInsTokenSignsTheUserInToItsOwnAccount)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().channelToken = "stand-in-token";
    ASSERT_TRUE(world.Start());
    GamePlayer form(world.Port());
    ASSERT_TRUE(form.SignIn("10001", "pw"));
    GamePlayer first(world.Port());
    int64_t account = SignedInAccount(first, ChannelLogin("stand-in-token", "10001", 21));
    ASSERT_NE(account, 0);
    GamePlayer again(world.Port());
    EXPECT_EQ(SignedInAccount(again, ChannelLogin("stand-in-token", "10001", 21)), account);
    GamePlayer otherChannel(world.Port());
    int64_t other = SignedInAccount(otherChannel, ChannelLogin("stand-in-token", "10001", 22));
    EXPECT_NE(other, 0);
    EXPECT_NE(other, account);

    struct
    {
        const char* what;
        SocketStruct011 login;
    } refused[] = {{"another token", ChannelLogin("forged", "10001", 21)},
                   {"no user", ChannelLogin("stand-in-token", "", 21)},
                   {"no channel", ChannelLogin("stand-in-token", "10001", 0)}};
    for (const auto& c : refused)
    {
        GamePlayer player(world.Port());
        player.Send(10102, c.login);
        EXPECT_EQ(player.AwaitRefusal(), 9406) << c.what;
        EXPECT_FALSE(player.Saw(10102, 100ms)) << c.what;
    }
}

TEST(GameChannelSignIn, AServerWithoutAChannelTokenRefusesTheRoute)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    player.Send(10102, ChannelLogin("stand-in-token", "10001", 21));
    EXPECT_EQ(player.AwaitRefusal(), 9406);
    EXPECT_FALSE(player.Saw(10102, 100ms));
}
