// Two players on the same server: a chat line, the town's presence and friends.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

// A fixture with a server of its own for each test: googletest builds a new object every time, so
// no friendship, gift or purchase carries over from one test to another.
class TwoPlayers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here or in the joins below keeps the test body from running, so the
        // tests may use both players without checking them.
        ASSERT_TRUE(world.Start());
        alice = std::make_unique<GamePlayer>(world.Port());
        bob = std::make_unique<GamePlayer>(world.Port());
        ASSERT_NE(alice->Join("alice", "Alice"), 0);
        ASSERT_NE(bob->Join("bob", "Bob", &bobSnapshot), 0);
    }

    // Alice asks Bob, who accepts; both hear of it with their lists.
    void MakeFriends()
    {
        // The assertions in this helper return from the helper alone. After a failure the calling
        // test carries on, and its own checks fail next.
        SocketStruct089 ask;
        ask.set_field1("Bob");
        alice->Send(11006, ask);
        SocketStruct261 list;
        // Waiting for Bob's list makes sure the server has handled the request before he answers
        // it; the two players use separate connections, which have no order between them.
        ASSERT_TRUE(bob->Await(11003, &list));
        SocketStruct003 answer;
        answer.set_field1("Alice");
        // 1 accepts the request.
        answer.set_field2(1);
        bob->Send(11008, answer);
        // Bob's own new list is not read here. It stays waiting for the test, and the gift test
        // picks it up first.
        ASSERT_TRUE(alice->Await(11003, &list));
    }

    // The order of these members matters. The world's path comes from the folder, so the folder is
    // built first; destruction runs backwards, so the players disconnect before the server goes
    // and the folder is removed last.
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::unique_ptr<GamePlayer> alice, bob;
    SocketStruct204 bobSnapshot;
};

} // namespace

TEST_F(TwoPlayers, ChatLinesReachTheirChannel)
{
    // This local hides the fixture's server of the same name for the rest of the test.
    SocketStruct044 world;
    world.set_field1("hello town");
    alice->Send(10113, world);
    SocketStruct213 line;
    ASSERT_TRUE(bob->Await(10114, &line));
    EXPECT_EQ(line.field2(), "hello town");
    EXPECT_EQ(line.field3(), "Alice");
    EXPECT_EQ(line.field1(), alice->roleId);
    EXPECT_EQ(line.field7(), 1);
    // The speaker gets her own line back as well. It is read here so that the next wait for 10114
    // finds Bob's whisper and not this echo.
    ASSERT_TRUE(alice->Await(10114, &line));

    SocketStruct046 whisper;
    whisper.set_field1("just you");
    whisper.set_field2("Alice");
    bob->Send(10115, whisper);
    ASSERT_TRUE(alice->Await(10114, &line));
    // The channel tells the lines apart: 3 for a whisper, where the town's line had 1.
    EXPECT_EQ(line.field7(), 3);
    EXPECT_EQ(line.field6(), "Alice");
    EXPECT_EQ(line.field3(), "Bob");

    // The text set earlier is still in the message; only the addressee changes, to a name no role
    // has.
    whisper.set_field2("Nobody");
    bob->Send(10115, whisper);
    EXPECT_EQ(bob->AwaitRefusal(), 9553);
    // Alice's earlier lines were all read above, so any 10114 arriving now would be the
    // misdirected whisper.
    EXPECT_FALSE(alice->Saw(10114, 200ms));
}

