// Unions between two players over loopback: founding with its level, gold and name rules, the
// list and an application, refused and then accepted, union chat, the notice and an appointment, a donation,
// leaving, and the union as it was after a restart; the answer to an applicant who was away; a
// level gained by donations and a member expelled; the union skills raised with contribution and
// told again at entry, as slots and as levelled entries.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"

using namespace socket_struct;

namespace
{

// The body of a founding request (11401): the text is the name wanted for the union.
SocketStruct089 TextBody(const std::string& text)
{
    SocketStruct089 body;
    body.set_field1(text);
    return body;
}

// The body of a union action (11407). The action picks what the rest means: 2 expels the target, 3
// appoints it, 4 sets the notice, 5 answers an application. A target of 0 stands for no role, or
// for every applicant under action 5. The second text carries the notice; the third carries the
// answer ("accept", "refuse") or the new office written as a number.
SocketStruct059 UnionAction(int32_t action, int64_t target, const std::string& first, const std::string& second,
                            const std::string& third)
{
    SocketStruct059 body;
    body.set_field1(action);
    body.set_field2(target);
    body.set_field3(first);
    body.set_field4(second);
    body.set_field5(third);
    return body;
}

// The body of a donation (11410): kind 0 gives gold, kind 1 diamonds. The amount counts coins and
// not steps, so 20000 gold is two steps and earns 2 points.
SocketStruct113 Donation(int32_t kind, int32_t amount)
{
    SocketStruct113 body;
    body.set_field1(kind);
    body.set_field2(amount);
    return body;
}

} // namespace

