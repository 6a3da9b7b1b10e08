/*
 * Serves a union's life from founding to dissolution: applications, positions, texts, donations
 * and the daily exchange. The store holds the truth, and no union data is kept in this class; a
 * handler loads the role's union through LoadOwnUnion, checks, writes within a transaction, and
 * tells clients after the commit. TellUnion reads the member list at the moment of sending, so
 * whether it runs before or after a membership change decides who hears it. LeaveUnionForGood and
 * TellSuccession split the same two halves between them for a caller that brings its own
 * transaction.
 */
#include "Tools/GameServer/WorldUnions.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleNameRules.h"
#include "Tools/GameServer/RoleNotices.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/UnionSkills.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Positions rank by number, with 0 the plain member, 1 and 2 the limited seats and 3 the leader; a
// role acts only on lower numbers.
constexpr int32_t kLeader = 3;
// The action numbers arrive in the request and are also looked up in the table of permissions, so
// they must agree with both.
constexpr int32_t kDescriptionAction = 1;
constexpr int32_t kExpelAction = 2;
constexpr int32_t kAppointAction = 3;
constexpr int32_t kNoticeAction = 4;
constexpr int32_t kAnswerAction = 5;
// Counted in bytes, not characters: with three-byte UTF-8 characters 66 fit and 67 do not.
constexpr size_t kMaxUnionTextBytes = 200;
// A gold donation counts in these steps; a diamond donation one point per diamond.
constexpr int64_t kGoldPerPoint = 10000;
constexpr int32_t kGoldDonation = 0;
constexpr int32_t kDiamondDonation = 1;
// Keyed by the goods' id and the day, which makes the purchase limit a daily one.
constexpr int32_t kExchangeClaim = 6;

} // namespace

// Wraps a single number, which many of the union's messages consist of: a role, a balance or a
// level.
SocketStruct084 RoleUnion::LongMessage(int64_t value)
{
    SocketStruct084 message;
    message.set_field1(value);
    return message;
}

// A nullptr stands for a request whose body is not read. The other names must match the handlers'
// casts.
WorldUnions::WorldUnions(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleUnion>(*this);
    Answer(11401, "SocketStruct089", Needs::kRole, &WorldUnions::OnUnionCreate);
    Answer(11402, nullptr, Needs::kRole, &WorldUnions::OnUnionList);
    Answer(11403, nullptr, Needs::kRole, &WorldUnions::OnUnionInfo);
    Answer(11404, "SocketStruct083", Needs::kRole, &WorldUnions::OnUnionDissolve);
    Answer(11405, "SocketStruct058", Needs::kRole, &WorldUnions::OnUnionApply);
    Answer(11406, nullptr, Needs::kRole, &WorldUnions::OnUnionLeave);
    Answer(11407, "SocketStruct059", Needs::kRole, &WorldUnions::OnUnionAction);
    Answer(11409, nullptr, Needs::kRole, &WorldUnions::OnUnionApplicants);
    Answer(11410, "SocketStruct113", Needs::kRole, &WorldUnions::OnUnionDonate);
    Answer(11411, "StructItemCount", Needs::kRole, &WorldUnions::OnUnionExchangeBuy);
    Answer(11414, nullptr, Needs::kRole, &WorldUnions::OnUnionExchangeList);
}

// The member ids are read from the store once and then matched against the sessions, so the result
// reflects the membership stored now. A session counts only while it is playing.
std::vector<Session*> WorldUnions::OnlineMembers(int64_t unionId)
{
    std::set<int64_t> members;
    for (const UnionMemberRecord& member : m_Store.UnionMembers(unionId))
        members.insert(member.role);
    return m_Sessions.Where([&](const Session& s) { return s.Playing() && members.count(s.roleId); });
}

void WorldUnions::TellUnion(int64_t unionId, int32_t id, const google::protobuf::Message& body)
{
    m_Replies.SendToEach(OnlineMembers(unionId), id, body);
}

// Also used for applicants, who come from the store in the same record.
void WorldUnions::FillUnionMember(const UnionMemberRecord& member, StructTradeUnionMember& out)
{
    out.set_field1(member.role);
    out.set_field2(member.role);
    out.set_field3(member.name);
    out.set_field4(member.level);
    out.set_field5(member.position);
    out.set_field6(member.contribution);
    // The online mark needs only a session of that role; unlike OnlineMembers it does not ask
    // whether the session is playing.
    out.set_field8(m_Sessions.Where([&](const Session& s) { return s.roleId == member.role; }).empty() ? 0 : 1);
    out.set_field9(member.roleClass);
    out.set_field10(member.points);
}

