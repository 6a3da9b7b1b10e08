// What the server refuses: each case gets the result code the client shows, and the world stays as
// it was; a body that does not decode closes that connection and nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/TextTable.h"
#include "Tools/GameServer/World.h"

using namespace socket_struct;

namespace
{

// gtest builds a new fixture for each test, so each one gets its own folder, world file and
// server. Accounts and role names made in one test do not exist in the next.
class GameRefusals : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no case runs against a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(world.Start()); }

    // What a refusal must leave as it was: the role's values and items as its snapshot shows them.
    std::string StateOf(GamePlayer& player)
    {
        // Entering the role again makes the server send a new snapshot, so the comparison rests on
        // the server's present state and not on messages read earlier. Only fields 2, 3 and 8 are
        // joined: a change elsewhere in the snapshot would go unnoticed. The check is an EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        SocketStruct204 snapshot;
        EXPECT_TRUE(player.Enter(player.roleId, &snapshot));
        SocketStruct102 values = snapshot.field2();
        return values.SerializeAsString() + snapshot.field3().SerializeAsString() + snapshot.field8().SerializeAsString();
    }

    // The folder must be declared before the world: members are built in this order and destroyed
    // in reverse, and the world's initializer reads the folder's path.
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
};

SocketStruct042 OpenSocket(int64_t item, int32_t socket)
{
    // The cases below use socket 2 of the sword as one already open and socket 3 as one still
    // closed.
    SocketStruct042 request;
    request.set_field1(item);
    request.set_field2(socket);
    return request;
}

SocketStruct043 Compose(int64_t material, int32_t all)
{
    SocketStruct043 request;
    request.set_field1(material);
    request.set_field2(all);
    return request;
}

// One row of the town test. The set-up runs first and may be null; the state is recorded after it,
// so whatever it buys or claims belongs to the "before" side. The lambdas capture locals of the
// test by reference and must not outlive it.
struct RefusalCase
{
    const char* name;
    int32_t code;
    // Sets up what the case needs (its own changes are not checked).
    std::function<void(GamePlayer& player, GamePlayer& other)> setUp;
    // Sends the refused request.
    std::function<void(GamePlayer& player)> request;
};

} // namespace

TEST_F(GameRefusals, SignInRefusals)
{
    {
        // The account first appears here, with "right" as its password. The block ends this
        // connection before the refused sign-ins start on another.
        GamePlayer first(world.Port());
        ASSERT_TRUE(first.SignIn("carol", "right"));
    }
    GamePlayer player(world.Port());
    SocketStruct011 login;
    login.set_field1("carol");
    login.set_field2("wrong");
    player.Send(10102, login);
    EXPECT_EQ(player.AwaitRefusal(), 9406);
    // That no success answer comes can only be shown by waiting a while; 10102 is also the id a
    // granted sign-in would answer with.
    EXPECT_FALSE(player.Saw(10102, 100ms));

    // The ban is written straight to the running server's store. The password is then the right
    // one, so 9407 can only come from the ban.
    ASSERT_TRUE(world.Server().GetWorld().Store().SetBanned("carol", true));
    login.set_field2("right");
    player.Send(10102, login);
    EXPECT_EQ(player.AwaitRefusal(), 9407);

    // A token the server never gave.
    SocketStruct013 game;
    // Neither sign-in on this connection was granted, and the same connection still answers: a
    // refusal does not close it.
    game.set_field1(1);
    game.set_field2("forged-token");
    player.Send(10104, game);
    EXPECT_EQ(player.AwaitRefusal(), 32800);
    // Nothing of the game before a sign-in.
    player.Send(10105, SocketStruct021());
    EXPECT_EQ(player.AwaitRefusal(), 32800);
}

TEST(GameSignIn, AnExpiredTokenIsRefused)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    // The lifetime has to be set before the server starts. With zero seconds a token has run out
    // by the time it is presented, so the helper's sign-in fails with 32800, the code a forged
    // token gets.
    world.Options().tokenSeconds = 0;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    EXPECT_FALSE(player.SignIn("kate", "pw"));
    EXPECT_EQ(player.AwaitRefusal(), 32800);
}

