// Quest progress reported by the battle side and the town: counted only while a quest counts it,
// the quest falls due when its conditions are met, and the playing client hears both, and each
// achievement that moves.
#include <map>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/WorldAtHand.h"

using namespace socket_struct;
using gameserver::QuestEvent;

namespace
{

// Quest states as the store keeps them and as the pushed quest messages carry them, so one set of
// values serves both checks.
constexpr int32_t kInProgress = 3;
constexpr int32_t kDue = 4;
constexpr int32_t kSubmitted = 5;

int32_t QuestStateOf(WorldAtHand& world, int64_t role, int32_t quest)
{
    // A local copy, looked up only after the count check; a quest the role has no record of reads
    // as 0, which differs from the three states above.
    auto quests = world.Store().Quests(role);
    return quests.count(quest) ? quests[quest].state : 0;
}

// The counters that quests keep (not those of all time).
size_t QuestCounters(WorldAtHand& world, int64_t role)
{
    size_t kept = 0;
    for (const gameserver::QuestCounter& counter : world.Store().QuestCounters(role))
        kept += gameserver::IsLifetimeCounter(counter.key) ? 0 : 1;
    return kept;
}

// The one counter entry of a 10705 push.
SocketStruct100 PushedCounter(const std::vector<serverkit::Frame>& replies)
{
    // The number 10705 has two uses: as a request it hands a quest in, as a reply it carries
    // counters. Only replies are looked at here.
    std::vector<serverkit::Frame> pushes = FramesOf(replies, 10705);
    SocketStruct197 counters;
    EXPECT_EQ(pushes.size(), 1u);
    // The expectation above does not stop the test, so an empty list must be caught before its
    // first element is read. The empty message returned has zeros in its fields, which then fail
    // the caller's comparisons instead of crashing.
    if (pushes.empty() || !counters.ParseFromString(pushes[0].body) || counters.field1_size() != 1)
        return SocketStruct100();
    return counters.field1(0);
}

} // namespace

// Follows quest 1002 through its whole life with monster 13: four defeats before it is taken, then
// three, then two. Only the last five count, and 3 + 2 = 5 makes it due.
TEST(GameQuestProgress, KillsCountForAnAcceptedHuntUntilItFallsDue)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Kara");
    ASSERT_NE(role, 0);
    // The hunt opens only after quest 1001, so that one is stored as handed in without being
    // played.
    ASSERT_TRUE(world.Store().SetQuest(role, 1001, gameserver::QuestState{kSubmitted, 0}));

    // Wolves defeated before the hunt is taken count for nothing.
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 4)));
    // Taking the quest creates its counter at once, before any defeat is reported. The replies are
    // drained so that later checks see only what the next event causes.
    world.Request(10704, IntBody(1002));
    world.Replies();
    EXPECT_EQ(QuestStateOf(world, role, 1002), kInProgress);
    ASSERT_EQ(QuestCounters(world, role), 1u);

    // Boars are not this hunt's; three wolves are counted and pushed, the quest is not yet due.
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(14, 3)));
    EXPECT_TRUE(world.Replies().empty());
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 3)));
    std::vector<serverkit::Frame> replies = world.Replies();
    SocketStruct100 counter = PushedCounter(replies);
    EXPECT_EQ(counter.field1(), 3000);
    EXPECT_EQ(counter.field2(), 13);
    // Three and not seven: the four defeats from before the quest was taken are not added in.
    EXPECT_EQ(counter.field3(), 3);
    EXPECT_TRUE(FramesOf(replies, 10706).empty());
    world.Request(10705, IntBody(1002));
    EXPECT_EQ(FramesOf(world.Replies(), 10106).size(), 1u) << "three of five wolves do not finish it";

    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 2)));
    replies = world.Replies();
    // The push carries the new total, 3 + 2 = 5, not the two just reported.
    EXPECT_EQ(PushedCounter(replies).field3(), 5);
    std::vector<serverkit::Frame> states = FramesOf(replies, 10706);
    ASSERT_EQ(states.size(), 1u);
    SocketStruct255 due;
    ASSERT_TRUE(due.ParseFromString(states[0].body));
    ASSERT_EQ(due.field1_size(), 1);
    EXPECT_EQ(due.field1(0).field1(), 1002);
    EXPECT_EQ(due.field1(0).field2(), kDue);
    EXPECT_EQ(QuestStateOf(world, role, 1002), kDue);

    // Handed in: rewarded once, its counter let go.
    world.Request(10705, IntBody(1002));
    replies = world.Replies();
    EXPECT_TRUE(FramesOf(replies, 10106).empty());
    EXPECT_EQ(FramesOf(replies, 10702).size(), 1u);
    EXPECT_EQ(QuestStateOf(world, role, 1002), kSubmitted);
    EXPECT_EQ(QuestCounters(world, role), 0u);
    // The event is still accepted, as its return value tells only that it was valid. With the
    // quest closed there is no counter left to push.
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 1)));
    EXPECT_TRUE(world.Replies().empty());
}