TEST_F(TwoPlayers, AWalkInTheSharedSceneIsSeen)
{
    alice->Send(10201, IntBody(1));
    SocketStruct243 scene;
    ASSERT_TRUE(alice->Await(10201, &scene));
    // Bob is online but has not entered the scene, and a role is not listed to itself, so the
    // first to enter sees nobody.
    EXPECT_EQ(scene.field2_size(), 0);
    bob->Send(10201, IntBody(1));
    ASSERT_TRUE(bob->Await(10201, &scene));
    // The one who enters gets those already there in the answer, while those already there are
    // told of the newcomer by 10202.
    ASSERT_EQ(scene.field2_size(), 1);
    EXPECT_EQ(scene.field2(0).field1(), alice->roleId);
    SocketStruct093 arrival;
    ASSERT_TRUE(alice->Await(10202, &arrival));
    EXPECT_EQ(arrival.field1(), bob->roleId);
    EXPECT_EQ(arrival.field2(), "Bob");

    // The walk travels inside a 10116 relay that names the message to pass on, 10406, and the
    // actor. The two coordinates arrive as the first and third parts of the position.
    bob->Send(10116, WalkRelay(5, 10406, bob->roleId, 4.5f, -2.0f));
    SocketStruct245 seen;
    ASSERT_TRUE(alice->Await(10406, &seen));
    EXPECT_EQ(seen.field1(), bob->roleId);
    EXPECT_FLOAT_EQ(seen.field2().field1(), 4.5f);
    EXPECT_FLOAT_EQ(seen.field2().field3(), -2.0f);

    // Nobody walks another's actor.
    bob->Send(10116, WalkRelay(5, 10406, alice->roleId, 1.0f, 1.0f));
    EXPECT_EQ(bob->AwaitRefusal(), 9553);
    EXPECT_FALSE(alice->Saw(10406, 200ms));

    // The id is copied first because the reset destroys the player that holds it. Destroying the
    // player drops the connection, which is how Bob leaves the scene.
    int64_t bobId = bob->roleId;
    bob.reset();
    SocketStruct083 left;
    ASSERT_TRUE(alice->Await(10405, &left));
    EXPECT_EQ(left.field1(), bobId);
}

TEST_F(TwoPlayers, OthersSeeWhatARoleWears)
{
    // Bob buys the sword and wears it; Alice wears nothing.
    bob->Send(11501, IntBody(kSwordGoods));
    SocketStruct185 sword;
    ASSERT_TRUE(bob->Await(10215, &sword));
    SocketStruct014 use;
    // A bought item is worn by the id of this one piece, taken from the message that delivered it,
    // and not by its goods id.
    use.set_field1(sword.field1());
    use.set_field2(-1);
    bob->Send(10208, use);
    // Waits until the sword is on before anyone enters the scene; the looks are told at entry, so
    // a later change would not show in the arrival.
    ASSERT_TRUE(bob->Await(10216));
    // Alice enters first so that both directions are covered: Bob's scene answer describes her
    // with nothing on, and her arrival message describes him with the sword.
    alice->Send(10201, IntBody(1));
    SocketStruct243 scene;
    ASSERT_TRUE(alice->Await(10201, &scene));
    bob->Send(10201, IntBody(1));
    ASSERT_TRUE(bob->Await(10201, &scene));
    ASSERT_EQ(scene.field2_size(), 1);
    EXPECT_EQ(scene.field2(0).field6(), 0) << "no armour, no armour look";
    EXPECT_EQ(scene.field2(0).field7(), 0) << "no weapon, no weapon look";
    EXPECT_EQ(scene.field2(0).field13(), 0) << "no costume";
    SocketStruct093 arrival;
    ASSERT_TRUE(alice->Await(10202, &arrival));
    EXPECT_EQ(arrival.field6(), 0);
    EXPECT_EQ(arrival.field7(), 11) << "the sword's appearance";
}

