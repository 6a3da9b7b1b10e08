// The town's events from the stored state: the running activities told at entry with their
// entries' states by the role's level, an entry claimed once; the grants a role holds by id, by key
// and by a pair of keys, each claimed once; a gift code redeemed once per role; the bonuses, each
// claimed once a day or once a level; and the events' tables refusing rows they cannot read.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/GameTables.h"

using namespace socket_struct;

namespace
{

// The entry states of the activity of the kind, by entry id.
std::map<int64_t, int64_t> EntryStates(const SocketStruct210& states, int32_t kind)
{
    // A kind missing from the message gives an empty map, and an entry listed twice would keep its
    // last state. The map orders by entry id, so comparisons do not depend on the order sent.
    std::map<int64_t, int64_t> found;
    for (const StructActivityRewards& group : states.field1())
        if (group.field1() == kind)
            for (const StructKeyValue& state : group.field2())
                found[state.field1()] = state.field2();
    return found;
}

// The body of a 12202 claim: the activity first, then the entry within it.
SocketStruct063 EntryClaim(int32_t kind, int32_t entry)
{
    SocketStruct063 claim;
    claim.set_field1(kind);
    claim.set_field2(entry);
    return claim;
}

// Waits for one list message and returns its pairs in the order sent. A list that never comes is
// recorded as a failure here and returned as empty, so a comparison with an empty list cannot hide
// it. EXPECT is used because ASSERT needs a function returning void.
std::vector<std::pair<int64_t, int64_t>> HeldGrants(GamePlayer& player, int32_t id)
{
    SocketStruct321 list;
    EXPECT_TRUE(player.Await(id, &list));
    std::vector<std::pair<int64_t, int64_t>> held;
    for (const StructKeyValue& grant : list.field1())
        held.emplace_back(grant.field1(), grant.field2());
    return held;
}

// One text field, the shape both the keyed grant's claim (12102) and the gift code (12101) take.
SocketStruct089 Text(const std::string& text)
{
    SocketStruct089 body;
    body.set_field1(text);
    return body;
}

// A served world and a player who joined it with a new role.
class GameEvents : public ::testing::Test
{
protected:
    // A failed start is fatal, so gtest skips the test's body.
    void SetUp() override { ASSERT_TRUE(world.Start()); }
    // Stops the run left at the test's end, which in the restart test is the second one.
    void TearDown() override { world.Stop(); }

    // Each player lives on the heap, so a reference returned earlier stays valid when a later join
    // grows the vector; the gift code test holds one while a second role joins.
    GamePlayer& Joined(const std::string& account, const std::string& name)
    {
        players.push_back(std::make_unique<GamePlayer>(world.Port()));
        EXPECT_NE(players.back()->Join(account, name), 0);
        return *players.back();
    }

    // The folder is declared before the world because the world's path is built from it.
    // Destruction runs in reverse: players, then the world, then the folder.
    TempFolder folder;
    ServedWorld world{folder.Path() + "/world.db"};
    std::vector<std::unique_ptr<GamePlayer>> players;
};

} // namespace

