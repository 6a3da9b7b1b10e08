// The union war field over loopback: the two first unions take the sides and others are refused,
// the field's players and their states, the war's preparation, fight and end with its winner, and
// duels on it: the challenge, both scenes loaded, the relay, the reports checked (too early, a
// fallen winner, a gauge below zero, a contradicting report), the winner rewarded once, and duels
// forfeited by leaving or called off by a disconnect before they began; the walks on the field,
// relayed to the others there and shown to those who arrive later; the war's winner holding its land
// and each member taking the land's gold once, and unions applying to a war before its field opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/ServerKit/BattleEvents.h"

using namespace socket_struct;

namespace
{

constexpr int32_t kTimedLand = 1;  // a short preparation, then a short fight
// Long enough for the steps before the first challenge on a loaded machine; the test waits it out.
constexpr int kTimedLandPreparation = 4;
constexpr int32_t kOpenLand = 2;   // no preparation, a long fight
constexpr int64_t kLandHonour = 20;
constexpr int64_t kHoldingGold = 300;
constexpr int32_t kFieldFree = 1, kFieldInDuel = 2, kFieldOut = 5;
constexpr int32_t kFieldWalk = 6, kFieldWalkId = 10410;

SocketStruct069 Challenge(int32_t land, int64_t self, int64_t target)
{
    SocketStruct069 body;
    body.set_field1(land);
    body.set_field2(self);
    body.set_field3(target);
    return body;
}

SocketStruct066 Apply(int32_t land, int64_t unionId)
{
    SocketStruct066 body;
    body.set_field1(land);
    body.set_field2(unionId);
    return body;
}

SocketStruct071 Report(int32_t land, int32_t duel, int64_t winner, int32_t gauge)
{
    SocketStruct071 body;
    body.set_field1(land);
    body.set_field2(duel);
    body.set_field3(winner);
    body.set_field4(gauge);
    return body;
}

const StructUnionWarPlayer* Find(const S2CStructUnionWarPlayerList& list, int64_t role)
{
    for (const StructUnionWarPlayer& player : list.field1())
        if (player.field3() == role)
            return &player;
    return nullptr;
}

class UnionWar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sample's tables with lands of short wars.
        tables = folder.Path() + "/tables";
        std::filesystem::copy(SampleTablesFolder(), tables);
        std::ofstream(tables + "/union_war_land.txt", std::ios::trunc)
            << "id\tname\tpreparation\tfight\thonour\tholding_gold\nint\ttext\tint\tint\tint\tint\n"
            << kTimedLand << "\tFord\t" << kTimedLandPreparation << "\t8\t" << kLandHonour << "\t" << kHoldingGold << "\n"
            << kOpenLand << "\tGate\t0\t600\t" << kLandHonour << "\t" << kHoldingGold << "\n";
        world.Options().dataFolder = tables;
        world.Options().teamMinSeconds = 2;
        Configure(world.Options());
        ASSERT_TRUE(world.Start());
        const char* names[] = {"Ari", "Ash", "Bea", "Bob", "Cid", "Nia"};
        for (const char* name : names)
        {
            auto player = std::make_unique<GamePlayer>(world.Port());
            std::string account = name;
            account[0] = static_cast<char>(account[0] - 'A' + 'a');
            player->roleId = player->Join(account, name);
            ASSERT_NE(player->roleId, 0);
            players.push_back(std::move(player));
        }
        // Ari and Ash of the Wolves, Bea and Bob of the Boars, Cid of the Crows; Nia of none.
        world.Stop();
        std::string sql;
        const char* unions[] = {"Wolves", "Boars", "Crows"};
        for (int i = 0; i < 3; ++i)
            sql += "INSERT INTO unions (id, server, name, created) VALUES (" + std::to_string(i + 1) + ", 1, '" + unions[i] + "', 0);";
        int unionOf[] = {1, 1, 2, 2, 3};
        for (int i = 0; i < 5; ++i)
            sql += "INSERT INTO union_members (role, union_id, position) VALUES (" + std::to_string(players[i]->roleId) + ", " +
                   std::to_string(unionOf[i]) + ", 0);";
        ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", sql));
        ASSERT_TRUE(world.Start());
        std::vector<int64_t> ids;
        for (auto& player : players)
            ids.push_back(player->roleId);
        players.clear();
        for (size_t i = 0; i < ids.size(); ++i)
        {
            auto player = std::make_unique<GamePlayer>(world.Port());
            std::string account = names[i];
            account[0] = static_cast<char>(account[0] - 'A' + 'a');
            ASSERT_TRUE(player->SignIn(account, account + "-password"));
            ASSERT_TRUE(player->Enter(ids[i]));
            player->roleId = ids[i];
            players.push_back(std::move(player));
        }
    }

    virtual void Configure(gameserver::GameServerOptions&) {}

    GamePlayer& Ari() { return *players[0]; }
    GamePlayer& Ash() { return *players[1]; }
    GamePlayer& Bea() { return *players[2]; }
    GamePlayer& Bob() { return *players[3]; }
    GamePlayer& Cid() { return *players[4]; }
    GamePlayer& Nia() { return *players[5]; }

    // The player enters the land's field and its scene shows it; false when refused.
    bool EnterField(GamePlayer& player, int32_t land, StructNewLand* entered = nullptr)
    {
        player.Send(20100, IntBody(land));
        if (!player.Await(20100, entered))
            return false;
        player.Send(20101, IntBody(land));
        return player.Await(20102);
    }

    // The duel the challenger begins, with both scenes loaded; its number, 0 when it does not begin.
    int32_t Duel(GamePlayer& challenger, GamePlayer& challenged, int32_t land)
    {
        challenger.Send(20103, Challenge(land, challenger.roleId, challenged.roleId));
        S2CUnionWarDuel duel;
        if (!challenger.Await(20105, &duel) || !challenged.Await(20105))
            return 0;
        EXPECT_EQ(duel.field2(), challenger.roleId);
        EXPECT_EQ(duel.field3(), challenged.roleId);
        challenger.SendEmpty(11112);
        challenged.SendEmpty(11112);
        return challenger.Await(20106) && challenged.Await(20106) ? duel.field1() : 0;
    }

    TempFolder folder;
    std::string tables;
    ServedWorld world{folder.Path() + "/world.db"};
    std::vector<std::unique_ptr<GamePlayer>> players;
};