// The members are read even when they are not wanted in the message, because their number and the
// leader's id and name come from them. Called after a commit, it therefore shows the new
// membership.
void WorldUnions::FillUnion(const UnionRecord& record, bool withMembers, SocketStruct120& out)
{
    std::vector<UnionMemberRecord> members = m_Store.UnionMembers(record.id);
    out.set_field1(record.id);
    out.set_field2(record.name);
    out.set_field3(record.notice);
    out.set_field5(record.description);
    out.set_field6(record.level);
    out.set_field7(record.experience);
    out.set_field8(static_cast<int32_t>(members.size()));
    out.set_field12(record.funds);
    for (const UnionMemberRecord& member : members)
    {
        // The leader is found by position, so no separate record of it has to be kept in step.
        if (member.position == kLeader)
        {
            out.set_field4(member.role);
            out.set_field9(member.name);
        }
        if (withMembers)
            FillUnionMember(member, *out.add_field10());
    }
}

// Fills both records or sends the refusal itself, so callers just return on false. The union comes
// from the session's role, not from the request, and so cannot be another one.
bool WorldUnions::LoadOwnUnion(Request& r, UnionRecord& record, UnionMemberRecord& self)
{
    int64_t unionId = m_Store.UnionOf(r.session.roleId, &self);
    if (unionId == 0 || !m_Store.LoadUnion(unionId, record))
    {
        m_Replies.Refuse(r.session, kCodeNoUnion, "the role belongs to no union");
        return false;
    }
    return true;
}