TEST_F(GameEvents, RunningActivitiesAtEntryAndAnEntryClaimedOnceItsLevelIsReached)
{
    GamePlayer& player = Joined("wren", "Wren");
    SocketStruct143 record;
    // One 12210 record comes for each running activity, 101 before 102, so the two waits must keep
    // this order.
    ASSERT_TRUE(player.Await(12210, &record));
    EXPECT_EQ(record.field1(), 101);
    EXPECT_EQ(record.field2(), "Newcomer");
    EXPECT_EQ(record.field6(), "2026-01-01 00:00:00");
    EXPECT_LT(record.field9(), record.field10());
    ASSERT_EQ(record.field8_size(), 3);
    EXPECT_EQ(record.field8(0).field5(), "Reach level 2");
    ASSERT_EQ(record.field8(0).field6_size(), 1);
    // The same 300 is added to the role's gold by the claim below.
    EXPECT_EQ(record.field8(0).field6(0).field2(), 300) << "the entry's gold";
    ASSERT_TRUE(player.Await(12210, &record));
    EXPECT_EQ(record.field1(), 102);
    SocketStruct210 states;
    ASSERT_TRUE(player.Await(12201, &states));
    // State 0 is an entry whose level is not reached, 1 one that can be claimed and 2 one already
    // claimed. At level 2 only entry 1, "Reach level 2", stands at 1.
    EXPECT_EQ(EntryStates(states, 101), (std::map<int64_t, int64_t>{{1, 1}, {2, 0}, {3, 0}})) << "a new role is level 2";

    // Refusals tried before the successful claim, so the gold checked afterwards also shows that
    // none of them paid. A level too low has its own code, 1100; an entry or activity that does
    // not match gives 9553.
    struct Refused
    {
        int32_t kind, entry, code;
        const char* why;
    };
    for (const Refused& refused : {Refused{101, 2, 1100, "below the entry's level"}, Refused{101, 4, 9553, "another activity's entry"},
                                   Refused{103, 1, 9553, "no such activity"}})
    {
        player.Send(12202, EntryClaim(refused.kind, refused.entry));
        EXPECT_EQ(player.AwaitRefusal(), refused.code) << refused.why;
    }
    player.Send(12202, EntryClaim(101, 1));
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    // The role held 1000 before the claim, so the message carries the new total, 1300, and not the
    // gain.
    EXPECT_EQ(gold.field1(), 1000 + 300);
    SocketStruct031 claimed;
    ASSERT_TRUE(player.Await(12202, &claimed));
    EXPECT_EQ(claimed.field1(), 101);
    EXPECT_EQ(claimed.field2(), 1);
    // The entry's new state, as the state list will show it from now on.
    EXPECT_EQ(claimed.field3(), 2);
    player.Send(12202, EntryClaim(101, 1));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed twice";
    world.Stop();

    // The same world file is served again. A new connection is made after the start, since the
    // port is read from the running world, and the existing account signs in instead of joining.
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    SocketStruct215 roles;
    ASSERT_TRUE(again.SignIn("wren", "wren-password", &roles));
    ASSERT_TRUE(again.Enter(roles.field1(0).field1()));
    ASSERT_TRUE(again.Await(12201, &states));
    // Indexing gives 0 for a missing entry, so an entry left out of the list fails here too.
    EXPECT_EQ(EntryStates(states, 101)[1], 2) << "the claim kept across a restart";
}

TEST_F(GameEvents, GrantsByIdKeyAndPairEachClaimedOnce)
{
    GamePlayer& player = Joined("odo", "Odo");
    // One empty request is answered by three lists, one for each form of grant, each under its own
    // message id.
    player.SendEmpty(10504);
    using Held = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(HeldGrants(player, 10504), (Held{{1, 500}})) << "the grant by id and its gold";
    EXPECT_EQ(HeldGrants(player, 12102), (Held{{2, 2}})) << "the grant by key and its potions";
    EXPECT_EQ(HeldGrants(player, 20400), (Held{{3, 7}})) << "the grant by its two keys";

    SocketStruct091 byId;
    byId.set_field1(2);
    // The grant exists and is held, but an id claim reaches only grants of the first form.
    player.Send(10505, byId);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "grant 2 is held by its key";
    byId.set_field1(1);
    player.Send(10505, byId);
    SocketStruct322 idClaimed;
    ASSERT_TRUE(player.Await(10505, &idClaimed));
    EXPECT_EQ(idClaimed.field1(), 1);
    ASSERT_EQ(idClaimed.field2_size(), 1);
    EXPECT_EQ(idClaimed.field2(0).field2(), 500);
    player.Send(10505, byId);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed twice";

    // A key that is no number, an empty one, and 3, which belongs to the grant claimed by a pair.
    for (const char* key : {"x2", "", "3"})
    {
        player.Send(12102, Text(key));
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "no grant by the key \"" << key << "\"";
    }
    player.Send(12102, Text("2"));
    SocketStruct185 potions;
    ASSERT_TRUE(player.Await(10215, &potions));
    EXPECT_EQ(potions.field3().field1(), 5001);
    // The shortened list follows the claim without being asked for.
    EXPECT_EQ(HeldGrants(player, 12102), Held{}) << "the keyed grant claimed";

    SocketStruct076 pair;
    // The claim takes the second key first, the reverse of the list's {3, 7}. Only this field
    // changes between the refused 8, 3 and the accepted 7, 3, so both keys must match.
    pair.set_field1(8);
    pair.set_field2(3);
    player.Send(23000, pair);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "the wrong second key";
    pair.set_field1(7);
    player.Send(23000, pair);
    SocketStruct334 pairClaimed;
    // The claim goes out as 23000 but is answered as 20401.
    ASSERT_TRUE(player.Await(20401, &pairClaimed));
    EXPECT_EQ(pairClaimed.field1(), 7) << "the second key first";
    EXPECT_EQ(pairClaimed.field2(), 3);
    ASSERT_EQ(pairClaimed.field3_size(), 1);
    EXPECT_EQ(pairClaimed.field3(0).field1(), 4) << "diamonds";
    EXPECT_EQ(pairClaimed.field3(0).field2(), 10);

    player.SendEmpty(10504);
    // An empty list is still sent for each form; HeldGrants would fail if one did not arrive.
    EXPECT_EQ(HeldGrants(player, 10504), Held{});
    EXPECT_EQ(HeldGrants(player, 12102), Held{});
    EXPECT_EQ(HeldGrants(player, 20400), Held{}) << "every grant claimed";
}