TEST_F(GameRefusals, RoleNames)
{
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("dave", "pw"));
    // This role takes the name that the last case of the table asks for again and gets 7011.
    ASSERT_NE(player.CreateRole("Dave"), 0);
    // "D" with one character and "ThirteenChars" with 13 share the length code 7009. A space, an
    // exclamation mark and bytes that are not valid UTF-8 (0xFF never occurs in it) share 7010.
    struct
    {
        const char* name;
        int32_t code;
    } cases[] = {{"", 7007}, {"D", 7009}, {"ThirteenChars", 7009}, {"Da ve", 7010}, {"Dave!", 7010},
                 {"\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7\xE5\xA4\xA7", 7008},
                 {"\xFF\xFE", 7010}, {"Dave", 7011}};
    for (const auto& c : cases)
    {
        // The class is left at its default 0, which is an offered one, so only the name can be the
        // cause of the refusal.
        SocketStruct021 create;
        create.set_field1(c.name);
        player.Send(10105, create);
        EXPECT_EQ(player.AwaitRefusal(), c.code) << "name '" << c.name << "'";
    }
    // Only the design's three classes are offered: the test figure's class and one beyond are refused.
    for (int32_t roleClass : {3, 4, -1})
    {
        // "Dana" is a valid name and stays free, since each of these creations is refused; 9553
        // therefore speaks of the class alone.
        SocketStruct021 create;
        create.set_field1("Dana");
        create.set_field2(roleClass);
        player.Send(10105, create);
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "class " << roleClass;
    }
    // The same name on another account is taken too.
    GamePlayer other(world.Port());
    ASSERT_TRUE(other.SignIn("erin", "pw"));
    // The helper gives 0 when no role was made. Names are unique over the whole world, not within
    // an account.
    EXPECT_EQ(other.CreateRole("Dave"), 0);
    EXPECT_EQ(other.AwaitRefusal(), 7011);
}