TEST_F(TwoPlayers, FriendsAskAcceptListAndRemove)
{
    SocketStruct089 ask;
    ask.set_field1("Bob");
    alice->Send(11006, ask);
    SocketStruct292 notice;
    ASSERT_TRUE(bob->Await(11019, &notice));
    EXPECT_EQ(notice.field1(), "Alice");
    // The request waits on Bob's list (kind 2); Alice's own request is not on hers.
    SocketStruct261 list;
    ASSERT_TRUE(bob->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field2(), "Alice");
    EXPECT_EQ(list.field1(0).field9(), 2);
    // An empty 11003 asks for the list. Alice was not sent one for her own request, so she has to
    // ask in order to show that it is empty.
    alice->SendEmpty(11003);
    ASSERT_TRUE(alice->Await(11003, &list));
    EXPECT_EQ(list.field1_size(), 0);

    SocketStruct003 answer;
    answer.set_field1("Alice");
    answer.set_field2(1);
    bob->Send(11008, answer);
    ASSERT_TRUE(alice->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field1(), bob->roleId);
    EXPECT_EQ(list.field1(0).field2(), "Bob");
    EXPECT_EQ(list.field1(0).field4(), 1);
    // Checked above 0 first, since the comparison below would also hold if both values were left
    // at 0.
    EXPECT_GT(bobSnapshot.field1().field17(), 0);
    EXPECT_EQ(list.field1(0).field7(), bobSnapshot.field1().field17()) << "the friend's power, as his attribute record tells it";
    EXPECT_EQ(list.field1(0).field9(), 1) << "a friend now";
    // Accepting sends the new list to both sides, and the entry that was a request (2) on Bob's
    // has become a friend (1).
    ASSERT_TRUE(bob->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field2(), "Alice");
    EXPECT_EQ(list.field1(0).field9(), 1);

    // Answered once only.
    bob->Send(11008, answer);
    EXPECT_EQ(bob->AwaitRefusal(), 9553);

    // Bob goes offline: Alice's list comes again and says so.
    int64_t bobId = bob->roleId;
    bob.reset();
    ASSERT_TRUE(alice->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    // The friendship outlasts the connection; just the online mark goes from 1 to 0.
    EXPECT_EQ(list.field1(0).field4(), 0);

    // Removal goes by role id and works while the friend is offline.
    alice->Send(11002, LongBody(bobId));
    SocketStruct084 removed;
    ASSERT_TRUE(alice->Await(11002, &removed));
    EXPECT_EQ(removed.field1(), bobId);
    alice->SendEmpty(11003);
    ASSERT_TRUE(alice->Await(11003, &list));
    EXPECT_EQ(list.field1_size(), 0);
}

TEST_F(TwoPlayers, AFriendRequestWaitsForItsRoleToComeOnline)
{
    int64_t caraId = 0;
    {
        // Cara lives in this block only: she makes her role and disconnects at its end, so the
        // request below goes to a role that exists but is offline.
        GamePlayer cara(world.Port());
        caraId = cara.Join("cara", "Cara");
        ASSERT_NE(caraId, 0);
    }
    SocketStruct089 ask;
    ask.set_field1("Cara");
    alice->Send(11006, ask);
    EXPECT_FALSE(alice->Saw(10106, 200ms));
    GamePlayer cara(world.Port());
    // The password is the one Join gave the account, the account's name followed by "-password".
    ASSERT_TRUE(cara.SignIn("cara", "cara-password"));
    ASSERT_TRUE(cara.Enter(caraId));
    SocketStruct292 notice;
    ASSERT_TRUE(cara.Await(11019, &notice));
    EXPECT_EQ(notice.field1(), "Alice");
}

TEST_F(TwoPlayers, FriendsSendAndTakeADailyEnergyGift)
{
    // Not friends yet: nothing to send or take.
    alice->Send(11013, LongBody(bob->roleId));
    EXPECT_EQ(alice->AwaitRefusal(), 9553);

    MakeFriends();
    SocketStruct261 list;
    // This is the list Bob was sent on accepting, left unread by MakeFriends.
    ASSERT_TRUE(bob->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field11(), 0) << "no gift waits";
    EXPECT_EQ(list.field1(0).field12(), 0) << "none sent";

    bob->Send(11012, LongBody(alice->roleId));
    EXPECT_EQ(bob->AwaitRefusal(), 9553) << "nothing to take before a gift";
    SocketStruct084 energy;
    // Reads the energy told at entry out of the way, so that the wait after the gift gets the new
    // value and not this one.
    ASSERT_TRUE(bob->Await(10205, &energy));
    EXPECT_EQ(energy.field1(), 200) << "the entry's full energy";

    alice->Send(11013, LongBody(bob->roleId));
    SocketStruct054 sent;
    ASSERT_TRUE(alice->Await(11017, &sent));
    EXPECT_EQ(sent.field1(), bob->roleId);
    ASSERT_TRUE(bob->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    // In Bob's list this field follows the gift from that friend: 0 none, 1 waiting, 2 taken.
    EXPECT_EQ(list.field1(0).field11(), 1) << "the gift waits for Bob";
    alice->Send(11013, LongBody(bob->roleId));
    EXPECT_EQ(alice->AwaitRefusal(), 2108) << "one gift a day";

    bob->Send(11012, LongBody(alice->roleId));
    SocketStruct054 taken;
    ASSERT_TRUE(bob->Await(11016, &taken));
    EXPECT_EQ(taken.field1(), alice->roleId);
    EXPECT_EQ(taken.field2(), 2);
    ASSERT_TRUE(bob->Await(10205, &energy));
    // The gift is 5, added in full to the 200 he already had: 200 + 5 = 205.
    EXPECT_EQ(energy.field1(), 205) << "a full role goes over the cap by the gift";
    bob->Send(11012, LongBody(alice->roleId));
    EXPECT_EQ(bob->AwaitRefusal(), 9553) << "taken once";

    // Both lists tell the day's gifts.
    bob->SendEmpty(11003);
    ASSERT_TRUE(bob->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    // The same gift seen from both ends: Bob's entry for Alice says taken (2) and nothing sent
    // (0), while hers for Bob says nothing received (0) and one sent (1).
    EXPECT_EQ(list.field1(0).field11(), 2);
    EXPECT_EQ(list.field1(0).field12(), 0);
    alice->SendEmpty(11003);
    ASSERT_TRUE(alice->Await(11003, &list));
    ASSERT_EQ(list.field1_size(), 1);
    EXPECT_EQ(list.field1(0).field11(), 0);
    EXPECT_EQ(list.field1(0).field12(), 1);
}

// The friend rewards: a row gives its gold once, to a role with the friends it requires; row 0 and
// rows the table lacks give nothing. A claimed row is told again at the next entry.
TEST_F(TwoPlayers, AFriendRewardIsClaimedOnceWithTheFriendsItRequires)
{
    alice->Send(11011, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 9553) << "no friend yet";

    MakeFriends();

    // Alice has one friend at this point. None of these refusals may use up row 1, which is
    // claimed right after.
    for (int32_t row : {0, 2, 4, -1})
    {
        alice->Send(11011, IntBody(row));
        EXPECT_EQ(alice->AwaitRefusal(), 9553) << "row " << row << ": none, or five friends wanted";
    }
    alice->Send(11011, IntBody(1));
    SocketStruct084 gold;
    ASSERT_TRUE(alice->Await(10206, &gold));
    // The new balance is 1000 gold plus the row's 50.
    EXPECT_EQ(gold.field1(), 1000 + 50);
    SocketStruct084 claimed;
    ASSERT_TRUE(alice->Await(11011, &claimed));
    EXPECT_EQ(claimed.field1(), 1);
    alice->Send(11011, IntBody(1));
    EXPECT_EQ(alice->AwaitRefusal(), 9553) << "claimed once";

    // Entering again, the role hears the row it claimed, and only that row.
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("alice", "alice-password"));
    ASSERT_TRUE(again.Enter(alice->roleId));
    ASSERT_TRUE(again.Await(11011, &claimed));
    EXPECT_EQ(claimed.field1(), 1);
    EXPECT_FALSE(again.Saw(11011, 200ms));
}

TEST_F(TwoPlayers, EveryRoleFindsTheTownsLettersAtEntry)
{
    S2CStructMailList mail;
    // Nobody asks for the mail: the list comes with the entry that SetUp made.
    ASSERT_TRUE(alice->Await(12301, &mail));
    ASSERT_EQ(mail.field1_size(), 2);
    EXPECT_EQ(mail.field1(0).field1(), 1);
    EXPECT_EQ(mail.field1(0).field2(), "Postmaster Wren") << "the sender is named from the town's people";
    EXPECT_EQ(mail.field1(0).field3(), "Welcome to Brightwater");
    EXPECT_EQ(mail.field1(1).field2(), "Captain Hale");
}
