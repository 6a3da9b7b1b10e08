// Rewards claimed from the stored state: the timed rewards, due by the minutes the role was online
// today and each claimed once that day, the claims kept across a restart; the achievements, each
// claimed once when reached; the staged gift's stages, claimed in turn once their level is reached;
// the level reward panel, opened once for diamonds, its rows claimed once at their level.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/GameTables.h"

using namespace socket_struct;

namespace
{

// The rewards listed as received (11803), which only a claim brings.
std::vector<int64_t> ReceivedRewards(GamePlayer& player)
{
    // Without the message the check records a failure and the list comes back empty. The ids are
    // copied into a vector so they can be compared with an expected list in one step.
    SocketStruct081 received;
    EXPECT_TRUE(player.Await(11803, &received));
    return std::vector<int64_t>(received.field1().begin(), received.field1().end());
}

int32_t SecondsToNext(GamePlayer& player)
{
    SocketStruct092 wait;
    EXPECT_TRUE(player.Await(11805, &wait));
    return wait.field1();
}

// The timed reward panel's progress text (11806).
std::string Progress(GamePlayer& player)
{
    // The text is the minutes counted, a semicolon, then milestone:claimed pairs.
    // "40;30:1,60:0,120:0" means 40 minutes online, the 30-minute reward claimed, those for 60 and
    // 120 not.
    SocketStruct090 text;
    EXPECT_TRUE(player.Await(11806, &text));
    return text.field1();
}

// The next player count of the key (10232), skipping the other counts.
bool AwaitCount(GamePlayer& player, int32_t key, SocketStruct107& count)
{
    // Counts of other keys are taken off the queue and lost, so a test that needs two keys must
    // ask for them in the order they arrive. On false, count may hold the last message of another
    // key.
    while (player.Await(10232, &count))
        if (count.field1() == key)
            return true;
    return false;
}

} // namespace

TEST(GameTimedRewards, DueByTheMinutesOnlineAndClaimedOnceADay)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    {
        // The block ends the connection before the server is stopped.
        GamePlayer player(world.Port());
        roleId = player.Join("lena", "Lena");
        ASSERT_NE(roleId, 0);
        // The panel opened: its progress and its wait, no list of rewards.
        player.SendEmpty(11803);
        EXPECT_EQ(Progress(player), "0;5:0,15:0,30:0");
        int32_t wait = SecondsToNext(player);
        EXPECT_FALSE(player.Saw(11803));
        // The wait is 5 * 60 = 300 seconds less the time since entry; the lower bound leaves ten
        // seconds for a slow run.
        EXPECT_GT(wait, 290) << "the first reward is for 5 minutes";
        EXPECT_LE(wait, 300);
        player.SendEmpty(11804);
        EXPECT_EQ(player.AwaitRefusal(), 9553);
    }
    // The file is edited while the server is stopped, so the next start reads the new time. Unix
    // seconds divided by 86400 give the day number. The first visit may already have left a row
    // for today, hence the upsert, which adds 2400 seconds to it. SQLite needs the WHERE true to
    // tell the upsert's ON from a join's.
    world.Stop();
    // Forty minutes online earlier today.
    ASSERT_TRUE(EditWorldFile(path, "INSERT INTO online_days (role, day, seconds) "
                                    "SELECT id, CAST(strftime('%s', 'now') AS INTEGER) / 86400, 2400 FROM roles WHERE true "
                                    "ON CONFLICT (role, day) DO UPDATE SET seconds = seconds + 2400"));
    ASSERT_TRUE(world.Start());
    {
        GamePlayer player(world.Port());
        ASSERT_TRUE(player.SignIn("lena", "lena-password"));
        ASSERT_TRUE(player.Enter(roleId));
        player.SendEmpty(11803);
        EXPECT_EQ(Progress(player), "30;5:0,15:0,30:0") << "5, 15 and 30 minutes reached, the minutes capped by the top milestone";
        // The next milestone not yet reached is 60 minutes: 3600 - 2400 = 1200 seconds, less the
        // moments already spent online.
        EXPECT_GT(SecondsToNext(player), 1190);
        EXPECT_FALSE(player.Saw(11803)) << "due rewards are not received ones";
        // One claim pays every due reward at once: two potions and two sums of gold from the three
        // milestones.
        player.SendEmpty(11804);
        SocketStruct185 potions;
        ASSERT_TRUE(player.Await(10215, &potions));
        EXPECT_EQ(potions.field3().field1(), 5001);
        EXPECT_EQ(potions.field3().field2(), 2);
        SocketStruct084 gold;
        ASSERT_TRUE(player.Await(10206, &gold));
        // The role began with 1000 gold.
        EXPECT_EQ(gold.field1(), 1000 + 200 + 500);
        SocketStruct092 claimed;
        ASSERT_TRUE(player.Await(11804, &claimed));
        EXPECT_EQ(claimed.field1(), 3);
        EXPECT_EQ(ReceivedRewards(player), (std::vector<int64_t>{1, 2, 3})) << "the claimed rewards, told once";
        // With 5 and 15 claimed the panel moves on to 30, 60 and 120. Its top is now above 40, so
        // the minutes are no longer capped.
        EXPECT_EQ(Progress(player), "40;30:1,60:0,120:0") << "the last three milestones, the first claimed";
        int32_t wait = SecondsToNext(player);
        EXPECT_GT(wait, 1190) << "the next reward is for 60 minutes";
        EXPECT_LE(wait, 1200);
        player.SendEmpty(11804);
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed twice";
    }
    // This time the file is left alone: the 40 minutes still count, so only the stored claims can
    // cause the refusal.
    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("lena", "lena-password"));
    ASSERT_TRUE(player.Enter(roleId));
    player.SendEmpty(11804);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "the claims outlast a restart";
    EXPECT_FALSE(player.Saw(11803));
}