TEST_F(GameRefusals, TownRequestsChangeNothing)
{
    GamePlayer player(world.Port());
    GamePlayer other(world.Port());
    ASSERT_NE(player.Join("frank", "Frank"), 0);
    ASSERT_NE(other.Join("gina", "Gina"), 0);
    // The cases run in order on the same two roles and build on each other. The equipping case
    // fills othersItem and the first socket case fills ownSword; later cases read both through
    // their reference captures, so a case moved above its source would send item id 0.
    SocketStruct185 othersItem, ownSword;
    RefusalCase cases[] = {
        // A new role has no diamonds for the mall's sapphire (goods 102, 80 diamonds).
        {"a purchase without the diamonds", 2106, nullptr, [](GamePlayer& p) { p.Send(11501, IntBody(102)); }},
        {"goods the shops do not sell", 9553, nullptr, [](GamePlayer& p) { p.Send(11501, IntBody(3001)); }},
        {"equipping another role's item", 105,
         [&](GamePlayer&, GamePlayer& o) {
             // The other role buys the sword, and the item message that follows tells its id,
             // which the first player then tries to use.
             o.Send(11501, IntBody(kSwordGoods));
             o.Await(10215, &othersItem);
         },
         [&](GamePlayer& p) {
             SocketStruct014 use;
             use.set_field1(othersItem.field1());
             p.Send(10208, use);
         }},
        {"selling an item not owned", 105, nullptr,
         [](GamePlayer& p) {
             // An id that no item has gets the same 105 as an item of another role.
             SocketStruct041 sell;
             sell.set_field1(999999);
             sell.set_field2(1);
             p.Send(10214, sell);
         }},
        {"claiming a level gift twice", 9553,
         [](GamePlayer& p, GamePlayer&) {
             // Waiting for the answer makes sure the claim is settled before the state is
             // recorded; otherwise the gift could arrive between the two snapshots and look like a
             // change made by the refusal.
             p.Send(11005, IntBody(1));
             p.Await(11005);
         },
         [](GamePlayer& p) { p.Send(11005, IntBody(1)); }},
        {"a level gift not yet due", 1100, nullptr, [](GamePlayer& p) { p.Send(11005, IntBody(12)); }},
        {"handing a quest in twice", 9553,
         [](GamePlayer& p, GamePlayer&) {
             // Quest 1001 can be handed in right after it is taken. The two awaited messages mark
             // the taking and the handing in, so the checked request is truly the second one.
             p.Send(10704, IntBody(1001));
             p.Await(10701);
             p.Send(10705, IntBody(1001));
             p.Await(10702);
         },
         [](GamePlayer& p) { p.Send(10705, IntBody(1001)); }},
        {"handing a hunt in before its wolves are defeated", 9553,
         [](GamePlayer& p, GamePlayer&) {
             p.Send(10704, IntBody(1002));
             p.Await(10701);
         },
         [](GamePlayer& p) { p.Send(10705, IntBody(1002)); }},
        {"claiming today's daily reward twice", 9553,
         [](GamePlayer& p, GamePlayer&) {
             // The first claim asks for row 1 and the refused one for row 2: the day's single
             // claim is used up, whichever row is asked for.
             p.Send(11004, IntBody(1));
             p.Await(11004);
         },
         [](GamePlayer& p) { p.Send(11004, IntBody(2)); }},
        {"an activity milestone without its points", 9553, nullptr, [](GamePlayer& p) { p.Send(11602, IntBody(1)); }},
        {"founding a union below its level", 1100, nullptr,
         [](GamePlayer& p) {
             SocketStruct089 name;
             name.set_field1("Hounds");
             p.Send(11401, name);
         }},
        {"donating to a union the role is not in", 3294, nullptr,
         [](GamePlayer& p) {
             SocketStruct113 donation;
             donation.set_field2(10000);
             p.Send(11410, donation);
         }},
        {"a quest before its prerequisite", 9553, nullptr, [](GamePlayer& p) { p.Send(10704, IntBody(1003)); }},
        {"a quest whose required item is missing", 1104, nullptr, [](GamePlayer& p) { p.Send(10704, IntBody(1008)); }},
        {"claiming an achievement not reached", 9553, nullptr, [](GamePlayer& p) { p.Send(21108, IntBody(2)); }},
        {"a ranking board the server does not keep", 9553, nullptr, [](GamePlayer& p) { p.Send(12401, IntBody(2)); }},
        {"timed rewards before their minutes online", 9553, nullptr, [](GamePlayer& p) { p.SendEmpty(11804); }},
        {"opening a socket without the diamonds", 2106,
         [&](GamePlayer& p, GamePlayer&) {
             // The level gift brought a sword already; earlier item messages are still kept.
             p.Send(11501, IntBody(kSwordGoods));
             p.Await(11502);
             // The sword is looked up in a new snapshot and not in the next item message, which
             // could be an older one. The purchase's gold is spent here, before the state is
             // recorded.
             SocketStruct204 snapshot;
             p.Enter(p.roleId, &snapshot);
             // The loop does not stop at a match, so with several swords the last one listed is
             // kept.
             for (const SocketStruct185& item : snapshot.field3().field1())
                 if (item.field3().field1() == 1001)
                     ownSword = item;
         },
         [&](GamePlayer& p) { p.Send(10805, OpenSocket(ownSword.field1(), 3)); }},
        {"opening a socket that is open", 9553, nullptr, [&](GamePlayer& p) { p.Send(10805, OpenSocket(ownSword.field1(), 2)); }},
        {"opening a socket of another role's item", 105, nullptr,
         [&](GamePlayer& p) { p.Send(10805, OpenSocket(othersItem.field1(), 3)); }},
        {"enhancing another role's item", 105, nullptr, [&](GamePlayer& p) { p.Send(10212, LongBody(othersItem.field1())); }},
        {"composing an item of no recipe", 9553, nullptr, [&](GamePlayer& p) { p.Send(10801, Compose(ownSword.field1(), 0)); }},
        {"composing all without three pieces of a material", 1104, nullptr, [](GamePlayer& p) { p.Send(10801, Compose(0, 1)); }},
    };
    for (const RefusalCase& c : cases)
    {
        if (c.setUp)
            c.setUp(player, other);
        // The order matters: state after the set-up, request, refusal, state again. Awaiting the
        // refusal first means the second snapshot is taken after the server has dealt with the
        // request. EXPECT lets the remaining cases run after a failure.
        std::string before = StateOf(player);
        c.request(player);
        EXPECT_EQ(player.AwaitRefusal(), c.code) << c.name;
        EXPECT_EQ(StateOf(player), before) << c.name;
    }
}