// Checks that an event moves a quest only when its whole key matches: a place by its number, a
// pair by both of its numbers. A near miss still returns true and simply changes nothing.
TEST(GameQuestProgress, PlacesAndPairsMatchTheirKeys)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Ilse");
    ASSERT_NE(role, 0);
    // Loaded, changed and saved whole, so that everything but the level stays as Play left it.
    gameserver::RoleRecord record;
    ASSERT_TRUE(world.Store().LoadRole(role, record));
    record.level = 10;  // the scouting wants some experience
    ASSERT_TRUE(world.Store().SaveRole(record));

    // The watchtower is place 7; reaching another place does nothing.
    world.Request(10704, IntBody(1004));
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::PlaceReached(6)));
    // Also shows that the request above was accepted, since a quest not taken would read 0.
    EXPECT_EQ(QuestStateOf(world, role, 1004), kInProgress);
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::PlaceReached(7)));
    EXPECT_EQ(QuestStateOf(world, role, 1004), kDue);
    world.Request(10705, IntBody(1004));
    EXPECT_EQ(QuestStateOf(world, role, 1004), kSubmitted);

    // The marked trail wants the second mark of trail 9: the first mark is another pair.
    world.Request(10704, IntBody(1005));
    world.Replies();
    // Shares the 9 with the wanted pair but not the second number, so no counter may be pushed.
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::Pair(9, 1)));
    EXPECT_TRUE(world.Replies().empty());
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::Pair(9, 2)));
    std::vector<serverkit::Frame> replies = world.Replies();
    SocketStruct100 counter = PushedCounter(replies);
    EXPECT_EQ(counter.field1(), 2000);
    EXPECT_EQ(counter.field2(), 9);
    // For a pair, field3 is the second number and the count moves to field4; for a hunt, field3 is
    // the count itself. Reading field3 as a count here would give 2 after a single event.
    EXPECT_EQ(counter.field3(), 2) << "a pair carries its sub-key first";
    EXPECT_EQ(counter.field4(), 1);
    EXPECT_EQ(QuestStateOf(world, role, 1005), kDue);
}

// Achievements are fed by counters of all time, which run whether or not a quest is open. The test
// claims them by request 21108: a reached one is answered with 20201, any other with the refusal
// 10106.
TEST(GameQuestProgress, AchievementsCountEveryDefeatAndClear)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Arn");
    ASSERT_NE(role, 0);
    // With no quest open, a hunt's counters stay, but the achievements count.
    world.Request(21108, IntBody(5));
    EXPECT_EQ(FramesOf(world.Replies(), 10106).size(), 1u) << "the Mine Lord is not defeated yet";
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(20, 1)));
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 49)));
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::StageCleared(1103)));
    // The helper leaves out the counters of all time, so the three events above may be stored and
    // this still reads zero.
    EXPECT_EQ(QuestCounters(world, role), 0u);
    EXPECT_TRUE(world.Replies().empty()) << "nothing the client counts changed";
    struct
    {
        // Achievement 5 follows from monster 20 and 6 from the cleared stage. Achievement 3 stands
        // at 49 of 50 wolves, one short on purpose to test the limit.
        int32_t achievement;
        bool reached;
    } cases[] = {{5, true}, {3, false}, {6, true}, {7, false}};
    for (const auto& c : cases)
    {
        world.Request(21108, IntBody(c.achievement));
        std::vector<serverkit::Frame> replies = world.Replies();
        // Both replies are counted, so a claim answered twice, or with a state and a refusal
        // together, fails as well.
        EXPECT_EQ(FramesOf(replies, 20201).size(), c.reached ? 1u : 0u) << "achievement " << c.achievement;
        EXPECT_EQ(FramesOf(replies, 10106).size(), c.reached ? 0u : 1u) << "achievement " << c.achievement;
    }
    // 49 + 1 = 50: the refused claim above must not have used up or reset the count.
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 1)));
    world.Request(21108, IntBody(3));
    EXPECT_EQ(FramesOf(world.Replies(), 20201).size(), 1u) << "the fiftieth wolf";
}