// Runs the world three times on one file: to create the two roles, to play the union's life
// between them, and to see what a restart kept. The steps build on each other; the sums and member
// counts further down hold only if every earlier step went as expected.
TEST(GameUnions, FoundJoinTalkDonateLeave)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    // The ids outlive the players of the first run, as the roles are entered by id after the
    // restart.
    int64_t adaId = 0, boId = 0;
    {
        GamePlayer ada(world.Port()), bo(world.Port());
        adaId = ada.Join("ada", "Ada");
        boId = bo.Join("bo", "Bo");
        ASSERT_NE(adaId, 0);
        ASSERT_NE(boId, 0);
    }
    world.Stop();
    // Bo gets more gold than founding costs but no level, so his refusal below can come only from
    // his level. His 50000 also covers the donation of 20000 later on.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 20, gold = 20000 WHERE name = 'Ada';"
                                    "UPDATE roles SET gold = 50000 WHERE name = 'Bo'"));
    ASSERT_TRUE(world.Start());
    int64_t unionId = 0;
    {
        GamePlayer ada(world.Port()), bo(world.Port());
        ASSERT_TRUE(ada.SignIn("ada", "ada-password") && ada.Enter(adaId));
        ASSERT_TRUE(bo.SignIn("bo", "bo-password") && bo.Enter(boId));

        // Founding takes level 20, 5000 gold and an acceptable name.
        bo.Send(11401, TextBody("Boars"));
        EXPECT_EQ(bo.AwaitRefusal(), 1100);
        // Ada has the level and the gold, so the exclamation mark in the name is all that can be
        // refused.
        ada.Send(11401, TextBody("Wolves!"));
        EXPECT_EQ(ada.AwaitRefusal(), 7010);
        ada.Send(11401, TextBody("Wolves"));
        S2CStructUnionCreated created;
        ASSERT_TRUE(ada.Await(11401, &created));
        unionId = created.field1().field1();
        EXPECT_GT(unionId, 0);
        EXPECT_EQ(created.field1().field2(), "Wolves");
        // The answer lists the members with their offices. Office 3 is the leader's; a member who
        // leads nothing has a lower one.
        ASSERT_EQ(created.field1().field10_size(), 1);
        EXPECT_EQ(created.field1().field10(0).field5(), 3) << "the founder leads";
        SocketStruct084 gold;
        ASSERT_TRUE(ada.Await(10206, &gold));
        // 20000 less the price of 5000. The sum also shows that the refused name cost nothing.
        EXPECT_EQ(gold.field1(), 15000);
        // With 15000 gold left and a good name, only the union she already has stands in the way.
        ada.Send(11401, TextBody("Hounds"));
        EXPECT_EQ(ada.AwaitRefusal(), 9553) << "one union at a time";

        // Bo finds it, applies, and may not speak in its chat before he belongs.
        bo.SendEmpty(11402);
        S2CStructUnionList list;
        ASSERT_TRUE(bo.Await(11402, &list));
        ASSERT_EQ(list.field1_size(), 1);
        EXPECT_EQ(list.field1(0).field11(), 0);
        // The union's id with 1 to apply. The server answers under the same number and repeats the
        // 1; a 0 there means the application is gone. The same body serves for the second
        // application.
        SocketStruct058 apply;
        apply.set_field1(unionId);
        apply.set_field2(1);
        bo.Send(11405, apply);
        SocketStruct058 applied;
        ASSERT_TRUE(bo.Await(11405, &applied));
        EXPECT_EQ(applied.field2(), 1);
        // The same line is sent again after Bo has joined, so that membership is the one
        // difference between this refusal and the delivery.
        SocketStruct045 line;
        line.set_field1("hello");
        bo.Send(10114, line);
        EXPECT_EQ(bo.AwaitRefusal(), 9553);

        // Ada sees the application and refuses it: Bo, online, hears his application withdrawn.
        ada.SendEmpty(11409);
        SocketStruct273 applicants;
        ASSERT_TRUE(ada.Await(11412, &applicants));
        ASSERT_EQ(applicants.field1_size(), 1);
        EXPECT_EQ(applicants.field1(0).field2(), boId);
        ada.Send(11407, UnionAction(5, boId, "", "", "refuse"));
        ASSERT_TRUE(bo.Await(11405, &applied));
        EXPECT_EQ(applied.field1(), unionId);
        EXPECT_EQ(applied.field2(), 0);
        // Ada has not asked again: answering an application brings her the list as it now stands.
        ASSERT_TRUE(ada.Await(11412, &applicants));
        EXPECT_EQ(applicants.field1_size(), 0);

        // He applies again, and Ada accepts.
        bo.Send(11405, apply);
        ASSERT_TRUE(bo.Await(11405, &applied));
        EXPECT_EQ(applied.field2(), 1);
        // The list with Bo on it is read before the answer, so that the empty one after it shows
        // what accepting did.
        ada.SendEmpty(11409);
        ASSERT_TRUE(ada.Await(11412, &applicants));
        ASSERT_EQ(applicants.field1_size(), 1);
        ada.Send(11407, UnionAction(5, boId, "", "", "accept"));
        // Accepting is told three ways: the leader hears the new member (11411), Bo gets the whole
        // union in the message a founder gets (11401), here with two members, and the leader's
        // list of applicants comes again without him.
        SocketStruct273 joined;
        ASSERT_TRUE(ada.Await(11411, &joined));
        ASSERT_EQ(joined.field1_size(), 1);
        EXPECT_EQ(joined.field1(0).field3(), "Bo");
        S2CStructUnionCreated welcome;
        ASSERT_TRUE(bo.Await(11401, &welcome));
        EXPECT_EQ(welcome.field1().field10_size(), 2);
        ASSERT_TRUE(ada.Await(11412, &applicants));
        EXPECT_EQ(applicants.field1_size(), 0);

        // The union's chat reaches its members.
        bo.Send(10114, line);
        SocketStruct213 heard;
        ASSERT_TRUE(ada.Await(10114, &heard));
        EXPECT_EQ(heard.field2(), "hello");
        // The union's channel is 2; the server's own notices come on 0.
        EXPECT_EQ(heard.field7(), 2);

        // A plain member may not set the notice; the leader may, and appoints Bo to the second office.
        bo.Send(11407, UnionAction(4, 0, "", "Bo rules", ""));
        EXPECT_EQ(bo.AwaitRefusal(), 3292) << "not the position for it";
        // The leader has the office for it, so the length alone is refused: 201 bytes is one past
        // the limit.
        ada.Send(11407, UnionAction(4, 0, "", std::string(201, 'x'), ""));
        EXPECT_EQ(ada.AwaitRefusal(), 3293) << "a notice beyond 200 bytes";
        ada.Send(11407, UnionAction(4, 0, "", "Hold fast", ""));
        SocketStruct271 notice;
        ASSERT_TRUE(bo.Await(11410, &notice));
        EXPECT_EQ(notice.field1(), "Hold fast");
        // The office goes as text in the third string, and comes back to Bo as a number beside his
        // role id.
        ada.Send(11407, UnionAction(3, boId, "", "", "2"));
        SocketStruct054 appointed;
        ASSERT_TRUE(bo.Await(10424, &appointed));
        EXPECT_EQ(appointed.field1(), boId);
        EXPECT_EQ(appointed.field2(), 2);

        // Gold is donated in steps of 10000, one contribution point each.
        bo.Send(11410, Donation(0, 5000));
        EXPECT_EQ(bo.AwaitRefusal(), 3291) << "not a whole step";
        bo.Send(11410, Donation(1, 5));
        EXPECT_EQ(bo.AwaitRefusal(), 2106) << "Bo has no diamonds";
        bo.Send(11410, Donation(0, 20000));
        // Two figures come of one donation: the giver's own contribution (10419) and the union's
        // funds, which Ada hears (10418). Both are 20000 / 10000 = 2 here.
        SocketStruct084 contribution, funds;
        ASSERT_TRUE(bo.Await(10419, &contribution));
        EXPECT_EQ(contribution.field1(), 2);
        ASSERT_TRUE(ada.Await(10418, &funds));
        EXPECT_EQ(funds.field1(), 2);

        // Bo leaves; Ada hears it.
        bo.SendEmpty(11406);
        EXPECT_TRUE(bo.Await(11404));
        SocketStruct084 left;
        ASSERT_TRUE(ada.Await(11406, &left));
        EXPECT_EQ(left.field1(), boId);
    }
    world.Stop();
    // Needs no WHERE: Ada is the only member left. Her 100 points are what the exchange below is
    // reckoned from.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE union_members SET points = 100"));
    ASSERT_TRUE(world.Start());
    GamePlayer ada(world.Port());
    ASSERT_TRUE(ada.SignIn("ada", "ada-password") && ada.Enter(adaId));
    // The entry tells a member its union.
    SocketStruct120 info;
    ASSERT_TRUE(ada.Await(11403, &info));
    EXPECT_EQ(info.field1(), unionId);
    EXPECT_EQ(info.field3(), "Hold fast");
    // One member again, while the funds of 2 that Bo gave stay with the union after he left.
    EXPECT_EQ(info.field8(), 1);
    EXPECT_EQ(info.field12(), 2);

    // The exchange offers what the union's level allows, each once a day, for contribution points.
    ada.SendEmpty(11414);
    SocketStruct255 goods;
    ASSERT_TRUE(ada.Await(10425, &goods));
    // Two goods at level 1. The ruby (2001) is not among them, and asking for it all the same is
    // refused below.
    ASSERT_EQ(goods.field1_size(), 2);
    EXPECT_EQ(goods.field1(0).field1(), 5001);
    // The count bought today: 0 here, and 1 in the answer to the purchase.
    EXPECT_EQ(goods.field1(0).field3(), 0);
    StructItemCount buy;
    buy.set_field1(5001);
    buy.set_field2(5);
    ada.Send(11411, buy);
    StructItemCount bought;
    ASSERT_TRUE(ada.Await(10428, &bought));
    EXPECT_EQ(bought.field3(), 1);
    SocketStruct084 points;
    ASSERT_TRUE(ada.Await(10420, &points));
    // 100 points less the 50 that five of item 5001 cost.
    EXPECT_EQ(points.field1(), 50);
    // The 50 points left would pay for the same again, so it is the day's limit that refuses.
    ada.Send(11411, buy);
    EXPECT_EQ(ada.AwaitRefusal(), 2108) << "once a day";
    buy.set_field1(5003);
    ada.Send(11411, buy);
    EXPECT_EQ(ada.AwaitRefusal(), 2112) << "the mana potions cost 60 points, 50 are left";
    buy.set_field1(2001);
    buy.set_field2(1);
    ada.Send(11411, buy);
    EXPECT_EQ(ada.AwaitRefusal(), 9553) << "the ruby wants a union of level 2";

    // Only its leader dissolves it, and then it is gone.
    ada.Send(11404, LongBody(unionId + 1));
    EXPECT_EQ(ada.AwaitRefusal(), 3292);
    ada.Send(11404, LongBody(unionId));
    EXPECT_TRUE(ada.Await(11404));
    // Asked for, the union of a role without one is answered with id 0.
    ada.SendEmpty(11403);
    ASSERT_TRUE(ada.Await(11403, &info));
    EXPECT_EQ(info.field1(), 0);
}