TEST(GameAchievements, ClaimedOnceWhenReached)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    {
        GamePlayer player(world.Port());
        roleId = player.Join("rita", "Rita");
        ASSERT_NE(roleId, 0);
        player.Send(21108, IntBody(1));
        EXPECT_EQ(player.AwaitRefusal(), 9553) << "level 5 is not reached at level 2";
    }
    world.Stop();
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 5"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("rita", "rita-password"));
    ASSERT_TRUE(player.Enter(roleId));
    // At entry every achievement's state: the level ones reached or under way at level 5.
    std::map<int32_t, S2CStructAchieveInfo> states;
    // The states are keyed by achievement, so one told twice counts once. The size is tested
    // first, so the loop does not wait for a tenth message; it also ends when no further state
    // arrives.
    for (S2CStructAchieveInfo state; states.size() < 9 && player.Await(20201, &state);)
        states[state.field1()] = state;
    // This must be fatal: indexing the map with an absent id would quietly add an empty state, and
    // the checks below would judge that.
    ASSERT_EQ(states.size(), 9u);
    EXPECT_TRUE(states[1].field2() && !states[1].field3()) << "level 5 reached, not claimed";
    EXPECT_FALSE(states[2].field2());
    // The progress list's size is asserted before its first element is read, since reading past
    // the end of a repeated field is not allowed.
    ASSERT_EQ(states[2].field4_size(), 1);
    EXPECT_EQ(states[2].field4(0), 5) << "level 5 of 10";
    EXPECT_FALSE(states[3].field2());
    player.Send(21108, IntBody(1));
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 1000 + 500);
    S2CStructAchieveInfo done;
    // The claim is followed by the achievement's state told anew, now with the claimed flag set.
    ASSERT_TRUE(player.Await(20201, &done));
    EXPECT_EQ(done.field1(), 1);
    EXPECT_TRUE(done.field3());
    struct
    {
        // Four different causes share the code 9553, so the text is what tells them apart in a
        // failure message.
        int32_t achievement;
        const char* why;
    } refused[] = {{1, "claimed twice"}, {2, "level 10 not reached"}, {8, "ten mine crystals not held"}, {99, "none"}};
    for (const auto& c : refused)
    {
        player.Send(21108, IntBody(c.achievement));
        EXPECT_EQ(player.AwaitRefusal(), 9553) << c.why;
    }
}

namespace
{

// The gift stage (12212) and, for a stage, its state (12214) as the server tells them.
std::pair<int32_t, int32_t> GiftStage(GamePlayer& player)
{
    SocketStruct092 stage, state;
    EXPECT_TRUE(player.Await(12212, &stage));
    // Stage -1 means that no stage is left. No state is told for it, so waiting for one would
    // fail; the pair is then (-1, -1). For a real stage the state is 0 while its level is not
    // reached, 1 when it can be claimed and 2 once claimed.
    if (stage.field1() != -1)
    {
        EXPECT_TRUE(player.Await(12214, &state));
    }
    return {stage.field1(), stage.field1() == -1 ? -1 : state.field1()};
}

} // namespace

