// The token routes' sign-in: the channel login's signed proof signs its user in on its channel to an
// account of its own, the same account each time, and the account service's token its account until
// it expires; a forged, expired or another user's or channel's proof, one that expires farther ahead
// than a proof lives, a missing user, or a server without the key are refused, and the form route
// never reaches the routes' accounts.
#include <ctime>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Classes/Platform/SignedToken.h"
#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/ResultCodes.h"

using namespace socket_struct;

namespace
{
// Leaves field1 and field2, the form route's name and password, unset. In these tests channels 21
// to 23 carry a channel proof with its user, while 14 and 17 carry the account service's token
// with no user.
SocketStruct011 ChannelLogin(const std::string& token, const std::string& user, int32_t channel)
{
    SocketStruct011 login;
    login.set_field3(token);
    login.set_field5(user);
    login.set_field7(channel);
    return login;
}

// Returns 0 when no sign-in reply comes. Tests that expect the same account twice first assert
// that the first is not 0, since two failed sign-ins would otherwise compare as equal.
int64_t SignedInAccount(GamePlayer& player, const SocketStruct011& login)
{
    player.Send(10102, login);
    SocketStruct285 reply;
    return player.Await(10102, &reply) ? reply.field1() : 0;
}

// Each case gets a connection of its own, so no earlier login can affect it. After the refusal it
// listens another 100 ms, because a refusal followed by a sign-in reply would still let the user
// in.
void ExpectRefused(uint16_t port, const SocketStruct011& login, int32_t code, const std::string& what)
{
    GamePlayer player(port);
    player.Send(10102, login);
    EXPECT_EQ(player.AwaitRefusal(), code) << what;
    EXPECT_FALSE(player.Saw(10102, 100ms)) << what;
}
} // namespace

TEST(GameChannelSignIn, TheProofSignsItsUserInOnItsChannelOnly)
{
    using gameserver::IssueChannelProof;
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().channelKey = "channel-key";
    ASSERT_TRUE(world.Start());
    int64_t now = time(nullptr);
    const std::string proof = IssueChannelProof("channel-key", 21, "10001", now + 600);
    // A form account named like the channel's user exists before the proof is used, so the proof
    // has to work beside it.
    GamePlayer form(world.Port());
    ASSERT_TRUE(form.SignIn("10001", "pw"));
    GamePlayer first(world.Port());
    int64_t account = SignedInAccount(first, ChannelLogin(proof, "10001", 21));
    ASSERT_NE(account, 0);
    GamePlayer again(world.Port());
    // A second proof with another expiry leads to the same account: the account hangs on the
    // channel and user, not on the text of the proof.
    EXPECT_EQ(SignedInAccount(again, ChannelLogin(IssueChannelProof("channel-key", 21, "10001", now + 60), "10001", 21)), account);
    GamePlayer otherChannel(world.Port());
    int64_t other = SignedInAccount(otherChannel, ChannelLogin(IssueChannelProof("channel-key", 22, "10001", now + 600), "10001", 22));
    EXPECT_NE(other, 0);
    EXPECT_NE(other, account);

    // The last character is swapped for one that surely differs: a '0' becomes '1', anything else
    // becomes '0'. Writing a fixed character could leave the proof unchanged and valid.
    std::string forged = proof;
    forged[forged.size() - 1] = forged.back() == '0' ? '1' : '0';
    // The rows vary the token, user or channel of a login that would be accepted, so each shows
    // one check at work. The right key is not enough: a proof for 10002 does not sign in 10001,
    // nor does one for channel 21 serve 23. Ten years is 315360000 seconds, which still fits an
    // int before it is added to now.
    struct
    {
        const char* what;
        SocketStruct011 login;
    } refused[] = {{"the shared token of old", ChannelLogin("tarnu-test-token", "10001", 21)},
                   {"a forged MAC", ChannelLogin(forged, "10001", 21)},
                   {"another key", ChannelLogin(IssueChannelProof("guessed-key", 21, "10001", now + 600), "10001", 21)},
                   {"expired", ChannelLogin(IssueChannelProof("channel-key", 21, "10001", now - 1), "10001", 21)},
                   {"ten years ahead", ChannelLogin(IssueChannelProof("channel-key", 21, "10001", now + 10 * 365 * 86400), "10001", 21)},
                   {"another user's proof", ChannelLogin(IssueChannelProof("channel-key", 21, "10002", now + 600), "10001", 21)},
                   {"the proof on another channel", ChannelLogin(proof, "10001", 23)},
                   {"a proof of the user alone", ChannelLogin(IssueSignedToken("channel-key", "10001", now + 600), "10001", 21)},
                   {"no user", ChannelLogin(proof, "", 21)},
                   {"no channel", ChannelLogin(proof, "10001", 0)}};
    for (const auto& c : refused)
        ExpectRefused(world.Port(), c.login, 9406, c.what);
}

TEST(GameChannelSignIn, AServerWithoutAChannelKeyRefusesTheRoute)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    // No channelKey was set before Start. The proof names the login's own user and channel and has
    // ten minutes left, yet it is refused.
    ExpectRefused(world.Port(), ChannelLogin(gameserver::IssueChannelProof("", 21, "10001", time(nullptr) + 600), "10001", 21), 9406,
                  "no channel key");
}