// The client shows a refusal's code as the text table's row: a shortfall must name what is short.
TEST(GameRefusalTexts, EachShortfallNamesItsCost)
{
    gameserver::TextTable messages;
    std::string error;
    ASSERT_TRUE(messages.Load(SampleTablesFolder() + "/message.txt", error)) << error;
    struct
    {
        int32_t code;
        const char* cost;
    } cases[] = {{gameserver::kCodeShortGold, "gold"},
                 {gameserver::kCodeShortDiamonds, "diamonds"},
                 {gameserver::kCodeShortHonour, "honour"},
                 {gameserver::kCodeShortContribution, "contribution"}};
    // The word may stand anywhere in the message, but the search is case-sensitive, so the table's
    // text must carry it in lower case.
    for (const auto& c : cases)
        EXPECT_NE(messages.Text(c.code, "text").find(c.cost), std::string::npos) << c.code << " for " << c.cost;
}

TEST_F(GameRefusals, GarbageAndTruncatedBodiesCloseOnlyTheirConnection)
{
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("hank", "Hank"), 0);
    std::string state = StateOf(player);
    struct
    {
        int32_t id;
        // Each body is given with its byte count. One literal is split before "ab" because a hex
        // escape takes in every hex digit after it, and "\x05ab" would be read as a single escape.
        std::string body;
    } cases[] = {
        {10105, std::string("\xff\xff\xff\xff", 4)},           // a field key that never ends
        {10214, std::string("\x08\x96", 2)},                   // a varint cut in its middle
        {11501, std::string("\x0a\x05" "ab", 4)},              // a length beyond the body
        {10805, std::string("\x08\x01\x10", 3)},              // a field without its value
        {10801, std::string("\x08\xff\xff", 3)},              // a varint without its end
        {10212, std::string("\x0a\x01", 2)},                  // a length with no bytes after it
        {11004, std::string("\x08", 1)},                      // a key without its value
        {11407, std::string("\x1a\x7f" "abc", 5)},           // a text longer than the body
    };
    for (const auto& c : cases)
    {
        // Each case needs a connection of its own, as the server closes it. It is signed in first,
        // so the request is not turned away merely for coming before a sign-in.
        GamePlayer intruder(world.Port());
        ASSERT_TRUE(intruder.SignIn("ivan", "pw"));
        // The raw frame has a proper header and a known request id; only the body is broken.
        intruder.Link().SendFrame(c.id, c.body);
        EXPECT_TRUE(intruder.Link().WaitClosed()) << "request " << c.id;
    }
    // A frame whose length word is out of range closes as well.
    GamePlayer intruder(world.Port());
    // Only a header is sent and no body follows, so the closing is caused by the length word 3
    // itself.
    intruder.Link().Send(serverkit::EncodeFrameHeader(3, 10102));
    EXPECT_TRUE(intruder.Link().WaitClosed());

    // Reading the state enters the role again over the first connection, which proves that it is
    // still open; the purchase then shows that ordinary requests are still served.
    EXPECT_EQ(StateOf(player), state);
    player.Send(11501, IntBody(kPotionGoods));
    EXPECT_TRUE(player.Await(11502));
}