TEST(GameStagedGift, StagesClaimedInTurnOnceTheirLevelIsReached)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("mira", "mira-password"));
    // The role is made and entered step by step because this test needs class 1, which decides the
    // item the gift brings.
    int64_t roleId = player.CreateRole("Mira", 1);
    ASSERT_TRUE(player.Enter(roleId));
    EXPECT_EQ(GiftStage(player), std::make_pair(10, 1)) << "the first stage needs no level";
    SocketStruct091 claim;
    // Stage 20 is refused although it exists: the stages go in turn and the role stands at 10.
    claim.set_field1(20);
    player.Send(12211, claim);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "not the role's stage";
    claim.set_field1(10);
    player.Send(12211, claim);
    SocketStruct185 staff;
    ASSERT_TRUE(player.Await(10215, &staff));
    EXPECT_EQ(staff.field3().field1(), 1005) << "the mage's item of the list";
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 1000 + 500);
    SocketStruct153 claimed;
    ASSERT_TRUE(player.Await(12211, &claimed));
    EXPECT_EQ(claimed.field1(), 10);
    EXPECT_EQ(claimed.field2(), 2);
    SocketStruct092 state;
    // The claimed stage's state comes before the next stage's. It has to be taken here, or
    // GiftStage would read this 2 as the state of stage 20.
    ASSERT_TRUE(player.Await(12214, &state));
    EXPECT_EQ(state.field1(), 2) << "claimed";
    EXPECT_EQ(GiftStage(player), std::make_pair(20, 0)) << "the next stage waits for level 10";
    // The request still names stage 10, which is no longer the role's stage and gets 9553. Stage
    // 20 is the current one, so its refusal is about the level, 1100.
    player.Send(12211, claim);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed twice";
    claim.set_field1(20);
    player.Send(12211, claim);
    EXPECT_EQ(player.AwaitRefusal(), 1100) << "below the stage's level";
    world.Stop();
}

TEST(GameStagedGift, TheLastStageClaimedLeavesNone)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    // Level 60 is enough for all three stages, so each is claimable as soon as the one before it
    // is claimed.
    world.Options().startLevel = 60;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    int64_t roleId = player.Join("tova", "Tova");
    ASSERT_NE(roleId, 0);
    for (int32_t stage : {10, 20, 30})
    {
        EXPECT_EQ(GiftStage(player), std::make_pair(stage, 1));
        SocketStruct091 claim;
        claim.set_field1(stage);
        player.Send(12211, claim);
        ASSERT_TRUE(player.Await(12211));
        // Taking the claimed state off the queue keeps GiftStage in step on the next round.
        ASSERT_TRUE(player.Await(12214));
    }
    EXPECT_EQ(GiftStage(player), std::make_pair(-1, -1));
    world.Stop();
}

TEST(GameLevelRewardBook, PointsAndClaimedLevelsAsTheBookReadsThem)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().startLevel = 3;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    SocketStruct204 snapshot;
    ASSERT_NE(player.Join("ines", "Ines", &snapshot), 0);
    EXPECT_EQ(snapshot.field2().field40(), 100 + 200) << "the experience of levels 1 and 2";
    // The claimed level bits are player count 14, among the others the server tells.
    SocketStruct107 bits;
    // The lambda writes to bits by reference, so the caller reads the matching count from there
    // after it returns true.
    auto awaitBits = [&]() {
        while (player.Await(10232, &bits))
            if (bits.field1() == 14)
                return true;
        return false;
    };
    ASSERT_TRUE(awaitBits());
    EXPECT_EQ(bits.field2(), 0);
    SocketStruct091 claim;
    claim.set_field1(3);
    player.Send(11005, claim);
    SocketStruct084 points;
    ASSERT_TRUE(player.Await(10238, &points));
    // The gift's 1500 is added to the 300 the role started with, so 1800 is told.
    EXPECT_EQ(points.field1(), 300 + 1500) << "the gift's experience";
    ASSERT_TRUE(player.Await(11005));
    ASSERT_TRUE(awaitBits());
    // Level n is kept in bit n - 1: level 3 sets bit 2, giving the value 4.
    EXPECT_EQ(bits.field2(), 1 << 2) << "level 3 claimed";
    world.Stop();
}