// The leader stays online while the applicant comes and goes, so that the refusal falls when he
// cannot hear it and has to be kept for him.
TEST(GameUnions, AnApplicantAwayHearsTheAnswerOnReturning)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t leadId = 0, awayId = 0;
    {
        GamePlayer lead(world.Port()), away(world.Port());
        leadId = lead.Join("cora", "Cora");
        awayId = away.Join("dag", "Dag");
        ASSERT_NE(leadId, 0);
        ASSERT_NE(awayId, 0);
    }
    world.Stop();
    // Exactly the price of founding.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 20, gold = 5000 WHERE name = 'Cora'"));
    ASSERT_TRUE(world.Start());
    GamePlayer lead(world.Port());
    ASSERT_TRUE(lead.SignIn("cora", "cora-password") && lead.Enter(leadId));
    lead.Send(11401, TextBody("Ravens"));
    S2CStructUnionCreated created;
    ASSERT_TRUE(lead.Await(11401, &created));
    {
        GamePlayer away(world.Port());
        ASSERT_TRUE(away.SignIn("dag", "dag-password") && away.Enter(awayId));
        SocketStruct058 apply;
        apply.set_field1(created.field1().field1());
        apply.set_field2(1);
        away.Send(11405, apply);
        ASSERT_TRUE(away.Await(11405));
    }
    // Refused all once the server has seen Dag go: the notice waits for him, once.
    SocketStruct273 applicants;
    // The server learns of a closed connection a little after it closes. Refusing before that
    // could send the answer to the connection that is ending, and no notice would be kept. So the
    // list is asked for, up to 100 times with 10 ms between, until Dag's online mark (field 8) is
    // 0.
    for (int tries = 0; tries < 100; ++tries)
    {
        lead.SendEmpty(11409);
        ASSERT_TRUE(lead.Await(11412, &applicants));
        ASSERT_EQ(applicants.field1_size(), 1);
        if (applicants.field1(0).field8() == 0)
            break;
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(applicants.field1(0).field8(), 0) << "Dag is seen away";
    // Target 0 answers every application at once; the leader hears it as 11414, with 0 again in
    // place of a role.
    lead.Send(11407, UnionAction(5, 0, "", "", "refuse"));
    SocketStruct084 dropped;
    ASSERT_TRUE(lead.Await(11414, &dropped));
    EXPECT_EQ(dropped.field1(), 0) << "every application dropped";
    ASSERT_TRUE(lead.Await(11412, &applicants));
    EXPECT_EQ(applicants.field1_size(), 0);
    // Dag enters twice. The first entry must bring the notice; the second must not, since telling
    // it uses it up. The second wait is short because silence is what is expected there.
    for (bool first : {true, false})
    {
        GamePlayer away(world.Port());
        ASSERT_TRUE(away.SignIn("dag", "dag-password") && away.Enter(awayId));
        S2CStructPendingNotice notice;
        EXPECT_EQ(away.Await(11209, &notice, first ? 3s : 300ms), first);
        if (first)
            EXPECT_EQ(notice.field1(), "The union Ravens refused your application.");
        else
            EXPECT_FALSE(away.Await(11403, nullptr, 300ms)) << "a role without a union is not told one at entry";
    }
    // A member entering again learns its union at once: the client asks for it only when it has one.
    GamePlayer back(world.Port());
    ASSERT_TRUE(back.SignIn("cora", "cora-password") && back.Enter(leadId));
    SocketStruct120 own;
    ASSERT_TRUE(back.Await(11403, &own));
    EXPECT_EQ(own.field1(), created.field1().field1());
    EXPECT_EQ(own.field2(), "Ravens");
}

