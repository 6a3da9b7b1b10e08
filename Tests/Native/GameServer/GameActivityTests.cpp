// The daily rewards, one day after another and round again, and the day's activity: tasks counted
// from what the server sees, claimed for their points, the points opening the milestones.
#include <map>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/WorldAtHand.h"

using namespace socket_struct;

namespace
{

constexpr int64_t kDaySeconds = 86400;

// Integer division drops the time of day, so two moments of one day give the same number.
// Subtracting from it dates a role's last claim to an earlier day without waiting.
int64_t Today() { return gameserver::World::NowSeconds() / kDaySeconds; }

// Gives the code of the first 10106 frame, or 0 when there is none or its body does not parse. The
// tests compare with a nonzero code, so a refusal that never came fails too.
int32_t RefusalIn(const std::vector<serverkit::Frame>& replies)
{
    std::vector<serverkit::Frame> refusals = FramesOf(replies, 10106);
    SocketStruct159 code;
    return !refusals.empty() && code.ParseFromString(refusals[0].body) ? code.field1() : 0;
}

// The checks here are EXPECTs because a function that returns a value cannot use ASSERT. With no
// matching frame the caller gets a default Body and goes on; with several, the last one is parsed.
template <typename Body>
Body Only(const std::vector<serverkit::Frame>& replies, int32_t id)
{
    std::vector<serverkit::Frame> frames = FramesOf(replies, id);
    Body body;
    EXPECT_EQ(frames.size(), 1u) << "message " << id;
    if (!frames.empty())
        EXPECT_TRUE(body.ParseFromString(frames.back().body));
    return body;
}

int64_t GoldOf(WorldAtHand& world, int64_t role)
{
    gameserver::RoleRecord record;
    EXPECT_TRUE(world.Store().LoadRole(role, record));
    return record.gold;
}

// The day counts a claim sends: the round's day (12) and today's claim (13).
void ExpectDailyCounts(const std::vector<serverkit::Frame>& replies, int32_t day, int32_t claimed)
{
    // Indexing the map gives 0 for a count that was not sent. The callers expect 1 or more, so a
    // missing 12 or 13 fails the check.
    std::map<int32_t, int32_t> found;
    SocketStruct130 counts = Only<SocketStruct130>(replies, 10231);
    for (const SocketStruct103& count : counts.field3())
        found[count.field1()] = count.field2();
    EXPECT_EQ(found[12], day);
    EXPECT_EQ(found[13], claimed);
}

} // namespace

TEST(GameDailyRewards, OneDayAtATimeAndRoundAgain)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Wren");
    ASSERT_NE(role, 0);
    int64_t gold = GoldOf(world, role);

    world.Request(11004, IntBody(2));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "the first day comes first";
    world.Request(11004, IntBody(1));
    // Kept in a variable because several checks read the same batch. The next Replies() has to
    // give only what came since, or Only would count too many frames.
    std::vector<serverkit::Frame> replies = world.Replies();
    EXPECT_EQ(Only<SocketStruct092>(replies, 11004).field1(), 1);
    EXPECT_EQ(GoldOf(world, role), gold + 300);
    ExpectDailyCounts(replies, 1, 1);
    StructActivityTask counted = Only<StructActivityTask>(replies, 11603);
    EXPECT_EQ(counted.field1(), 3) << "the activity task of the daily reward";
    EXPECT_EQ(counted.field2(), 1);
    EXPECT_EQ(counted.field4(), 1);
    world.Request(11004, IntBody(2));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "one day's reward a day";
    EXPECT_EQ(GoldOf(world, role), gold + 300);

    // The next day brings the second day's potions.
    ASSERT_TRUE(world.Store().SetDailyRewardState(role, 1, Today() - 1));
    world.Request(11004, IntBody(2));
    replies = world.Replies();
    EXPECT_EQ(Only<SocketStruct092>(replies, 11004).field1(), 2);
    ExpectDailyCounts(replies, 2, 1);
    // Summed over the bag's records and compared without a starting count, so the 3 holds only
    // while a new role begins with none of item 5001.
    int32_t potions = 0;
    for (const gameserver::ItemRecord& item : world.Store().Items(role))
        potions += item.item == 5001 ? item.count : 0;
    EXPECT_EQ(potions, 3);

    // After the seventh day the first comes again.
    ASSERT_TRUE(world.Store().SetDailyRewardState(role, 7, Today() - 3));
    // Day 8 is refused because the round goes from 7 back to 1. The refusal must not use up the
    // day's claim: day 1 is accepted right after.
    world.Request(11004, IntBody(8));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553);
    world.Request(11004, IntBody(1));
    replies = world.Replies();
    EXPECT_EQ(Only<SocketStruct092>(replies, 11004).field1(), 1);
    ExpectDailyCounts(replies, 1, 1);
}