// Every land's war prepares for a second and fights for three, whatever its row says.
class UnionWarOfSetSeconds : public UnionWar
{
protected:
    void Configure(gameserver::GameServerOptions& options) override
    {
        options.warPreparationSeconds = 1;
        options.warFightSeconds = 3;
    }
};

} // namespace

TEST_F(UnionWar, TwoUnionsTakeTheSidesAndTheWarEndsWithItsWinner)
{
    Nia().Send(20100, IntBody(kTimedLand));
    EXPECT_EQ(Nia().AwaitRefusal(), 3294) << "a role of no union";
    Ari().Send(20100, IntBody(99));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "no such land";

    StructNewLand land;
    ASSERT_TRUE(EnterField(Ari(), kTimedLand, &land));
    EXPECT_EQ(land.field1(), kTimedLand);
    EXPECT_EQ(land.field2(), 3) << "the war prepares";
    ASSERT_EQ(land.field4_size(), 1);
    EXPECT_EQ(land.field4(0), 1);
    Bea().Send(20100, IntBody(kTimedLand));
    ASSERT_TRUE(Bea().Await(20100, &land));
    ASSERT_EQ(land.field4_size(), 2);
    EXPECT_EQ(land.field4(1), 2);
    Cid().Send(20100, IntBody(kTimedLand));
    EXPECT_EQ(Cid().AwaitRefusal(), 9553) << "a third union";

    // The arriving field hears everyone; the others hear it arrive.
    Bea().Send(20101, IntBody(kTimedLand));
    S2CStructUnionWarPlayerList everyone;
    ASSERT_TRUE(Bea().Await(20102, &everyone));
    ASSERT_EQ(everyone.field1_size(), 2);
    ASSERT_TRUE(Find(everyone, Ari().roleId));
    EXPECT_EQ(Find(everyone, Ari().roleId)->field2(), 1);
    EXPECT_EQ(Find(everyone, Bea().roleId)->field4(), kFieldFree);
    EXPECT_EQ(Find(everyone, Bea().roleId)->field5().field2(), "Bea");
    StructUnionWarPlayer arrived;
    ASSERT_TRUE(Ari().Await(20101, &arrived));
    EXPECT_EQ(arrived.field3(), Bea().roleId);
    ASSERT_TRUE(EnterField(Ash(), kTimedLand));
    ASSERT_TRUE(Ari().Await(20101) && Bea().Await(20101));

    Ari().Send(20103, Challenge(kTimedLand, Ari().roleId, Bea().roleId));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "no challenge while the war prepares";
    SocketStruct084 fight;
    ASSERT_TRUE(Ari().Await(20104, &fight, 10s));
    EXPECT_EQ(fight.field1(), 8);
    ASSERT_TRUE(Bea().Await(20104));
    Ari().Send(20103, Challenge(kTimedLand, Ari().roleId, Ash().roleId));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "a role of the own side";
    Ari().Send(20103, Challenge(kTimedLand, Bea().roleId, Ari().roleId));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "a challenge for another role";

    int32_t duel = Duel(Ari(), Bea(), kTimedLand);
    ASSERT_NE(duel, 0);
    S2CStructUnionWarPlayerList states;
    ASSERT_TRUE(Ash().Await(20109, &states));
    ASSERT_EQ(states.field1_size(), 2);
    EXPECT_EQ(states.field1(0).field4(), kFieldInDuel);
    Ash().Send(20103, Challenge(kTimedLand, Ash().roleId, Bea().roleId));
    EXPECT_EQ(Ash().AwaitRefusal(), 9553) << "a duellist is not free";

    // The duellists' events are relayed under the rooms' rule: each moves its own player only.
    Bea().Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(1000, Ari().roleId));
    Bea().Link().SendFrame(serverkit::kBattleRelayId, BattleEventBody(serverkit::kBattleEventDead, Bea().roleId));
    serverkit::Frame relayed;
    ASSERT_TRUE(Ari().Link().Receive(relayed));
    EXPECT_EQ(relayed.body, BattleEventBody(serverkit::kBattleEventDead, Bea().roleId));

    Ari().Send(20105, Report(kTimedLand, duel, Ari().roleId, 0));
    EXPECT_EQ(Ari().AwaitRefusal(), 2203) << "sooner than a duel can be fought";
    std::this_thread::sleep_for(2100ms);
    Bea().Send(20105, Report(kTimedLand, duel, Bea().roleId, 0));
    EXPECT_EQ(Bea().AwaitRefusal(), 2203) << "the winner fell";
    Ari().Send(20105, Report(kTimedLand, duel, Ari().roleId, -1));
    EXPECT_EQ(Ari().AwaitRefusal(), 2203) << "a gauge below zero";
    Ari().Send(20105, Report(kTimedLand, duel, Cid().roleId, 0));
    EXPECT_EQ(Ari().AwaitRefusal(), 2203) << "no duellist";
    Ari().Send(20105, Report(kTimedLand, duel, Ari().roleId, 0));
    SocketStruct256 won, lost;
    ASSERT_TRUE(Ari().Await(11113, &won));
    EXPECT_EQ(won.field1(), 1);
    ASSERT_EQ(won.field2_size(), 1);
    EXPECT_EQ(won.field2(0).field1(), 5);
    EXPECT_EQ(won.field2(0).field2(), kLandHonour);
    SocketStruct084 honour;
    ASSERT_TRUE(Ari().Await(10209, &honour));
    EXPECT_EQ(honour.field1(), kLandHonour);
    ASSERT_TRUE(Bea().Await(11113, &lost));
    EXPECT_EQ(lost.field1(), 0);
    EXPECT_EQ(lost.field2_size(), 0);
    // Given once: the same report again changes nothing, the other duellist's contradicts it.
    Ari().Send(20105, Report(kTimedLand, duel, Ari().roleId, 0));
    Bea().Send(20105, Report(kTimedLand, duel, Bea().roleId, 30));
    EXPECT_EQ(Bea().AwaitRefusal(), 2203);
    EXPECT_FALSE(Ari().Saw(10106, 300ms));
    EXPECT_FALSE(Ari().Saw(10209));

    // The field hears the duel's record and both duellists gone from it.
    S2CUnionWarRecord record;
    ASSERT_TRUE(Ash().Await(20111, &record));
    EXPECT_EQ(record.field1(), kTimedLand);
    EXPECT_EQ(record.field2().field1(), Ari().roleId);
    EXPECT_EQ(record.field2().field2(), 1);
    ASSERT_TRUE(Ash().Await(20109, &states));
    ASSERT_TRUE(Find(states, Ari().roleId) && Find(states, Bea().roleId));
    EXPECT_EQ(Find(states, Bea().roleId)->field4(), kFieldOut);
    EXPECT_EQ(Find(states, Ari().roleId)->field6(), 1) << "Ari's duels won";

    S2CUnionWarResult result;
    ASSERT_TRUE(Ash().Await(20107, &result, 10s));
    EXPECT_EQ(result.field1(), 1) << "the Wolves won";
    EXPECT_EQ(result.field2(), 1);
    // The Wolves hold the land: each member on line hears that its gold waits.
    S2CUnionWarReward waiting;
    ASSERT_TRUE(Ari().Await(20004, &waiting));
    EXPECT_EQ(waiting.field1(), kTimedLand);
    EXPECT_EQ(waiting.field2(), 1);
    ASSERT_TRUE(Ash().Await(20004));
    EXPECT_FALSE(Bea().Saw(20004, 300ms));
    Cid().SendEmpty(20000);
    S2CStructNewLandList lands;
    ASSERT_TRUE(Cid().Await(20000, &lands));
    ASSERT_EQ(lands.field1_size(), 2);
    EXPECT_EQ(lands.field1(0).field2(), 5);
    EXPECT_EQ(lands.field1(0).field7(), 1);
    ASSERT_EQ(lands.field1(0).field9_size(), 1);
    EXPECT_EQ(lands.field1(1).field2(), 0) << "no war over the second land";
    Cid().Send(20100, IntBody(kTimedLand));
    EXPECT_EQ(Cid().AwaitRefusal(), 9553) << "the war is over while Ash stands on its field";

    // Once the field is empty the land shows its holder from the store, and the next entry begins a new war.
    Ash().Send(20102, IntBody(kTimedLand));
    std::this_thread::sleep_for(1500ms);
    Cid().SendEmpty(20000);
    ASSERT_TRUE(Cid().Await(20000, &lands));
    EXPECT_EQ(lands.field1(0).field2(), 5);
    EXPECT_EQ(lands.field1(0).field7(), 1);
    EXPECT_EQ(lands.field1(0).field9_size(), 0);
    ASSERT_TRUE(EnterField(Cid(), kTimedLand, &land));
    EXPECT_EQ(land.field2(), 3);
    ASSERT_EQ(land.field4_size(), 1);
    EXPECT_EQ(land.field4(0), 3);
}