namespace
{

// The last state told of each achievement among the replies.
std::map<int32_t, S2CStructAchieveInfo> AchievementsTold(const std::vector<serverkit::Frame>& replies)
{
    // Keyed by achievement, so a later frame replaces an earlier one and the size is the number of
    // different achievements told.
    std::map<int32_t, S2CStructAchieveInfo> told;
    for (const serverkit::Frame& frame : FramesOf(replies, 20201))
    {
        S2CStructAchieveInfo state;
        EXPECT_TRUE(state.ParseFromString(frame.body));
        told[state.field1()] = state;
    }
    return told;
}

// Gives -1 when there is not exactly one progress value, so that a missing value cannot pass for a
// progress of 0.
int32_t ProgressOf(const S2CStructAchieveInfo& state) { return state.field4_size() == 1 ? state.field4(0) : -1; }

} // namespace

// Pushes of achievement states reach a role that has entered, so the test sends 10109 first. After
// that each event must bring only the states it moved, and the claim must turn a reached
// achievement into a claimed one.
TEST(GameQuestProgress, AnEnteredRoleHearsEachAchievementThatMoves)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Wyn");
    ASSERT_NE(role, 0);
    SocketStruct083 enter;
    enter.set_field1(role);
    world.Request(10109, enter);
    // Reading the replies here also clears the nine entry states, which would otherwise hide what
    // the first event pushes.
    EXPECT_EQ(AchievementsTold(world.Replies()).size(), 9u) << "every achievement at entry";

    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 3)));
    std::map<int32_t, S2CStructAchieveInfo> told = AchievementsTold(world.Replies());
    ASSERT_EQ(told.size(), 1u) << "only the wolf hunter moved";
    // Indexing a map adds an empty state for a missing id; its progress would read -1, so a push
    // for the wrong achievement fails here.
    EXPECT_EQ(ProgressOf(told[3]), 3);
    EXPECT_FALSE(told[3].field2());

    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(20, 1)));
    told = AchievementsTold(world.Replies());
    ASSERT_EQ(told.size(), 1u);
    // field2 marks an achievement reached with its reward still to be claimed, and field3 marks it
    // claimed. The claim below turns the first off and the second on.
    EXPECT_TRUE(told[5].field2()) << "the Mine Lord defeated: reached, its reward waiting";
    EXPECT_EQ(ProgressOf(told[5]), 1);

    world.Request(21108, IntBody(5));
    told = AchievementsTold(world.Replies());
    ASSERT_EQ(told.count(5), 1u);
    EXPECT_TRUE(told[5].field3());
    EXPECT_FALSE(told[5].field2()) << "claimed: no pop-up of its reach";
    EXPECT_EQ(ProgressOf(told[5]), 1) << "a claimed achievement keeps its whole progress";

    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(11, 1)));
    EXPECT_TRUE(FramesOf(world.Replies(), 20201).empty()) << "no achievement counts that monster";
}