TEST_F(GameEvents, AGiftCodeRedeemedOncePerRole)
{
    GamePlayer& player = Joined("pia", "Pia");
    // The lower-case spelling is refused as unknown, so codes are matched by case. An unknown code
    // gives 33410, a code already used by the role 33411.
    for (const char* code : {"", "winter2026", "NOSUCHCODE"})
    {
        player.Send(12101, Text(code));
        EXPECT_EQ(player.AwaitRefusal(), 33410) << "no gift code \"" << code << "\"";
    }
    player.Send(12101, Text("WINTER2026"));
    SocketStruct247 redeemed;
    ASSERT_TRUE(player.Await(12101, &redeemed));
    ASSERT_EQ(redeemed.field1_size(), 1);
    // The reward's kind sits in the upper 32 bits and the item's id in the lower: kind 2 with item
    // 0 is 8589934592. The 64-bit operand is needed, as shifting a 32-bit int by 32 is undefined.
    EXPECT_EQ(redeemed.field1(0).field1(), int64_t{2} << 32) << "gold, no item";
    EXPECT_EQ(redeemed.field1(0).field2(), 1000);
    player.Send(12101, Text("WINTER2026"));
    EXPECT_EQ(player.AwaitRefusal(), 33411) << "redeemed twice";

    GamePlayer& other = Joined("quin", "Quin");
    other.Send(12101, Text("WINTER2026"));
    EXPECT_TRUE(other.Await(12101)) << "another role redeems it too";
}

TEST_F(GameEvents, BonusesClaimedOnceADayOrOnceALevel)
{
    // Connected but never signed in, so no role stands behind its requests.
    GamePlayer early(world.Port());
    SocketStruct091 before;
    // Both requests go out before either answer is awaited: -1 asks for the states and is answered
    // with an empty list, while 1 is a claim and is refused.
    for (int32_t value : {-1, 1})
    {
        before.set_field1(value);
        early.Send(10503, before);
    }
    SocketStruct248 none;
    ASSERT_TRUE(early.Await(10503, &none));
    EXPECT_EQ(none.field1(), -1);
    EXPECT_EQ(none.field2().field1_size(), 0) << "no bonus before the sign-in";
    EXPECT_EQ(early.AwaitRefusal(), 9553) << "no claim before a role plays";
    GamePlayer& player = Joined("rhea", "Rhea");
    // Message 10503 serves both purposes: -1 and 0 ask for the states, a bonus id claims that
    // bonus. False means no answer came, so the claims expected to be refused are sent by hand
    // further down.
    auto ask = [&](int32_t value, SocketStruct248& answer) {
        SocketStruct091 query;
        query.set_field1(value);
        player.Send(10503, query);
        return player.Await(10503, &answer);
    };
    auto states = [](const SocketStruct248& answer) {
        std::map<int64_t, int64_t> found;
        for (const StructKeyValue& bonus : answer.field2().field1())
            found[bonus.field1()] = bonus.field2();
        return found;
    };
    SocketStruct248 answer;
    ASSERT_TRUE(ask(-1, answer));
    EXPECT_EQ(answer.field1(), -1);
    // Here 0 means claimable and 1 claimed, unlike the activity entries, where 1 is claimable and
    // 2 claimed.
    EXPECT_EQ(states(answer), (std::map<int64_t, int64_t>{{1, 0}, {2, 0}})) << "both claimable";
    ASSERT_TRUE(ask(2, answer));
    EXPECT_EQ(answer.field1(), 2) << "the claim's answer has its bonus as type";
    EXPECT_EQ(answer.field4(), 2) << "the level claimed at";
    // Both matching rules pay, 30 and 15, as separate rewards and not as one sum of 45.
    ASSERT_EQ(answer.field3_size(), 2) << "level 2 falls in the rules of levels 1-10 and 1-20";
    EXPECT_EQ(answer.field3(0).field1(), 5) << "honour";
    EXPECT_EQ(answer.field3(0).field2(), 30);
    EXPECT_EQ(answer.field3(1).field2(), 15);
    EXPECT_EQ(states(answer)[2], 1);
    ASSERT_TRUE(ask(0, answer));
    EXPECT_EQ(answer.field1(), 0);
    // Claiming bonus 2 leaves bonus 1 claimable.
    EXPECT_EQ(states(answer), (std::map<int64_t, int64_t>{{1, 0}, {2, 1}}));
    SocketStruct091 claim;
    claim.set_field1(2);
    player.Send(10503, claim);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed at this level";
    claim.set_field1(7);
    player.Send(10503, claim);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "no such bonus";
}