TEST_F(UnionWar, LeavingForfeitsADuelAndADisconnectBeforeItBeganCallsItOff)
{
    ASSERT_TRUE(EnterField(Ari(), kOpenLand));
    ASSERT_TRUE(EnterField(Bob(), kOpenLand));
    // Leaving the field is heard by those on it.
    Bob().Send(20102, IntBody(kOpenLand));
    S2COuterUnionWar left;
    ASSERT_TRUE(Ari().Await(20103, &left));
    EXPECT_EQ(left.field1(), kOpenLand);
    EXPECT_EQ(left.field2(), Bob().roleId);
    Bob().Send(20101, IntBody(kOpenLand));
    EXPECT_EQ(Bob().AwaitRefusal(), 9553) << "Bob is off the field";
    ASSERT_TRUE(EnterField(Bea(), kOpenLand));
    ASSERT_TRUE(EnterField(Bob(), kOpenLand));

    // Bea goes before her scene loaded: no winner, Ari is back in the union scene.
    Ari().Send(20103, Challenge(kOpenLand, Ari().roleId, Bea().roleId));
    ASSERT_TRUE(Ari().Await(20105) && Bea().Await(20105));
    players[2].reset();
    SocketStruct092 back;
    ASSERT_TRUE(Ari().Await(20108, &back));
    EXPECT_EQ(back.field1(), kOpenLand);
    S2CStructUnionWarPlayerList states;
    ASSERT_TRUE(Bob().Await(20109) && Bob().Await(20109, &states));
    EXPECT_EQ(Find(states, Ari().roleId)->field4(), kFieldOut);
    Ari().Send(20103, Challenge(kOpenLand, Ari().roleId, Bob().roleId));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "Ari left the field with the duel";

    // Ari leaves a begun duel: Bob wins it, once.
    ASSERT_TRUE(EnterField(Ari(), kOpenLand));
    int32_t duel = Duel(Ari(), Bob(), kOpenLand);
    ASSERT_NE(duel, 0);
    Ari().SendEmpty(11113);
    SocketStruct256 closed;
    ASSERT_TRUE(Bob().Await(11113, &closed));
    EXPECT_EQ(closed.field1(), 1);
    ASSERT_TRUE(Ari().Await(11113, &closed));
    EXPECT_EQ(closed.field1(), 0);
    SocketStruct084 honour;
    ASSERT_TRUE(Bob().Await(10209, &honour));
    EXPECT_EQ(honour.field1(), kLandHonour);
    Ari().SendEmpty(11113);
    Ari().Send(20105, Report(kOpenLand, duel, Ari().roleId, 10));
    EXPECT_EQ(Ari().AwaitRefusal(), 2203) << "the leaver's report contradicts the forfeit";
    EXPECT_FALSE(Ari().Saw(10106, 300ms)) << "leaving the closed duel's scene is no fault";

    // Entering a copy forfeits a duel as well.
    ASSERT_TRUE(EnterField(Ari(), kOpenLand));
    ASSERT_TRUE(EnterField(Bob(), kOpenLand));
    ASSERT_NE(Duel(Bob(), Ari(), kOpenLand), 0);
    Bob().Send(10601, IntBody(1101));
    ASSERT_TRUE(Ari().Await(11113, &closed));
    EXPECT_EQ(closed.field1(), 1);
    ASSERT_TRUE(Bob().Await(11111));
}