// The heir is online all through, to hear the office pass to him when the leader's role is
// deleted. The leader's own player is gone by then.
TEST(GameUnions, ALeaderDeletedLeavesTheOfficeToTheNextMember)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t leadId = 0, heirId = 0;
    {
        GamePlayer lead(world.Port()), heir(world.Port());
        leadId = lead.Join("eir", "Eir");
        heirId = heir.Join("finn", "Finn");
        ASSERT_NE(leadId, 0);
        ASSERT_NE(heirId, 0);
    }
    world.Stop();
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 20, gold = 5000 WHERE name = 'Eir'"));
    ASSERT_TRUE(world.Start());
    GamePlayer heir(world.Port());
    ASSERT_TRUE(heir.SignIn("finn", "finn-password") && heir.Enter(heirId));
    {
        GamePlayer lead(world.Port());
        ASSERT_TRUE(lead.SignIn("eir", "eir-password") && lead.Enter(leadId));
        lead.Send(11401, TextBody("Owls"));
        S2CStructUnionCreated created;
        ASSERT_TRUE(lead.Await(11401, &created));
        SocketStruct058 apply;
        apply.set_field1(created.field1().field1());
        apply.set_field2(1);
        heir.Send(11405, apply);
        ASSERT_TRUE(heir.Await(11405));
        lead.Send(11407, UnionAction(5, heirId, "", "", "accept"));
        ASSERT_TRUE(heir.Await(11401));
    }
    // Signs in without entering a role, as a role is deleted (10106) from the account.
    GamePlayer account(world.Port());
    ASSERT_TRUE(account.SignIn("eir", "eir-password"));
    account.Send(10106, LongBody(leadId));
    ASSERT_TRUE(account.Await(10108));
    SocketStruct054 office;
    // The inherited office is told like an appointment: the role and its new office, 3 for the
    // leader.
    ASSERT_TRUE(heir.Await(10424, &office));
    EXPECT_EQ(office.field1(), heirId);
    EXPECT_EQ(office.field2(), 3);
    heir.SendEmpty(11403);
    SocketStruct120 info;
    ASSERT_TRUE(heir.Await(11403, &info));
    EXPECT_EQ(info.field8(), 1);
    EXPECT_EQ(info.field4(), heirId) << "Finn leads";
}

