#include "Tools/GameServer/WorldUnionDraw.h"

#include <algorithm>
#include <limits>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr size_t kDrawSeats = 3;
constexpr int64_t kDrawStake = 10;
constexpr int64_t kDrawGold = 2000;
constexpr int kDrawHistory = 10;

void AddGold(StructRewardList& rewards, int64_t gold)
{
    StructReward* reward = rewards.add_field1();
    reward->set_field1(static_cast<int32_t>(RewardKind::kGold));
    reward->set_field2(gold);
    reward->set_field3(1);
}

} // namespace

WorldUnionDraw::WorldUnionDraw(WorldContext& context, std::mt19937& draws)
    : WorldFamily(context), m_Draws(draws)
{
    Answer(11412, nullptr, Needs::kRole, &WorldUnionDraw::OnUnionDrawHistory);
    Answer(11413, nullptr, Needs::kRole, &WorldUnionDraw::OnUnionDrawJoin);
    Answer(11415, nullptr, Needs::kRole, &WorldUnionDraw::OnUnionDrawState);
    Answer(11416, nullptr, Needs::kRole, &WorldUnionDraw::OnUnionDrawLeave);
}

void WorldUnionDraw::OnUnionDrawState(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    r.session.unionDrawOpen = true;
    Send(r.session, 11415, NumberMessage(static_cast<int32_t>(kDrawStake)));
    Send(r.session, 10422, DrawSeats(record.id));
}

void WorldUnionDraw::OnUnionDrawLeave(Request& r) { r.session.unionDrawOpen = false; }

void WorldUnionDraw::OnUnionDrawHistory(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    Send(r.session, 10423, DrawHistory(record.id));
}

void WorldUnionDraw::OnUnionDrawJoin(Request& r)
{
    UnionRecord record;
    UnionMemberRecord self;
    if (!Use<RoleUnion>().LoadOwnUnion(r, record, self))
        return;
    std::vector<int64_t> seats = m_Store.DrawSlots(record.id);
    if (std::find(seats.begin(), seats.end(), self.role) != seats.end())
        return Refuse(r.session, kCodeNotAvailable, "the role already has a seat in the union draw");
    if (self.contribution < kDrawStake)
        return Refuse(r.session, kCodeShortContribution, "the union draw's stake is beyond the member's contribution");
    self.contribution -= kDrawStake;
    Transaction transaction(m_Db);
    if (!m_Store.SaveUnionMember(self) || !m_Store.AddDrawSlot(record.id, self.role, NowMs()) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the union draw's seat cannot be stored");
    seats.push_back(self.role);
    Send(r.session, 10419, RoleUnion::LongMessage(self.contribution));
    Send(r.session, 11413, NumberMessage(static_cast<int32_t>(seats.size())));
    TellDrawViewers(record.id, 10422, DrawSeats(record.id));
    if (seats.size() >= kDrawSeats)
        HoldUnionDraw(record.id, seats);
}

void WorldUnionDraw::HoldUnionDraw(int64_t unionId, const std::vector<int64_t>& seats)
{
    std::uniform_int_distribution<size_t> pick(0, seats.size() - 1);
    size_t winner = pick(m_Draws);
    UnionDrawRecord draw;
    draw.drawn = NowSeconds();
    draw.stake = kDrawStake;
    draw.pot = kDrawStake * static_cast<int64_t>(seats.size());
    draw.gold = kDrawGold;
    RoleRecord before, role;
    UnionMemberRecord member;
    Transaction transaction(m_Db);
    bool stored = m_Store.LoadRole(seats[winner], role) && m_Store.UnionOf(role.id, &member) == unionId;
    before = role;
    role.gold += draw.gold;
    member.contribution += draw.pot;
    for (size_t seat = 0; stored && seat < seats.size(); ++seat)
    {
        RoleRecord player;
        stored = m_Store.LoadRole(seats[seat], player);
        draw.players.push_back({player.name, seat == winner});
    }
    stored = stored && m_Store.SaveRole(role) && m_Store.SaveUnionMember(member) && m_Store.AddDraw(unionId, draw) &&
             m_Store.ClearDrawSlots(unionId) && transaction.Commit();
    if (!stored)
    {
        LogString("game server: the union draw of union " + std::to_string(unionId) + " cannot be stored; its seats stay taken");
        return;
    }
    for (size_t seat = 0; seat < seats.size(); ++seat)
    {
        Session* to = m_Sessions.OfRole(seats[seat]);
        if (!to)
            continue;
        StructRewardList result;
        if (seat == winner)
        {
            AddGold(result, draw.gold);
            Use<RoleBag>().SendRoleValues(*to, before, role);
            Send(*to, 10419, RoleUnion::LongMessage(member.contribution));
        }
        Send(*to, 10421, result);
    }
    TellDrawViewers(unionId, 10422, DrawSeats(unionId));
    TellDrawViewers(unionId, 10423, DrawHistory(unionId));
}

void WorldUnionDraw::TellDrawViewers(int64_t unionId, int32_t id, const google::protobuf::Message& body)
{
    for (Session* to : Use<RoleUnion>().OnlineMembers(unionId))
        if (to->unionDrawOpen)
            Send(*to, id, body);
}

SocketStruct082 WorldUnionDraw::DrawSeats(int64_t unionId)
{
    SocketStruct082 seats;
    // The seats' contract carries 32-bit ids; a role id beyond them is left out, not cut short.
    for (int64_t role : m_Store.DrawSlots(unionId))
    {
        if (role > std::numeric_limits<int32_t>::max())
            LogString("game server: the union draw's seat of role " + std::to_string(role) + " does not fit its message");
        else
            seats.add_field1(static_cast<int32_t>(role));
    }
    return seats;
}

S2CStructUnionDrawHistory WorldUnionDraw::DrawHistory(int64_t unionId)
{
    S2CStructUnionDrawHistory history;
    for (const UnionDrawRecord& draw : m_Store.Draws(unionId, kDrawHistory))
    {
        StructUnionDrawRecord* entry = history.add_field1();
        for (const UnionDrawRecord::Player& player : draw.players)
        {
            StructUnionDrawPlayer* shown = entry->add_field1();
            shown->set_field1(player.name);
            shown->set_field2(player.won ? 0 : 1);
        }
        AddGold(*entry->mutable_field2(), draw.gold);
        entry->set_field3(draw.stake);
        entry->set_field4(draw.pot);
    }
    return history;
}

} // namespace gameserver