TEST_F(UnionWar, WalksOnTheFieldReachTheOthersThereAndThoseWhoArriveLater)
{
    ASSERT_TRUE(EnterField(Ari(), kOpenLand));
    ASSERT_TRUE(EnterField(Bea(), kOpenLand));
    ASSERT_TRUE(Ari().Await(20101));

    Ari().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Ari().roleId, 30.0f, 900.0f));
    SocketStruct245 walk;
    ASSERT_TRUE(Bea().Await(kFieldWalkId, &walk));
    EXPECT_EQ(walk.field1(), Ari().roleId);
    EXPECT_FLOAT_EQ(walk.field2().field1(), 30.0f);
    EXPECT_FLOAT_EQ(walk.field2().field3(), 900.0f);
    EXPECT_FALSE(Ari().Saw(kFieldWalkId, 200ms)) << "the walker is not told its own walk";
    EXPECT_FALSE(Ash().Saw(kFieldWalkId)) << "nor a role off the field";

    // The field shows a later arrival where Ari walked to, and Bea still at its side's place.
    Ash().Send(20100, IntBody(kOpenLand));
    ASSERT_TRUE(Ash().Await(20100));
    Ash().Send(20101, IntBody(kOpenLand));
    S2CStructUnionWarPlayerList everyone;
    ASSERT_TRUE(Ash().Await(20102, &everyone));
    ASSERT_TRUE(Find(everyone, Ari().roleId) && Find(everyone, Bea().roleId));
    EXPECT_FLOAT_EQ(Find(everyone, Ari().roleId)->field5().field12().field3(), 900.0f);
    EXPECT_FLOAT_EQ(Find(everyone, Ari().roleId)->field5().field12().field1(), 30.0f);
    EXPECT_FLOAT_EQ(Find(everyone, Bea().roleId)->field5().field12().field3(), 2580.0f);

    // Refused: another's actor, a point that is no number, a role on no field, a duellist; the
    // scene walk stays the scene's.
    Bea().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Ari().roleId, 1.0f, 1.0f));
    EXPECT_EQ(Bea().AwaitRefusal(), 9553);
    Bea().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Bea().roleId, std::numeric_limits<float>::quiet_NaN(), 1.0f));
    EXPECT_EQ(Bea().AwaitRefusal(), 9553);
    Bea().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Bea().roleId, 1.0f, std::numeric_limits<float>::infinity()));
    EXPECT_EQ(Bea().AwaitRefusal(), 9553);
    Nia().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Nia().roleId, 1.0f, 1.0f));
    EXPECT_EQ(Nia().AwaitRefusal(), 9553);
    Ari().Send(10116, WalkRelay(kFieldWalk, 10406, Ari().roleId, 1.0f, 1.0f));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553) << "a field walk naming the scene's message";
    ASSERT_NE(Duel(Ari(), Bea(), kOpenLand), 0);
    Ari().Send(10116, WalkRelay(kFieldWalk, kFieldWalkId, Ari().roleId, 2.0f, 2.0f));
    EXPECT_EQ(Ari().AwaitRefusal(), 9553);
    EXPECT_FALSE(Ash().Saw(kFieldWalkId, 200ms)) << "no refused walk is relayed";
}