TEST(GameUnions, ADonationRaisesTheLevelAndTheLeaderExpels)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t leadId = 0, memberId = 0;
    {
        GamePlayer lead(world.Port()), member(world.Port());
        leadId = lead.Join("gro", "Gro");
        memberId = member.Join("hal", "Hal");
        ASSERT_NE(leadId, 0);
        ASSERT_NE(memberId, 0);
    }
    world.Stop();
    // 5000 gold founds the union; the 1500 diamonds cover both donations, 999 + 300 = 1299.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 20, gold = 5000, diamonds = 1500 WHERE name = 'Gro'"));
    ASSERT_TRUE(world.Start());
    GamePlayer lead(world.Port()), member(world.Port());
    ASSERT_TRUE(lead.SignIn("gro", "gro-password") && lead.Enter(leadId));
    ASSERT_TRUE(member.SignIn("hal", "hal-password") && member.Enter(memberId));
    lead.Send(11401, TextBody("Elks"));
    S2CStructUnionCreated created;
    ASSERT_TRUE(lead.Await(11401, &created));
    SocketStruct058 apply;
    apply.set_field1(created.field1().field1());
    apply.set_field2(1);
    member.Send(11405, apply);
    ASSERT_TRUE(member.Await(11405));
    lead.Send(11407, UnionAction(5, memberId, "", "", "accept"));
    ASSERT_TRUE(member.Await(11401));

    // Level 1 wants 1000 experience: 999 diamonds keep it, the next 300 raise it and carry 299 over.
    lead.Send(11410, Donation(1, 999));
    SocketStruct084 experience, level;
    ASSERT_TRUE(member.Await(10416, &experience));
    EXPECT_EQ(experience.field1(), 999);
    EXPECT_FALSE(member.Await(10417, &level, 300ms));
    lead.Send(11410, Donation(1, 300));
    ASSERT_TRUE(member.Await(10416, &experience));
    // 999 + 300 = 1299, less the 1000 that level 1 takes.
    EXPECT_EQ(experience.field1(), 299);
    ASSERT_TRUE(member.Await(10417, &level));
    EXPECT_EQ(level.field1(), 2);

    // The member may not expel the leader; the leader expels the member, whom the union and he hear of.
    member.Send(11407, UnionAction(2, leadId, "", "", ""));
    EXPECT_EQ(member.AwaitRefusal(), 3292);
    lead.Send(11407, UnionAction(2, memberId, "", "", ""));
    SocketStruct054 expelled;
    // The union hears who was expelled and from which union (11409). The expelled member gets
    // 11404 with his own id, the message that also ends a membership on leaving.
    ASSERT_TRUE(lead.Await(11409, &expelled));
    EXPECT_EQ(expelled.field1(), created.field1().field1());
    EXPECT_EQ(expelled.field2(), memberId);
    SocketStruct084 gone;
    ASSERT_TRUE(member.Await(11404, &gone));
    EXPECT_EQ(gone.field1(), memberId);
    lead.SendEmpty(11403);
    SocketStruct120 info;
    ASSERT_TRUE(lead.Await(11403, &info));
    EXPECT_EQ(info.field8(), 1) << "one member left";
    EXPECT_EQ(info.field6(), 2);
    // The funds hold all 1299 diamonds given: the level gained took its 1000 from the experience
    // alone.
    EXPECT_EQ(info.field12(), 1299);
}