// Separates events that are refused from those that merely match nothing: the other tests get true
// for a monster no quest wants, these must get false.
TEST(GameQuestProgress, EventsOfNoCountedKindAreRefused)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Odo");
    ASSERT_NE(role, 0);
    struct Case
    {
        const char* what;
        QuestEvent event;
    };
    // The first two are built by hand with the keys 4000 and 1000, which may not be reported as
    // events. The other two have a countable key but an amount below one.
    const Case cases[] = {
        {"an item count", QuestEvent{4000, 6001, 0, 1}},
        {"the level", QuestEvent{1000, 5, 0, 1}},
        {"no monsters", QuestEvent::MonstersDefeated(13, 0)},
        {"a negative count", QuestEvent::MonstersDefeated(13, -5)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(world.World().RecordQuestProgress(role, c.event)) << c.what;
    // The event itself is a valid one, so only the role can be the reason for the refusal.
    EXPECT_FALSE(world.World().RecordQuestProgress(role + 100, QuestEvent::MonstersDefeated(13, 1))) << "no such role";
}

// Uses one database file three times in turn: a served world where the hunt is taken, a world
// without a client where the defeats are recorded, and a served world that must tell the result at
// entry. The blocks close each user of the file before the next opens it.
TEST(GameQuestProgress, ProgressMadeOfflineIsInTheSnapshot)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    int64_t role = 0;
    {
        ServedWorld served(path);
        ASSERT_TRUE(served.Start());
        GamePlayer player(served.Port());
        role = player.Join("tove", "Tove");
        ASSERT_NE(role, 0);
        player.Send(10704, IntBody(1001));  // the elder's first talk opens the wolves
        // Each answer is awaited before the next request, so quest 1001 is handed in before 1002
        // is asked for.
        ASSERT_TRUE(player.Await(10701));
        player.Send(10705, IntBody(1001));
        ASSERT_TRUE(player.Await(10702));
        player.Send(10704, IntBody(1002));
        // Without this wait the block could end, and the server stop, before the hunt was taken.
        ASSERT_TRUE(player.Await(10701));
    }
    {
        WorldAtHand world(path);
        ASSERT_TRUE(world.Ready());
        // Nine where five are enough, to show below that the counter is not cut off at the quest's
        // need.
        EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(13, 9)));
    }
    ServedWorld served(path);
    ASSERT_TRUE(served.Start());
    GamePlayer player(served.Port());
    ASSERT_TRUE(player.SignIn("tove", "tove-password"));
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(role, &snapshot));
    ASSERT_EQ(snapshot.field9().field1_size(), 1);
    EXPECT_EQ(snapshot.field9().field1(0).field1(), 3000);
    EXPECT_EQ(snapshot.field9().field1(0).field2(), 13);
    EXPECT_EQ(snapshot.field9().field1(0).field3(), 9);
    bool due = false;
    // The list is searched, because quest 1001 was played too and the order of the entries is not
    // relied on.
    for (const StructItemCount& quest : snapshot.field8().field1())
        due = due || (quest.field1() == 1002 && quest.field2() == kDue);
    EXPECT_TRUE(due);
}