TEST(GameLevelRewardPanel, OpenedForDiamondsThenRowsClaimedOnceAtTheirLevelAndToldAtEntry)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    world.Options().startLevel = 20;
    // Starting without gold makes the 500 told after the first claim the reward alone.
    world.Options().startGold = 0;
    world.Options().startDiamonds = 250;
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    SocketStruct204 snapshot;
    ASSERT_NE(player.Join("lena", "Lena", &snapshot), 0);
    ASSERT_EQ(snapshot.field18().field1_size(), 1);
    EXPECT_EQ(snapshot.field18().field1(0).field1(), 22);
    EXPECT_EQ(snapshot.field18().field1(0).field2(), 0) << "not opened yet";
    EXPECT_EQ(snapshot.field24().field1_size(), 0);
    SocketStruct107 opened;
    ASSERT_TRUE(AwaitCount(player, 22, opened));
    EXPECT_EQ(opened.field2(), 0) << "told closed";
    // This wait also covers the check after it: by then the messages of the entry have had time to
    // arrive.
    EXPECT_FALSE(player.Saw(11005, 300ms)) << "nothing claimed yet";
    EXPECT_FALSE(player.Saw(12810)) << "nothing to count while closed";
    // Level 15 is below the role's 20, so the refusal can only come from the panel being closed.
    player.Send(12802, IntBody(15));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "the rewards are not open";

    // Opened once, for 200 of the 250 diamonds: the opened counter, then the panel's refresh.
    player.SendEmpty(12801);
    SocketStruct084 diamonds;
    ASSERT_TRUE(player.Await(10210, &diamonds));
    EXPECT_EQ(diamonds.field1(), 50);
    ASSERT_TRUE(AwaitCount(player, 22, opened));
    EXPECT_EQ(opened.field2(), 1);
    ASSERT_TRUE(player.Await(12810));
    // Only 50 diamonds are left, yet the code is 9553 and not the one for too few diamonds: that
    // the panel is open is judged before the price.
    player.SendEmpty(12801);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "opened once";

    player.Send(12802, IntBody(30));
    EXPECT_EQ(player.AwaitRefusal(), 1100) << "level 30 is not reached";
    // Level 25 is above the role's 20 as well, but gets 9553 and not 1100, so the row is looked up
    // before the level is compared.
    player.Send(12802, IntBody(25));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "no row of level 25";
    player.Send(12802, IntBody(15));
    SocketStruct084 gold;
    ASSERT_TRUE(player.Await(10206, &gold));
    EXPECT_EQ(gold.field1(), 500);
    SocketStruct092 claimed;
    ASSERT_TRUE(player.Await(11005, &claimed));
    EXPECT_EQ(claimed.field1(), 15);
    S2CStructGotFundReward unlocked;
    ASSERT_TRUE(player.Await(12811, &unlocked));
    // The unlock message names the row's level and lists its rewards. Kind 2 has the amount in
    // field2; kind 3 has the item in field2 and its number in field3.
    EXPECT_EQ(unlocked.field1(), 15);
    ASSERT_EQ(unlocked.field2_size(), 1);
    EXPECT_EQ(unlocked.field2(0).field1(), 2) << "gold";
    EXPECT_EQ(unlocked.field2(0).field2(), 500);
    player.Send(12802, IntBody(15));
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "claimed once";
    player.Send(12802, IntBody(20));
    SocketStruct185 potions;
    ASSERT_TRUE(player.Await(10215, &potions));
    EXPECT_EQ(potions.field3().field1(), 5001);
    EXPECT_EQ(potions.field3().field2(), 5);
    ASSERT_TRUE(player.Await(11005, &claimed));
    EXPECT_EQ(claimed.field1(), 20);
    ASSERT_TRUE(player.Await(12811, &unlocked));
    EXPECT_EQ(unlocked.field2(0).field1(), 3) << "an item";
    EXPECT_EQ(unlocked.field2(0).field2(), 5001);
    EXPECT_EQ(unlocked.field2(0).field3(), 5);

    // At entry: the claimed levels as unlock ids, the open state, and after the claimed rows the
    // opened counter (opened before) and the refresh.
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    EXPECT_EQ(snapshot.field18().field1(0).field2(), 1);
    EXPECT_EQ(std::vector<int32_t>(snapshot.field24().field1().begin(), snapshot.field24().field1().end()), (std::vector<int32_t>{15, 20}));
    // One message comes for each claimed row. The set leaves their order open, and the loop ends
    // once 300 ms pass without another.
    std::set<int32_t> told;
    while (player.Await(11005, &claimed, 300ms))
        told.insert(claimed.field1());
    EXPECT_EQ(told, (std::set<int32_t>{15, 20}));
    ASSERT_TRUE(AwaitCount(player, 22, opened));
    EXPECT_EQ(opened.field2(), 2);
    EXPECT_TRUE(player.Await(12810));
    world.Stop();
}

// The client counts the panel's rows waiting by the unlock table: tables whose unlock levels are not
// the panel's do not load.
TEST(GameLevelRewardPanel, AnUnlockTableOfOtherLevelsIsRefused)
{
    // The first table stops after a single row, while the second has ten rows that climb to 65.
    for (const char* rows : {"1\t15\n", "1\t15\n2\t20\n3\t30\n4\t35\n5\t40\n6\t45\n7\t50\n8\t55\n9\t60\n10\t65\n"})
    {
        TempFolder folder;
        // All the sample tables are copied and one is then replaced, so the load can only fail
        // over the unlock table.
        std::filesystem::copy(SampleTablesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        {
            // The inner block closes the stream, which writes the rows out to the file before the
            // tables are loaded from it.
            std::ofstream unlocks(folder.Path() + "/unlock.txt", std::ios::trunc);
            unlocks << "id\trequired\nint\tint\n" << rows;
        }
        gameserver::GameTables tables;
        std::string error;
        EXPECT_FALSE(tables.Load(folder.Path(), error)) << rows;
        EXPECT_EQ(error, "the unlock table's required levels are not the level reward panel's levels");
    }
}