TEST(GameEventTables, RowsOfUnreadableTimesRewardsOrKeysAreRefused)
{
    // Each case replaces one table with a single bad row and names the exact error expected. The
    // first has its end in 2026 before its start in 2036; the last leaves out a column, so its
    // header is at fault and not its values.
    struct
    {
        const char* table;
        const char* header;
        const char* row;
        const char* error;
    } cases[] = {
        {"event_activity", "id\tlabel\ttitle\tdescription\tstart\tend\nint\ttext\ttext\ttext\ttext\ttext\n",
         "101\tA\tB\tC\t2036-01-01 00:00:00\t2026-01-01 00:00:00", "the event activity 101 needs a start and a later end as yyyy-MM-dd hh:mm:ss"},
        {"event_activity", "id\tlabel\ttitle\tdescription\tstart\tend\nint\ttext\ttext\ttext\ttext\ttext\n",
         "300000\tA\tB\tC\t2026-01-01 00:00:00\t2036-01-01 00:00:00", "the event activity 300000 needs a kind from 1 to 200000"},
        {"event_entry", "id\tactivity\tdescription\tlevel\tkind\titem\tamount\nint\tint\ttext\tint\tint\tint\tint\n", "1\t999\tX\t1\t2\t0\t5",
         "the event entry 1 names no activity"},
        {"event_entry", "id\tactivity\tdescription\tlevel\tkind\titem\tamount\nint\tint\ttext\tint\tint\tint\tint\n", "1\t101\tX\t1\t3\t0\t5",
         "the event entry 1 needs a reward kind of 1 to 5, an amount above 0 and, for an item, its id"},
        {"event_entry", "id\tactivity\tdescription\tlevel\tkind\titem\tamount\nint\tint\ttext\tint\tint\tint\tint\n", "10000\t101\tX\t1\t2\t0\t5",
         "the event entry 10000 needs an id from 1 to 9999 of its own in its activity"},
        {"event_grant", "id\tform\tsecond\ttitle\tdescription\tkind\titem\tamount\nint\tint\tint\ttext\ttext\tint\tint\tint\n", "1\t4\t0\tT\tD\t2\t0\t5",
         "the event grant 1 needs the form 1 (by id), 2 (by key) or 3 (by a pair of keys)"},
        {"gift_code", "id\tcode\tkind\titem\tamount\nint\ttext\tint\tint\tint\n", "1\t\t2\t0\t5", "the gift code 1 needs a text of its own"},
        {"bonus_reward", "id\tkind\titem\tamount\tperiod\nint\tint\tint\tint\tint\n", "1\t2\t0\t5\t3",
         "the bonus 1 needs an id from 1 to 1000 and the period 1 (a day) or 2 (a level)"},
        {"bonus_reward", "id\tkind\titem\tamount\nint\tint\tint\tint\n", "1\t2\t0\t5", "the table bonus_reward has no column period"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy of the sample tables for each case keeps one bad table from reaching the
        // next, and leaves the other tables as they were.
        TempFolder folder;
        std::filesystem::copy(SampleTablesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        {
            // The inner block closes the stream, so the row is on disk before the tables are
            // loaded.
            std::ofstream table(folder.Path() + "/" + c.table + ".txt", std::ios::trunc);
            table << c.header << c.row << "\n";
        }
        gameserver::GameTables tables;
        std::string error;
        // A failed check does not end the loop; the row printed tells which case it was.
        EXPECT_FALSE(tables.Load(folder.Path(), error)) << c.row;
        EXPECT_EQ(error, c.error);
    }
}