// The token routes' accounts are theirs alone: the form route can neither make one before its owner
// arrives nor sign in to one that exists, whatever the password.
TEST(GameChannelSignIn, TheFormRouteNeverReachesATokenRoutesAccount)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().channelKey = "channel-key";
    world.Options().accountTokenKey = "token-key";
    ASSERT_TRUE(world.Start());
    int64_t now = time(nullptr);
    // The first two names have the shape of the routes' own accounts; the third shows that a bare
    // trailing colon is refused as well. The loop runs before either owner has signed in.
    for (const char* name : {"service:wren", "channel 21:10001", "wren:"})
    {
        GamePlayer squatter(world.Port());
        SocketStruct011 login;
        login.set_field1(name);
        login.set_field2("pw");
        squatter.Send(10102, login);
        EXPECT_EQ(squatter.AwaitRefusal(), 9406) << name;
    }
    // The owners arrive after the form route tried their names, so the refused attempts must have
    // left nothing in the way. The last login then repeats the attempt with the account in place.
    GamePlayer owner(world.Port());
    ASSERT_NE(SignedInAccount(owner, ChannelLogin(IssueSignedToken("token-key", "wren", now + 600), "", 14)), 0);
    GamePlayer channelOwner(world.Port());
    ASSERT_NE(SignedInAccount(channelOwner, ChannelLogin(gameserver::IssueChannelProof("channel-key", 21, "10001", now + 600), "10001", 21)), 0);
    GamePlayer squatter(world.Port());
    SocketStruct011 login;
    login.set_field1("service:wren");
    login.set_field2("pw");
    squatter.Send(10102, login);
    EXPECT_EQ(squatter.AwaitRefusal(), 9406);
}

// A world made before the routes' accounts were marked: a form account that took a route's name is
// fenced off from the form by the migration, and the tokens kept in the clear are gone.
TEST(GameChannelSignIn, TheMigrationFencesTheRoutesNamesAndDropsTheClearTokens)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer early(world.Port());
    ASSERT_TRUE(early.SignIn("early", "pw"));
    world.Stop();
    // Run while the server is stopped, this turns the file into one of version 19 for the next
    // Start to migrate. The UPDATE must come before the route column is dropped, and it needs no
    // WHERE because the test made one account. The token's expiry lies far ahead, so its later
    // refusal cannot be put down to age.
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db",
                              "UPDATE accounts SET name = 'service:wren', route = 0; "
                              "INSERT INTO tokens (token, account, expires) SELECT 'clear', id, 9999999999 FROM accounts; "
                              "ALTER TABLE accounts DROP COLUMN route; DROP TABLE growth_slots; DROP TABLE growth_boards; "
                              "PRAGMA user_version = 19"));
    ASSERT_TRUE(world.Start());
    GamePlayer squatter(world.Port());
    SocketStruct011 login;
    login.set_field1("service:wren");
    login.set_field2("pw");
    squatter.Send(10102, login);
    // "pw" is the password this account was made with, so the refusal comes from the fenced name
    // and not from a wrong password.
    EXPECT_EQ(squatter.AwaitRefusal(), 9406);
    GamePlayer replay(world.Port());
    SocketStruct013 game;
    game.set_field1(1);
    game.set_field2("clear");
    replay.Send(10104, game);
    EXPECT_EQ(replay.AwaitRefusal(), gameserver::kCodeSessionExpired);
}

TEST(GameChannelSignIn, TheAccountServicesTokenSignsItsAccountInUntilItExpires)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().accountTokenKey = "token-key";
    ASSERT_TRUE(world.Start());
    int64_t now = time(nullptr);
    std::string token = IssueSignedToken("token-key", "wren", now + 600);
    GamePlayer first(world.Port());
    int64_t account = SignedInAccount(first, ChannelLogin(token, "", 14));
    ASSERT_NE(account, 0);
    GamePlayer again(world.Port());
    // Channel 17 instead of 14 still gives the same account: unlike a channel proof, the account
    // service's token names its account whatever the channel.
    EXPECT_EQ(SignedInAccount(again, ChannelLogin(IssueSignedToken("token-key", "wren", now + 60), "", 17)), account);
    // The form route's account of the same name is another account.
    GamePlayer form(world.Port());
    ASSERT_TRUE(form.SignIn("wren", "pw"));
    GamePlayer other(world.Port());
    EXPECT_NE(SignedInAccount(other, ChannelLogin(IssueSignedToken("token-key", "ash", now + 600), "", 14)), account);

    // A token reads account, expiry and MAC, parted by dots. Changing the first letter turns
    // "wren" into "vren" while the MAC stays that of "wren", so the two no longer match.
    std::string forged = token;
    forged[0] = 'v';
    struct
    {
        const char* what;
        std::string token;
    } refused[] = {{"another key", IssueSignedToken("guessed-key", "wren", now + 600)},
                   {"expired", IssueSignedToken("token-key", "wren", now - 1)},
                   {"another account under the same MAC", forged},
                   {"no MAC", "wren." + std::to_string(now + 600) + "."},
                   {"no account", IssueSignedToken("token-key", "", now + 600)}};
    // This route answers a bad token with kCodeSessionExpired, where the channel route's tests
    // expect 9406.
    for (const auto& c : refused)
        ExpectRefused(world.Port(), ChannelLogin(c.token, "", 14), gameserver::kCodeSessionExpired, c.what);
}

TEST(GameChannelSignIn, AServerWithoutATokenKeyRefusesTheAccountServiceRoute)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    // The token has ten minutes left, but accountTokenKey was never set, so the route refuses it
    // with the same code as an expired one.
    ExpectRefused(world.Port(), ChannelLogin(IssueSignedToken("", "wren", time(nullptr) + 600), "", 14), gameserver::kCodeSessionExpired,
                  "no token key");
}
