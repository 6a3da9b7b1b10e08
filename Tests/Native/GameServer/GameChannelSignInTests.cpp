// The token routes' sign-in: the channel stand-in's token signs a channel user in to an account of
// its own, the same account each time, and the account service's token its account until it
// expires; another token, a missing user, or a server without the token or key are refused.
#include <ctime>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/AccountToken.h"
#include "Tools/GameServer/ResultCodes.h"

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

void ExpectRefused(uint16_t port, const SocketStruct011& login, int32_t code, const std::string& what)
{
    GamePlayer player(port);
    player.Send(10102, login);
    EXPECT_EQ(player.AwaitRefusal(), code) << what;
    EXPECT_FALSE(player.Saw(10102, 100ms)) << what;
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
        ExpectRefused(world.Port(), c.login, 9406, c.what);
}

TEST(GameChannelSignIn, AServerWithoutAChannelTokenRefusesTheRoute)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    ExpectRefused(world.Port(), ChannelLogin("stand-in-token", "10001", 21), 9406, "no channel token");
}

TEST(GameChannelSignIn, TheAccountServicesTokenSignsItsAccountInUntilItExpires)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().accountTokenKey = "token-key";
    ASSERT_TRUE(world.Start());
    int64_t now = time(nullptr);
    std::string token = gameserver::IssueAccountToken("token-key", "wren", now + 600);
    GamePlayer first(world.Port());
    int64_t account = SignedInAccount(first, ChannelLogin(token, "", 14));
    ASSERT_NE(account, 0);
    GamePlayer again(world.Port());
    EXPECT_EQ(SignedInAccount(again, ChannelLogin(gameserver::IssueAccountToken("token-key", "wren", now + 60), "", 17)), account);
    // The form route's account of the same name is another account.
    GamePlayer form(world.Port());
    ASSERT_TRUE(form.SignIn("wren", "pw"));
    GamePlayer other(world.Port());
    EXPECT_NE(SignedInAccount(other, ChannelLogin(gameserver::IssueAccountToken("token-key", "ash", now + 600), "", 14)), account);

    std::string forged = token;
    forged[0] = 'v';
    struct
    {
        const char* what;
        std::string token;
    } refused[] = {{"another key", gameserver::IssueAccountToken("guessed-key", "wren", now + 600)},
                   {"expired", gameserver::IssueAccountToken("token-key", "wren", now - 1)},
                   {"another account under the same MAC", forged},
                   {"the stand-in's token", "stand-in-token"},
                   {"no MAC", "wren." + std::to_string(now + 600) + "."},
                   {"no account", gameserver::IssueAccountToken("token-key", "", now + 600)}};
    for (const auto& c : refused)
        ExpectRefused(world.Port(), ChannelLogin(c.token, "", 14), gameserver::kCodeSessionExpired, c.what);
}

TEST(GameChannelSignIn, AServerWithoutATokenKeyRefusesTheAccountServiceRoute)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    ExpectRefused(world.Port(), ChannelLogin(gameserver::IssueAccountToken("", "wren", time(nullptr) + 600), "", 14), gameserver::kCodeSessionExpired,
                  "no token key");
}
