// The server's timers: timed rewards coming due are not told, and the server notices are announced on
// the system channel at their intervals.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/WorldAtHand.h"

using namespace socket_struct;

// A timed reward coming due is not told: the client shows a told list as received, and nothing is
// received before the claim.
TEST(GameTimers, TimedRewardsComingDueAreNotToldAsReceived)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t role = world.Play("Tam");
    ASSERT_NE(role, 0);
    int64_t now = gameserver::World::NowSeconds();
    // The ticks below span a minute of one day: run in the next day when this one is about to end.
    if (86400 - now % 86400 < 120)
        now += 86400 - now % 86400;
    ASSERT_TRUE(world.Store().AddOnlineSeconds(role, now / 86400, 2400));
    for (int64_t at : {now, now + 20, now + 60})
    {
        world.World().Tick(at);
        std::vector<serverkit::Frame> replies = world.Replies();
        EXPECT_TRUE(FramesOf(replies, 11808).empty() && FramesOf(replies, 11803).empty()) << "at tick +" << at - now;
    }
}

TEST(GameTimers, ServerNoticesComeAtTheirIntervals)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    ASSERT_NE(world.Play("Una"), 0);
    int64_t now = gameserver::World::NowSeconds();
    auto notices = [&](int64_t at) {
        world.World().Tick(at);
        std::vector<std::string> texts;
        for (const serverkit::Frame& frame : FramesOf(world.Replies(), 10114))
        {
            SocketStruct213 line;
            EXPECT_TRUE(line.ParseFromString(frame.body));
            EXPECT_EQ(line.field7(), 0) << "the system channel";
            texts.push_back(line.field2());
        }
        return texts;
    };
    EXPECT_TRUE(notices(now).empty());
    EXPECT_TRUE(notices(now + 899).empty());
    std::vector<std::string> first = notices(now + 900);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find("Brightwater"), std::string::npos);
    EXPECT_EQ(notices(now + 1800).size(), 2u) << "the first again and the second";
    EXPECT_TRUE(notices(now + 1801).empty());
}

// At the day's change the role online hears its friends' gift marks of the day before cleared: the
// energy it sent (11018) and the gift that waited for it untaken (11016 with no gift); a friend it
// took the gift of, or sent none to, is not named.
TEST(GameTimers, TheDaysFriendGiftMarksAreClearedAtItsEnd)
{
    TempFolder folder;
    WorldAtHand world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Ready());
    int64_t ula = world.Play("Ula");
    int64_t vic = world.Play("Vic");
    int64_t tam = world.Play("Tam");
    ASSERT_TRUE(ula != 0 && vic != 0 && tam != 0);
    gameserver::WorldStore& store = world.Store();
    for (int64_t other : {ula, vic})
        ASSERT_TRUE(store.SetFriend(tam, other, 2) && store.SetFriend(other, tam, 2));
    int64_t now = gameserver::World::NowSeconds();
    int64_t day = now / 86400;
    ASSERT_TRUE(store.AddClaim(tam, 120, static_cast<int32_t>(ula), day));  // Tam sent energy to Ula
    ASSERT_TRUE(store.AddClaim(ula, 120, static_cast<int32_t>(tam), day));  // Ula's waits for Tam
    ASSERT_TRUE(store.AddClaim(vic, 120, static_cast<int32_t>(tam), day));  // Vic's Tam took
    ASSERT_TRUE(store.AddClaim(tam, 121, static_cast<int32_t>(vic), day));

    world.World().Tick(now);
    world.Replies();
    world.World().Tick(now + 86400 - now % 86400 - 1);
    EXPECT_TRUE(FramesOf(world.Replies(), 11018).empty()) << "the same day";
    world.World().Tick(now + 86400 - now % 86400);
    std::vector<serverkit::Frame> replies = world.Replies();
    std::vector<serverkit::Frame> cleared = FramesOf(replies, 11018);
    ASSERT_EQ(cleared.size(), 1u);
    SocketStruct084 sentMark;
    ASSERT_TRUE(sentMark.ParseFromString(cleared[0].body));
    EXPECT_EQ(sentMark.field1(), ula);
    std::vector<serverkit::Frame> lapsed = FramesOf(replies, 11016);
    ASSERT_EQ(lapsed.size(), 1u);
    SocketStruct054 waiting;
    ASSERT_TRUE(waiting.ParseFromString(lapsed[0].body));
    EXPECT_EQ(waiting.field1(), ula);
    EXPECT_EQ(waiting.field2(), 0);
    world.World().Tick(now + 86400 - now % 86400 + 20);
    EXPECT_TRUE(FramesOf(world.Replies(), 11018).empty()) << "told once";
}