void WorldUnions::OnUnionCreate(Request& r)
{
    std::string name = static_cast<const SocketStruct089&>(*r.body).field1();
    const UnionRules& rules = m_Tables.Unions();
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    // Checked before the transaction opens, as the wording of a name needs no look at the store.
    // The code returned is passed on to the client.
    if (int32_t code = RoleNameRefusal(name))
        return Refuse(r.session, code, "the union name is not acceptable");
    // Membership and the name's use are checked within the transaction that founds the union, so
    // the answers still hold when it is written.
    Transaction transaction(m_Db);
    if (m_Store.UnionOf(role.id) != 0)
        return Refuse(r.session, kCodeNotAvailable, "the role belongs to a union already");
    if (m_Store.UnionNameTaken(role.server, name))
        return Refuse(r.session, kCodeNameTaken, "the union name " + name + " is taken");
    if (role.level < rules.creationLevel)
        return Refuse(r.session, kCodeLevelTooLow, "founding a union takes level " + std::to_string(rules.creationLevel));
    if (role.gold < rules.creationGold)
        return Refuse(r.session, kCodeShortGold, "founding a union takes " + std::to_string(rules.creationGold) + " gold");
    // Kept so that SendRoleValues can compare the role before and after the payment.
    RoleRecord before = role;
    role.gold -= rules.creationGold;
    UnionRecord record;
    record.server = role.server;
    record.name = name;
    UnionMemberRecord leader;
    leader.role = role.id;
    leader.position = kLeader;
    // The order matters: CreateUnion has to give the record its id before the leader is added
    // under it. The founder's open applications are dropped, and the union is loaded again to pick
    // up values not set here, such as its level. The first failure skips the rest, Commit
    // included.
    if (!m_Store.CreateUnion(record, NowSeconds()) || !m_Store.AddUnionMember(record.id, leader) ||
        !m_Store.DropApplications(role.id) || !m_Store.SaveRole(role) || !m_Store.LoadUnion(record.id, record) ||
        !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    S2CStructUnionCreated created;
    Use<RoleUnion>().FillUnion(record, true, *created.mutable_field1());
    Use<UnionSkills>().SendUnionSkills(r.session);
    Send(r.session, 11401, created);
}

void WorldUnions::OnUnionList(Request& r)
{
    S2CStructUnionList list;
    // Only unions of the session's own server are listed, and without their members; just the
    // count is sent.
    for (const UnionRecord& record : m_Store.Unions(r.session.server))
    {
        SocketStruct120* entry = list.add_field1();
        Use<RoleUnion>().FillUnion(record, false, *entry);
        // In the list, field 11 tells whether the role has applied.
        entry->set_field11(m_Store.Applied(r.session.roleId, record.id) ? 1 : 0);
    }
    Send(r.session, 11402, list);
}

void WorldUnions::OnUnionInfo(Request& r) { Use<RoleUnion>().SendUnionInfo(r.session, true); }

// The role's union (11403, empty without one) and its learned skills. At entry only a member is
// told: the client knows its union from that answer alone, and asks for it again only when it has one.
void WorldUnions::SendUnionInfo(Session& to, bool evenWithout)
{
    UnionRecord record;
    SocketStruct120 info;
    int64_t unionId = m_Store.UnionOf(to.roleId);
    // A union id whose record cannot be loaded is treated like no union.
    bool member = unionId != 0 && m_Store.LoadUnion(unionId, record);
    if (!member && !evenWithout)
        return;
    if (member)
    {
        FillUnion(record, true, info);
        Use<UnionSkills>().SendUnionSkills(to);
    }
    // Without a union the empty message is itself the answer.
    m_Replies.Send(to, 11403, info);
}

// One request both applies and withdraws: field2 of 0 withdraws, another value applies.
void WorldUnions::OnUnionApply(Request& r)
{
    const auto& body = static_cast<const SocketStruct058&>(*r.body);
    bool apply = body.field2() != 0;
    UnionRecord record;
    // A union on another server is refused in the same words as one that does not exist.
    if (!m_Store.LoadUnion(body.field1(), record) || record.server != r.session.server)
        return Refuse(r.session, kCodeNotAvailable, "no union " + std::to_string(body.field1()));
    Transaction transaction(m_Db);
    // Only applying is barred to a union's member; withdrawing an old application stays possible.
    if (apply && m_Store.UnionOf(r.session.roleId) != 0)
        return Refuse(r.session, kCodeNotAvailable, "the role belongs to a union already");
    if (!m_Store.SetApplication(r.session.roleId, record.id, apply) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the application cannot be stored");
    SocketStruct058 state;
    state.set_field1(record.id);
    // The state is sent back as 0 or 1, whatever nonzero number asked for it.
    state.set_field2(apply ? 1 : 0);
    Send(r.session, 11405, state);
}

void WorldUnions::SendApplicants(Session& to, int64_t unionId)
{
    SocketStruct273 applicants;
    for (const UnionMemberRecord& applicant : m_Store.Applicants(unionId))
        Use<RoleUnion>().FillUnionMember(applicant, *applicants.add_field1());
    Send(to, 11412, applicants);
}

// The request names no union; the id comes from the role's own membership.
void WorldUnions::OnUnionApplicants(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (Use<RoleUnion>().LoadOwnUnion(r, record, self))
        SendApplicants(r.session, record.id);
}

void WorldUnions::OnUnionLeave(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    Transaction transaction(m_Db);
    // Counted inside the transaction, since the number decides between removing one member and
    // deleting the union.
    bool alone = m_Store.UnionMembers(record.id).size() == 1;
    if (self.position == kLeader && !alone)
        return Refuse(r.session, kCodeNotAvailable, "the leader of a union with members cannot leave it");
    // The last member takes the union with it, a leader included. In a union of two the leader is
    // refused, while the other one may go.
    if (!(alone ? m_Store.DeleteUnion(record.id) : m_Store.RemoveUnionMember(self.role)) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    // The one who left is told directly, because after the commit TellUnion no longer finds it
    // among the members.
    Send(r.session, 11404, RoleUnion::LongMessage(self.role));
    Use<RoleUnion>().TellUnion(record.id, 11406, RoleUnion::LongMessage(self.role));
}

void WorldUnions::OnUnionDissolve(Request& r)
{
    int64_t unionId = static_cast<const SocketStruct083&>(*r.body).field1();
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    // The request must name the leader's own union, so a stale or mistaken id dissolves nothing.
    if (record.id != unionId || self.position != kLeader)
        return Refuse(r.session, kCodeNotPermitted, "only the leader dissolves the union");
    // Gathered before the deletion, because OnlineMembers reads the store and would find nobody
    // afterwards.
    std::vector<Session*> members = Use<RoleUnion>().OnlineMembers(record.id);
    Transaction transaction(m_Db);
    if (!m_Store.DeleteUnion(record.id) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    for (Session* to : members)
        Send(*to, 11404, RoleUnion::LongMessage(to->roleId));
}

void WorldUnions::OnUnionAction(Request& r)
{
    const auto& body = static_cast<const SocketStruct059&>(*r.body);
    int32_t action = body.field1();
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    // The table decides which position may take which action; the methods below add their own
    // limits on the target.
    if (!m_Tables.Unions().Permitted(action, self.position))
        return Refuse(r.session, kCodeNotPermitted, "the position " + std::to_string(self.position) + " may not take the union action " +
                                                        std::to_string(action));
    switch (action)
    {
    case kDescriptionAction:
    // The two texts come in different fields: the notice in field4, the description in field3.
    case kNoticeAction: return SetUnionText(r, record, action == kNoticeAction ? body.field4() : body.field3(), action == kNoticeAction);
    case kExpelAction:
    // Field5 has a meaning for each action: the new position here, the word accept below.
    case kAppointAction: return ChangeMember(r, record, self, body.field2(), action == kExpelAction, body.field5());
    // Only the exact word accept admits; other text counts as a refusal.
    case kAnswerAction: return AnswerApplications(r, record, body.field2(), body.field5() == "accept");
    default: return Refuse(r.session, kCodeNotAvailable, "no union action " + std::to_string(action));
    }
}

void WorldUnions::SetUnionText(Request& r, UnionRecord& record, const std::string& text, bool notice)
{
    if (text.size() > kMaxUnionTextBytes)
        return Refuse(r.session, kCodeTextTooLong, "the union text is too long");
    (notice ? record.notice : record.description) = text;
    Transaction transaction(m_Db);
    if (!m_Store.SaveUnion(record) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    // A new description travels with the whole union, while a new notice goes out as its text
    // alone.
    if (!notice)
    {
        SocketStruct120 info;
        Use<RoleUnion>().FillUnion(record, true, info);
        return Use<RoleUnion>().TellUnion(record.id, 11403, info);
    }
    SocketStruct271 changed;
    changed.set_field1(text);
    Use<RoleUnion>().TellUnion(record.id, 11410, changed);
}

// Expels the target or gives it another position. In both cases the target must belong to this
// union and stand below the acting role.
void WorldUnions::ChangeMember(Request& r, const UnionRecord& record, const UnionMemberRecord& self, int64_t target, bool expel,
                         const std::string& position)
{
    UnionMemberRecord member;
    // UnionOf fills member, so the position may be read only after it. Equal rank is refused as
    // well: a role of position 2 can act on 0 and 1, not on another 2.
    if (target == self.role || m_Store.UnionOf(target, &member) != record.id || member.position >= self.position)
        return Refuse(r.session, kCodeNotPermitted, "the member " + std::to_string(target) + " is not under the role in its union");
    Transaction transaction(m_Db);
    if (expel)
    {
        if (!m_Store.RemoveUnionMember(target) || !transaction.Commit())
            return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
        SocketStruct054 expelled;
        expelled.set_field1(record.id);
        expelled.set_field2(target);
        // Sent after the removal, so it reaches those who remain; the expelled role is told
        // separately through its sessions.
        Use<RoleUnion>().TellUnion(record.id, 11409, expelled);
        for (Session* to : m_Sessions.Where([target](const Session& s) { return s.roleId == target; }))
            Send(*to, 11404, RoleUnion::LongMessage(target));
        return;
    }
    // The position comes as text. Anything but 0, 1 or 2 becomes -1 and is refused below, so
    // leadership cannot be given away here.
    int32_t seat = position == "1" ? 1 : position == "2" ? 2 : position == "0" ? 0 : -1;
    // A level without a row falls back to the table's first one, which needs a table that is not
    // empty.
    const UnionLevelRule& level = m_Tables.Unions().levels.count(record.level) ? m_Tables.Unions().levels.at(record.level)
                                                                               : m_Tables.Unions().levels.begin()->second;
    int32_t seats = seat == 1 ? level.firstSeats : seat == 2 ? level.secondSeats : 0;
    // The target itself is counted if it already has this position, so naming it again while the
    // seats are full is refused.
    int32_t held = 0;
    for (const UnionMemberRecord& other : m_Store.UnionMembers(record.id))
        held += other.position == seat ? 1 : 0;
    // Position 0 has no limit on seats. With two first seats and two holders, a third appointment
    // fails. The new position must also lie below the acting role's own.
    if (seat < 0 || seat >= self.position || (seat > 0 && held >= seats))
        return Refuse(r.session, kCodeNotAvailable, "no free seat of the position " + position);
    member.position = seat;
    if (!m_Store.SaveUnionMember(member) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    SocketStruct054 appointed;
    appointed.set_field1(target);
    appointed.set_field2(seat);
    Use<RoleUnion>().TellUnion(record.id, 10424, appointed);
}

// Answers one application, or with a target of 0 all that wait for this union. The answer holds as
// a whole: a refusal or failure on the way returns before the commit, so applicants handled
// earlier in the loop are not stored either.
void WorldUnions::AnswerApplications(Request& r, const UnionRecord& record, int64_t target, bool accept)
{
    const UnionLevelRule& level = m_Tables.Unions().levels.count(record.level) ? m_Tables.Unions().levels.at(record.level)
                                                                               : m_Tables.Unions().levels.begin()->second;
    Transaction transaction(m_Db);
    // Taken once before the loop; those who join are counted through joined.
    size_t members = m_Store.UnionMembers(record.id).size();
    // Joined holds the new members, answered those who are to hear of a decision.
    std::vector<UnionMemberRecord> joined, answered;
    bool found = false;
    for (const UnionMemberRecord& applicant : m_Store.Applicants(record.id))
    {
        if (target != 0 && applicant.role != target)
            continue;
        found = true;
        // An applicant who has found another union meanwhile is not taken in, even when accepted.
        bool joins = accept && m_Store.UnionOf(applicant.role) == 0;
        // With 29 members, room for 30 and two applicants accepted at once, the first passes as 29
        // and the second meets 30, so the whole request is refused and neither joins.
        if (joins && members + joined.size() >= static_cast<size_t>(level.capacity))
            return Refuse(r.session, kCodeNotAvailable, "the union is full");
        if (joins && !m_Store.AddUnionMember(record.id, applicant))
            return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
        // A new member loses its applications to other unions too; the others lose just the one to
        // this union.
        if (!(joins ? m_Store.DropApplications(applicant.role) : m_Store.SetApplication(applicant.role, record.id, false)))
            return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
        if (joins)
            joined.push_back(applicant);
        // An accepted applicant who already has a union is in neither list, so its application
        // goes without a notice.
        if (joins || !accept)
            answered.push_back(applicant);
    }
    // This also answers a request for everyone when no application waits.
    if (!found)
        return Refuse(r.session, kCodeNotAvailable, "no application of " + std::to_string(target));
    if (!transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union cannot be stored");
    // The members online drop the refused application (0: every one) from their lists.
    if (!accept)
        Use<RoleUnion>().TellUnion(record.id, 11414, RoleUnion::LongMessage(target));
    // A refused applicant is told, an accepted one who is away too (one who plays got the union); a
    // refused one who plays also sees the application withdrawn in its union list.
    SocketStruct058 withdrawn;
    withdrawn.set_field1(record.id);
    withdrawn.set_field2(0);
    for (const UnionMemberRecord& applicant : answered)
    {
        // The sessions decide the way of telling: an accepted role that is connected gets no
        // notice here.
        std::vector<Session*> playing = m_Sessions.Where([&](const Session& s) { return s.roleId == applicant.role; });
        if (!accept)
            for (Session* to : playing)
                Send(*to, 11405, withdrawn);
        if (!accept || playing.empty())
            Use<RoleNotices>().PostNotice(applicant.role, NoticeRecord{std::string("The union ") + record.name +
                                                        (accept ? " accepted your application." : " refused your application."),
                                                    0, 0});
    }
    if (!joined.empty())
    {
        SocketStruct273 added;
        for (const UnionMemberRecord& member : joined)
            Use<RoleUnion>().FillUnionMember(member, *added.add_field1());
        S2CStructUnionCreated welcome;
        // Filled after the commit, so the welcome already shows the newcomers as members.
        Use<RoleUnion>().FillUnion(record, true, *welcome.mutable_field1());
        for (Session* to : Use<RoleUnion>().OnlineMembers(record.id))
        {
            bool newcomer = false;
            // Newcomers are members by now and would otherwise be told of themselves; they get the
            // whole union, the older members only the additions.
            for (const UnionMemberRecord& member : joined)
                newcomer = newcomer || member.role == to->roleId;
            if (newcomer)
            {
                Use<UnionSkills>().SendUnionSkills(*to);
                Send(*to, 11401, welcome);
            }
            else
                Send(*to, 11411, added);
        }
    }
    // The applicants are read again, so the acting role sees the list without those just answered.
    SendApplicants(r.session, record.id);
}

// Turns gold or diamonds into points and adds the same number to four balances: the member's
// contribution and points, the union's funds and experience. The new sums are worked out on the
// loaded records first and then stored together.
void WorldUnions::OnUnionDonate(Request& r)
{
    const auto& body = static_cast<const SocketStruct113&>(*r.body);
    int64_t amount = body.field2();
    RoleRecord role;
    UnionRecord record;
    UnionMemberRecord self;
    if (!LoadPlayingRole(r, role) || !Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    bool gold = body.field1() == kGoldDonation;
    // Zero and negative amounts are refused here; subtracting a negative one would raise the
    // role's balance.
    if ((!gold && body.field1() != kDiamondDonation) || amount <= 0)
        return Refuse(r.session, kCodeNotAvailable, "a donation of kind " + std::to_string(body.field1()) + " and amount " +
                                                        std::to_string(amount) + " is not taken");
    // A donation of 25000 gold is refused, so the division below leaves no remainder.
    if (gold && amount % kGoldPerPoint != 0)
        return Refuse(r.session, kCodeGoldSteps, "a gold donation of " + std::to_string(amount) + " is not in steps of " +
                                                     std::to_string(kGoldPerPoint));
    if ((gold ? role.gold : role.diamonds) < amount)
        return Refuse(r.session, gold ? kCodeShortGold : kCodeShortDiamonds, "the donation is beyond the role's balance");
    RoleRecord before = role;
    (gold ? role.gold : role.diamonds) -= amount;
    // 30000 gold give 3 points, 30 diamonds give 30.
    int64_t points = gold ? amount / kGoldPerPoint : amount;
    // Two purses filled alike but spent apart: contribution pays for union skills, points for the
    // exchange.
    self.contribution += points;
    self.points += points;
    // Kept to tell afterwards whether the level rose.
    int32_t oldLevel = record.level;
    record.funds += points;
    record.experience += points;
    // One donation can lift the union several levels. If level 1 asks 100 and level 2 asks 300, an
    // experience of 450 becomes 350 at level 2 and then 50 at level 3. Without a row for the next
    // level the loop stops, and experience goes on gathering at the highest level.
    const std::map<int32_t, UnionLevelRule>& levels = m_Tables.Unions().levels;
    // The experience of a level takes the union to the next one; what is left over carries on.
    while (levels.count(record.level + 1) && levels.count(record.level) && record.experience >= levels.at(record.level).experience)
        record.experience -= levels.at(record.level++).experience;
    Transaction transaction(m_Db);
    // The payer, the member and the union are saved as one, so gold cannot go without its points.
    if (!m_Store.SaveRole(role) || !m_Store.SaveUnionMember(self) || !m_Store.SaveUnion(record) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the donation cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    Send(r.session, 10419, RoleUnion::LongMessage(self.contribution));
    Send(r.session, 10420, RoleUnion::LongMessage(self.points));
    // Funds and experience go to the whole union as new totals, not as the amount added.
    Use<RoleUnion>().TellUnion(record.id, 10418, RoleUnion::LongMessage(record.funds));
    Use<RoleUnion>().TellUnion(record.id, 10416, RoleUnion::LongMessage(record.experience));
    if (record.level != oldLevel)
        Use<RoleUnion>().TellUnion(record.id, 10417, RoleUnion::LongMessage(record.level));
}

void WorldUnions::OnUnionExchangeList(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    // Read once, so the list cannot straddle midnight with some marks of the old day and some of
    // the new.
    int64_t today = Today();
    SocketStruct255 list;
    for (const UnionExchangeRule& goods : m_Tables.Unions().exchange)
    {
        // Goods above the union's level are left out of the list, and buying them is refused too.
        if (goods.level > record.level)
            continue;
        StructItemCount* entry = list.add_field1();
        entry->set_field1(goods.item);
        entry->set_field2(goods.count);
        // 1 marks goods this member has already bought today.
        entry->set_field3(m_Store.Claims(self.role, kExchangeClaim, goods.id, today) > 0 ? 1 : 0);
    }
    Send(r.session, 10425, list);
}

// The request repeats an entry of the list, item and count, rather than the goods' id; the server
// finds the rule again and takes price and level from its own table.
void WorldUnions::OnUnionExchangeBuy(Request& r)
{
    const auto& body = static_cast<const StructItemCount&>(*r.body);
    RoleRecord role;
    UnionRecord record;
    UnionMemberRecord self;
    if (!LoadPlayingRole(r, role) || !Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    const UnionExchangeRule* goods = nullptr;
    // Count and item must both match. The loop runs on to the end, so of two equal offers the
    // later one is used.
    for (const UnionExchangeRule& offered : m_Tables.Unions().exchange)
        if (offered.item == body.field1() && offered.count == body.field2() && offered.level <= record.level)
            goods = &offered;
    if (!goods)
        return Refuse(r.session, kCodeNotAvailable, "the union exchange offers no " + std::to_string(body.field2()) + " of item " +
                                                        std::to_string(body.field1()));
    int64_t today = Today();
    Transaction transaction(m_Db);
    // Checked in the transaction that adds the claim, so the limit and the purchase see the same
    // state.
    if (m_Store.Claims(self.role, kExchangeClaim, goods->id, today) > 0)
        return Refuse(r.session, kCodeDailyLimit, "the union exchange's goods were bought today");
    if (self.points < goods->price)
        return Refuse(r.session, kCodeShortContribution, "the goods cost more contribution points than the member has");
    self.points -= goods->price;
    std::vector<ItemChange> changes;
    // The items are given before the purchase is stored, within its transaction. A full bag
    // returns before Commit, and the points are lowered only in the local record.
    if (!Use<RoleBag>().GiveItems(role.id, goods->item, goods->count, changes))
        return Refuse(r.session, kCodeBagFull, "the goods do not fit in the bag");
    if (!m_Store.SaveUnionMember(self) || !m_Store.AddClaim(self.role, kExchangeClaim, goods->id, today) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the exchange cannot be stored");
    // The bag's changes are sent only now, when they are committed.
    Use<RoleBag>().SendItemChanges(r.session, changes);
    Send(r.session, 10420, RoleUnion::LongMessage(self.points));
    StructItemCount bought;
    bought.set_field1(goods->item);
    bought.set_field2(goods->count);
    // The same mark as in the list, so the client can show the goods as bought.
    bought.set_field3(1);
    Send(r.session, 10428, bought);
}

// Takes a role out of its union whatever its position, where OnUnionLeave would refuse a leader
// with members. It opens no transaction and tells nobody: the caller provides the one and passes
// succession to TellSuccession once the change is stored. False means a write failed.
bool WorldUnions::LeaveUnionForGood(int64_t roleId, UnionSuccession& succession)
{
    UnionMemberRecord self;
    // The heir starts as 0 and stays so unless a leader hands over.
    succession = UnionSuccession{m_Store.UnionOf(roleId, &self), 0};
    // A role without a union counts as success, with nothing to tell later.
    if (succession.unionId == 0)
        return true;
    std::vector<UnionMemberRecord> others;
    for (const UnionMemberRecord& member : m_Store.UnionMembers(succession.unionId))
        if (member.role != roleId)
            others.push_back(member);
    // Nobody is left to inherit, so the union goes with its last member.
    if (others.empty())
        return m_Store.DeleteUnion(succession.unionId);
    if (self.position == kLeader)
    {
        // The heir is the first of the others in the store's order: if leader 5 goes and the list
        // reads 5, 8, 9, role 8 leads.
        others.front().position = kLeader;
        succession.heir = others.front().role;
        if (!m_Store.SaveUnionMember(others.front()))
            return false;
    }
    return m_Store.RemoveUnionMember(roleId);
}

// To be called after the removal is stored, since TellUnion picks its hearers from the stored
// members.
void WorldUnions::TellSuccession(int64_t roleId, const UnionSuccession& succession)
{
    if (succession.unionId == 0)
        return;
    TellUnion(succession.unionId, 11406, LongMessage(roleId));
    // Without an heir the leadership has not changed, and the leaving is all there is to tell.
    if (succession.heir == 0)
        return;
    SocketStruct054 leader;
    // The same message as an appointment, so clients learn of the new leader as of any change of
    // position.
    leader.set_field1(succession.heir);
    leader.set_field2(kLeader);
    TellUnion(succession.unionId, 10424, leader);
}

} // namespace gameserver