TEST(GameActivity, TasksCountClaimAndOpenTheMilestones)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Sten");
    ASSERT_NE(role, 0);

    world.Request(11603, SocketStruct091());
    // The list is asked for with 11603 but answered as 11601; a 11603 coming back carries a single
    // task whose state changed.
    SocketStruct127 list = Only<SocketStruct127>(world.Replies(), 11601);
    ASSERT_EQ(list.field1_size(), 4);
    EXPECT_EQ(list.field1(0).field3(), 3) << "three copies to clear";
    EXPECT_EQ(list.field2(), 0);
    ASSERT_EQ(list.field3_size(), 6);
    EXPECT_EQ(list.field3(0).field2(), 0);

    world.Request(11601, IntBody(1));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "no copy cleared yet";
    // Copies cleared count up to the task's three and no further.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(world.World().RecordActivity(role, gameserver::ActivityEvent::kCopyCleared));
    // Four clears were recorded and each call returned true, but only three pushes are due: the
    // fourth finds the count already at 3 and sends nothing.
    std::vector<serverkit::Frame> pushes = FramesOf(world.Replies(), 11603);
    ASSERT_EQ(pushes.size(), 3u);
    StructActivityTask last;
    ASSERT_TRUE(last.ParseFromString(pushes.back().body));
    EXPECT_EQ(last.field2(), 3);
    EXPECT_EQ(last.field4(), 1);

    // The task is complete here but not yet claimed. Points come with the claim, so the milestone
    // stays shut.
    world.Request(11602, IntBody(1));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "no points claimed yet";
    world.Request(11601, IntBody(1));
    std::vector<serverkit::Frame> replies = world.Replies();
    EXPECT_EQ(Only<StructActivityTask>(replies, 11603).field4(), 0);
    EXPECT_EQ(Only<SocketStruct127>(replies, 11601).field2(), 15);
    world.Request(11601, IntBody(1));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "claimed once";

    // The daily reward's task makes 20 points: the first milestone opens, once.
    world.Request(11004, IntBody(1));
    // Task 3 adds 5 to the 15 of task 1, and 15 + 5 = 20 reaches the first milestone. Both
    // requests share one batch, in which only this claim may answer with a 11601.
    world.Request(11601, IntBody(3));
    EXPECT_EQ(Only<SocketStruct127>(world.Replies(), 11601).field2(), 20);
    // Read after the daily reward has paid its gold, so the difference of 5 below is the
    // milestone's alone.
    int64_t gold = GoldOf(world, role);
    world.Request(11602, IntBody(1));
    replies = world.Replies();
    EXPECT_EQ(Only<SocketStruct092>(replies, 11602).field1(), 1);
    EXPECT_EQ(GoldOf(world, role), gold + 5);
    world.Request(11602, IntBody(1));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553);
    world.Request(11602, IntBody(2));
    EXPECT_EQ(RefusalIn(world.Replies()), 9553) << "40 points not reached";

    // Sorting the bag is seen by the server.
    world.Request(10210, IntBody(0));
    EXPECT_EQ(Only<StructActivityTask>(world.Replies(), 11603).field1(), 4);
    world.Request(11603, SocketStruct091());
    list = Only<SocketStruct127>(world.Replies(), 11601);
    EXPECT_EQ(list.field3(0).field2(), 1) << "the first milestone shows claimed";
}