TEST_F(UnionWar, TheHoldersMembersEachTakeTheLandsGoldOnce)
{
    world.Stop();
    ASSERT_TRUE(EditWorldFile(folder.Path() + "/world.db", "INSERT INTO union_lands (land, union_id, since) VALUES (" +
                                                                std::to_string(kOpenLand) + ", 1, 1000);"));
    ASSERT_TRUE(world.Start());
    GamePlayer ari(world.Port()), bea(world.Port());
    ASSERT_TRUE(ari.SignIn("ari", "ari-password") && ari.Enter(Ari().roleId));
    ASSERT_TRUE(bea.SignIn("bea", "bea-password") && bea.Enter(Bea().roleId));

    // The land list tells a member of the holder that the gold waits; the holder's count of lands.
    ari.SendEmpty(20000);
    S2CStructNewLandList lands;
    ASSERT_TRUE(ari.Await(20000, &lands));
    EXPECT_EQ(lands.field1(1).field2(), 5);
    EXPECT_EQ(lands.field1(1).field7(), 1);
    S2CUnionWarReward state;
    ASSERT_TRUE(ari.Await(20004, &state));
    EXPECT_EQ(state.field1(), kOpenLand);
    EXPECT_EQ(state.field2(), 1);
    bea.SendEmpty(20000);
    ASSERT_TRUE(bea.Await(20000));
    EXPECT_FALSE(bea.Saw(20004, 300ms));
    SocketStruct092 count;
    ari.SendEmpty(20005);
    ASSERT_TRUE(ari.Await(20005, &count));
    EXPECT_EQ(count.field1(), 1);
    bea.SendEmpty(20005);
    ASSERT_TRUE(bea.Await(20005, &count));
    EXPECT_EQ(count.field1(), 0);

    ari.Send(20004, IntBody(kOpenLand));
    StructRewardList rewards;
    ASSERT_TRUE(ari.Await(30000, &rewards));
    ASSERT_EQ(rewards.field1_size(), 1);
    EXPECT_EQ(rewards.field1(0).field1(), 2) << "gold";
    EXPECT_EQ(rewards.field1(0).field2(), kHoldingGold);
    ASSERT_TRUE(ari.Await(20004, &state));
    EXPECT_EQ(state.field2(), 2) << "taken";
    ari.Send(20004, IntBody(kOpenLand));
    EXPECT_EQ(ari.AwaitRefusal(), 9553) << "taken once a holding";
    ari.SendEmpty(20000);
    ASSERT_TRUE(ari.Await(20000));
    EXPECT_FALSE(ari.Saw(20004, 300ms)) << "nothing waits any more";
    bea.Send(20004, IntBody(kOpenLand));
    EXPECT_EQ(bea.AwaitRefusal(), 9553) << "a union that does not hold the land";
    bea.Send(20004, IntBody(99));
    EXPECT_EQ(bea.AwaitRefusal(), 9553) << "no such land";

    // The gold was stored: after a restart the claim still stands and the holding too.
    world.Stop();
    ASSERT_TRUE(world.Start());
    GamePlayer again(world.Port());
    ASSERT_TRUE(again.SignIn("ari", "ari-password") && again.Enter(Ari().roleId));
    again.Send(20004, IntBody(kOpenLand));
    EXPECT_EQ(again.AwaitRefusal(), 9553);
    again.SendEmpty(20005);
    ASSERT_TRUE(again.Await(20005, &count));
    EXPECT_EQ(count.field1(), 1);
}