// The union's skills: told with the union, learned and raised for contribution up to the highest
// level, each level told and kept for the next entry (slots and levelled entries); none for a role
// without a union.
TEST(GameUnions, AMemberRaisesTheUnionSkillsWithContribution)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t leadId = 0;
    {
        GamePlayer lead(world.Port());
        leadId = lead.Join("ivo", "Ivo");
        ASSERT_NE(leadId, 0);
        // Without a union the refusal is 3294, apart from the 2112 of a member who lacks
        // contribution.
        lead.Send(10202, IntBody(101));
        EXPECT_EQ(lead.AwaitRefusal(), 3294) << "no union yet";
    }
    world.Stop();
    // Gold for founding, and 60 diamonds to give: a diamond earns one point of contribution.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 20, gold = 5000, diamonds = 60 WHERE name = 'Ivo'"));
    ASSERT_TRUE(world.Start());
    {
        GamePlayer lead(world.Port());
        ASSERT_TRUE(lead.SignIn("ivo", "ivo-password") && lead.Enter(leadId));
        lead.Send(11401, TextBody("Owls"));
        SocketStruct082 skills;
        // Founding tells the ids of the skills on offer, before any is learned.
        ASSERT_TRUE(lead.Await(10427, &skills));
        EXPECT_EQ(std::vector<int32_t>(skills.field1().begin(), skills.field1().end()), (std::vector<int32_t>{101, 102}));
        ASSERT_TRUE(lead.Await(11401));

        lead.Send(10202, IntBody(101));
        EXPECT_EQ(lead.AwaitRefusal(), 2112) << "no contribution yet";
        lead.Send(11410, Donation(1, 60));
        SocketStruct084 contribution;
        ASSERT_TRUE(lead.Await(10419, &contribution));
        // An assertion that ends the test, as every cost below is taken from these 60 points.
        ASSERT_EQ(contribution.field1(), 60);

        // Levels 1, 2 and 3 cost 10, 20 and 40: two levels, then the third is beyond the rest.
        StructItemCount upgraded;
        // Each upgrade tells the contribution left and the skill's new level. The last
        // contribution read stays for the check after the loop: 60 - 10 - 20 = 30.
        for (int32_t level : {1, 2})
        {
            lead.Send(10202, IntBody(101));
            ASSERT_TRUE(lead.Await(10419, &contribution));
            ASSERT_TRUE(lead.Await(10204, &upgraded));
            EXPECT_EQ(upgraded.field1(), 101);
            EXPECT_EQ(upgraded.field2(), level);
        }
        EXPECT_EQ(contribution.field1(), 30);
        lead.Send(10202, IntBody(101));
        EXPECT_EQ(lead.AwaitRefusal(), 2112) << "level 3 costs 40";
        lead.Send(10202, IntBody(7));
        EXPECT_EQ(lead.AwaitRefusal(), 9553) << "no such skill";
        // Skill 102 counts its levels apart from 101 and starts at 1; its first two levels fit in
        // the 30 points left.
        lead.Send(10202, IntBody(102));
        ASSERT_TRUE(lead.Await(10204, &upgraded));
        EXPECT_EQ(upgraded.field1(), 102);
        EXPECT_EQ(upgraded.field2(), 1);
        lead.Send(10202, IntBody(102));
        ASSERT_TRUE(lead.Await(10204, &upgraded));
        EXPECT_EQ(upgraded.field2(), 2);
        EXPECT_FALSE(lead.Saw(10106, 100ms));
    }
    // At the highest level no upgrade is taken; a new entry hears the levels learned.
    world.Stop();
    // Enough for level 3 at 40 with 60 to spare, so the refusal after it can come only from the
    // highest level.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE union_members SET contribution = 100"));
    ASSERT_TRUE(world.Start());
    GamePlayer lead(world.Port());
    ASSERT_TRUE(lead.SignIn("ivo", "ivo-password") && lead.Enter(leadId));
    StructItemCount upgraded;
    lead.Send(10202, IntBody(101));
    ASSERT_TRUE(lead.Await(10204, &upgraded));
    EXPECT_EQ(upgraded.field2(), 3);
    lead.Send(10202, IntBody(101));
    EXPECT_EQ(lead.AwaitRefusal(), 9553) << "level 3 is the highest";
    lead.SendEmpty(10203);
    SocketStruct255 slots;
    ASSERT_TRUE(lead.Await(10203, &slots));
    ASSERT_EQ(slots.field1_size(), 2);
    EXPECT_EQ(slots.field1(0).field1(), 101);
    EXPECT_EQ(slots.field1(0).field2(), 3);
    EXPECT_EQ(slots.field1(1).field1(), 102);
    EXPECT_EQ(slots.field1(1).field2(), 2);
    // The levelled entries come one message to a skill, in the order of the slots. 101 is expected
    // at 3, the level raised since entering, and not at the 2 it was kept with.
    for (auto skill : {std::make_pair(101, 3), std::make_pair(102, 2)})
    {
        SocketStruct078 entry;
        ASSERT_TRUE(lead.Await(10226, &entry));
        EXPECT_EQ(entry.field1(), skill.first);
        EXPECT_EQ(entry.field2(), skill.second);
    }
    // Asking for the union brings its skills (10427) along with it, as founding did.
    lead.SendEmpty(11403);
    ASSERT_TRUE(lead.Await(10427));
    ASSERT_TRUE(lead.Await(11403));
}