// A listed quest has its own requests: 10711 takes it, 10712 asks for the list and 10708 hands it
// in. Its counting is the same as for other quests, but the hand-in must be answered with 10703
// and not with 10702.
TEST(GameQuestProgress, AListedHuntIsHandedInWithTheListsAnswer)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Oda");
    ASSERT_NE(role, 0);
    world.Request(10711, IntBody(1007));
    world.Replies();
    EXPECT_EQ(QuestStateOf(world, role, 1007), kInProgress);

    // The daily hunt's ten boars make it due; its hand-in is answered as a listed quest's (10703).
    EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(14, 10)));
    world.Replies();
    EXPECT_EQ(QuestStateOf(world, role, 1007), kDue);
    // The list tells the due quest as due, not as open to take.
    world.Request(10712, SocketStruct091());
    std::vector<serverkit::Frame> listedReplies = world.Replies();
    // As a reply, 10704 is the quest list; as a request, the same number takes a quest.
    ASSERT_EQ(FramesOf(listedReplies, 10704).size(), 1u);
    SocketStruct255 listed;
    ASSERT_TRUE(listed.ParseFromString(FramesOf(listedReplies, 10704)[0].body));
    ASSERT_EQ(listed.field1_size(), 1);
    EXPECT_EQ(listed.field1(0).field2(), kDue);
    world.Request(10708, IntBody(1007));
    std::vector<serverkit::Frame> replies = world.Replies();
    EXPECT_TRUE(FramesOf(replies, 10106).empty());
    // The day's one listed quest handed in, the player count 28 says so.
    bool dayDone = false;
    // Other player counts may be pushed with the same id, so one frame with count 28 at 1 is
    // enough.
    for (const serverkit::Frame& frame : FramesOf(replies, 10232))
    {
        SocketStruct107 count;
        dayDone = dayDone || (count.ParseFromString(frame.body) && count.field1() == 28 && count.field2() == 1);
    }
    EXPECT_TRUE(dayDone);
    ASSERT_EQ(FramesOf(replies, 10703).size(), 1u);
    EXPECT_TRUE(FramesOf(replies, 10702).empty());
    SocketStruct092 submitted;
    ASSERT_TRUE(submitted.ParseFromString(FramesOf(replies, 10703)[0].body));
    EXPECT_EQ(submitted.field1(), 1007);
    EXPECT_EQ(QuestStateOf(world, role, 1007), kSubmitted);
}

// The quest window's talk view on the daily hunt: its choice (10701) takes the open quest and hands
// in the due one; its claim (10710) hands the due quest in and lists the rewards it gave.
TEST(GameQuestProgress, TheTalkViewTakesAndHandsInAListedQuest)
{
    struct Case
    {
        const char* name;
        int32_t handInRequest;
        bool rewardsListed;
    };
    // Both cases share the steps up to the hand-in. Each gets its own folder and world, so the
    // second starts with the quest not yet taken.
    for (const Case& c : {Case{"choice", 10701, false}, Case{"claim", 10710, true}})
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WorldAtHand world(folder.Path() + "/world.db");
        ASSERT_TRUE(world.Ready());
        int64_t role = world.Play("Oda");
        ASSERT_NE(role, 0);
        // The same message serves to take the quest and, in the first case, to hand it in: what
        // 10701 does depends on the quest's state.
        SocketStruct002 take;
        take.set_field1(1007);
        take.set_field2(0);
        world.Request(10701, take);
        std::vector<serverkit::Frame> replies = world.Replies();
        ASSERT_EQ(FramesOf(replies, 10701).size(), 1u);
        EXPECT_EQ(QuestStateOf(world, role, 1007), kInProgress);

        // Called twice, before and after the ten defeats, so the refused and the accepted hand-in
        // differ only in the progress made.
        auto handIn = [&] {
            if (c.handInRequest == 10701)
                world.Request(10701, take);
            else
                world.Request(10710, IntBody(1007));
        };
        // Not due yet: refused, and nothing handed in.
        handIn();
        replies = world.Replies();
        // For the choice this also shows that repeating 10701 on an open quest does not finish it
        // early.
        EXPECT_TRUE(FramesOf(replies, 10703).empty());
        EXPECT_EQ(QuestStateOf(world, role, 1007), kInProgress);

        EXPECT_TRUE(world.World().RecordQuestProgress(role, QuestEvent::MonstersDefeated(14, 10)));
        world.Replies();
        handIn();
        replies = world.Replies();
        ASSERT_EQ(FramesOf(replies, 10703).size(), 1u);
        EXPECT_EQ(QuestStateOf(world, role, 1007), kSubmitted);
        // Only the claim is answered with a reward list, so the choice must bring no 10710 frame,
        // and its case ends here with nothing to parse.
        ASSERT_EQ(FramesOf(replies, 10710).size(), c.rewardsListed ? 1u : 0u);
        if (!c.rewardsListed)
            continue;
        StructRewardList rewards;
        ASSERT_TRUE(rewards.ParseFromString(FramesOf(replies, 10710)[0].body));
        EXPECT_GT(rewards.field1_size(), 0);
    }
}