TEST_F(UnionWar, UnionsApplyToALandsWarBeforeAnyoneEntersItsField)
{
    struct Refused
    {
        GamePlayer& player;
        int32_t land;
        int64_t unionId;
        const char* why;
    } refused[] = {
        {Nia(), kOpenLand, 0, "a role of no union"},
        {Ari(), kOpenLand, 2, "for another union than its own"},
        {Ari(), 99, 1, "no such land"},
    };
    for (const Refused& c : refused)
    {
        c.player.Send(20001, Apply(c.land, c.unionId));
        EXPECT_EQ(c.player.AwaitRefusal(), 9553) << c.why;
    }

    StructNewLand land;
    Ari().Send(20001, Apply(kOpenLand, 1));
    ASSERT_TRUE(Ari().Await(20001, &land));
    EXPECT_EQ(land.field1(), kOpenLand);
    EXPECT_EQ(land.field2(), 0) << "no war begins before an entry";
    ASSERT_EQ(land.field4_size(), 1);
    EXPECT_EQ(land.field4(0), 1);
    Bea().Send(20001, Apply(kOpenLand, 2));
    ASSERT_TRUE(Bea().Await(20001, &land));
    ASSERT_EQ(land.field4_size(), 2);
    EXPECT_EQ(land.field4(1), 2);
    Cid().Send(20001, Apply(kOpenLand, 3));
    EXPECT_EQ(Cid().AwaitRefusal(), 9553) << "two other unions took the sides";
    Cid().Send(20100, IntBody(kOpenLand));
    EXPECT_EQ(Cid().AwaitRefusal(), 9553) << "nor may it enter the field";

    // The first entry begins the war between the two that applied.
    ASSERT_TRUE(EnterField(Ash(), kOpenLand, &land));
    EXPECT_EQ(land.field2(), 4) << "a land without preparation fights at once";
    ASSERT_EQ(land.field4_size(), 2);
    EXPECT_EQ(land.field4(0), 1);
    EXPECT_EQ(land.field4(1), 2);
}

TEST_F(UnionWarOfSetSeconds, TheServersPhaseSecondsStandForEveryLands)
{
    StructNewLand land;
    ASSERT_TRUE(EnterField(Ari(), kOpenLand, &land));
    EXPECT_EQ(land.field2(), 3) << "a land of no preparation prepares for the set second";
    EXPECT_LE(land.field8(), 1);
    SocketStruct084 fight;
    ASSERT_TRUE(Ari().Await(20104, &fight, 5s));
    EXPECT_EQ(fight.field1(), 3) << "the set fight, not the land's 600 seconds";
    ASSERT_TRUE(Ari().Await(20107, nullptr, 6s)) << "the war ends after the set fight";
}
