/*
 * Records which union holds a land and pays the holding's gold to its members. HoldLand stores a
 * holding with its start time, and that start, together with the role and the land, keys the
 * gold's claim, so LandRewardOf works out a role's state from the store alone. Claims are checked
 * before anything is written, and clients hear of a new holding or a paid claim after the store
 * has taken it. The war fields are shared by reference, and an application writes its side there.
 */
#include "Tools/GameServer/WorldUnionLands.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "Tools/GameServer/UnionWars.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kLandHoldingClaim = 134;  // keyed by the land, on the holding's start

} // namespace

WorldUnionLands::WorldUnionLands(WorldContext& context, std::map<int32_t, WarField>& warFields)
    : WorldFamily(context), m_WarFields(warFields)
{
    // Offered as UnionLands so that code elsewhere reaches these methods through Use. The body
    // names below must match the types the handlers cast to, since static_cast checks nothing at
    // run time.
    Offer<UnionLands>(*this);
    Answer(20001, "SocketStruct066", Needs::kRole, &WorldUnionLands::OnWarApply);
    Answer(20004, "SocketStruct091", Needs::kRole, &WorldUnionLands::OnLandRewardClaim);
    Answer(20005, nullptr, Needs::kRole, &WorldUnionLands::OnHeldLandCount);
}

// Membership is read at the moment of asking, so the answer follows the role's present union. No
// union, a land without a holder and a land of another union all come out as kNotHeld.
LandReward WorldUnionLands::LandRewardOf(int64_t roleId, int32_t land)
{
    int64_t unionId = m_Store.UnionOf(roleId);
    int64_t holder = 0, since = 0;
    if (unionId == 0 || !m_Store.LandHolder(land, holder, since) || holder != unionId)
        return LandReward::kNotHeld;
    // The claim counts for the holding that began at since: gold taken in a holding begun at 1000
    // leaves one begun at 5000 claimable.
    return m_Store.Claims(roleId, kLandHoldingClaim, land, since) > 0 ? LandReward::kClaimed : LandReward::kClaimable;
}

void WorldUnionLands::SendLandReward(Session& to, int32_t land, LandReward state)
{
    S2CUnionWarReward reward;
    reward.set_field1(land);
    reward.set_field2(static_cast<int32_t>(state));
    m_Replies.Send(to, 20004, reward);
}

void WorldUnionLands::SendClaimableLandRewards(Session& to)
{
    for (int32_t land : m_Store.LandsOf(m_Store.UnionOf(to.roleId)))
        if (LandRewardOf(to.roleId, land) == LandReward::kClaimable)
            SendLandReward(to, land, LandReward::kClaimable);
}

void WorldUnionLands::HoldLand(int32_t land, int64_t unionId)
{
    Transaction transaction(m_Db);
    // If the holding is not stored nobody is told, because a later claim is checked against the
    // stored holder.
    if (!m_Store.SetLandHolder(land, unionId, NowSeconds()) || !transaction.Commit())
        return LogWarningString("game server: the union " + std::to_string(unionId) + " won the land " + std::to_string(land) +
                                " but its holding cannot be stored");
    for (Session* member : Use<RoleUnion>().OnlineMembers(unionId))
        SendLandReward(*member, land, LandReward::kClaimable);
}

void WorldUnionLands::OnWarApply(Request& r)
{
    const auto& body = static_cast<const SocketStruct066&>(*r.body);
    int32_t id = body.field1();
    const UnionWarLand* land = m_Tables.UnionWar().Land(id);
    if (!land)
        return Refuse(r.session, kCodeNotAvailable, "no union war land " + std::to_string(id));
    int64_t unionId = m_Store.UnionOf(r.session.roleId);
    if (unionId == 0 || body.field2() != unionId)
        return Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(r.session.roleId) + " applies for the union " +
                                                        std::to_string(body.field2()) + ", not its own");
    // FieldWithSide fills this copy and sends its own refusal, so a false result needs only a
    // return.
    WarField field;
    if (!Use<UnionWars>().FieldWithSide(r, id, unionId, field))
        return;
    // Writing the copy back is what keeps the side taken. Phase and end time stay as they came: an
    // application starts no clock, the first entry to the field does.
    WarField& kept = m_WarFields[id] = std::move(field);
    StructNewLand applied;
    Use<UnionWars>().FillLand(*land, &kept, NowSeconds(), applied);
    Send(r.session, 20001, applied);
}

void WorldUnionLands::OnLandRewardClaim(Request& r)
{
    int32_t id = static_cast<const SocketStruct091&>(*r.body).field1();
    const UnionWarLand* land = m_Tables.UnionWar().Land(id);
    if (!land)
        return Refuse(r.session, kCodeNotAvailable, "no union war land " + std::to_string(id));
    LandReward state = Use<UnionLands>().LandRewardOf(r.session.roleId, id);
    std::string who = "the role " + std::to_string(r.session.roleId);
    if (state == LandReward::kNotHeld)
        return Refuse(r.session, kCodeNotAvailable, who + " claims the land " + std::to_string(id) + " that its union does not hold");
    if (state == LandReward::kClaimed)
        return Refuse(r.session, kCodeNotAvailable, who + " has taken the gold of the land " + std::to_string(id) + " already");
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    // LandRewardOf returns only the state, so the holding's start is read again here. The claim
    // must be stored under the same start it is looked up by, or it would not be found the next
    // time.
    int64_t holder = 0, since = 0;
    m_Store.LandHolder(id, holder, since);
    Reward gold;
    gold.kind = RewardKind::kGold;
    gold.amount = land->holdingGold;
    Transaction transaction(m_Db);
    // GrantClaim gets the transaction along with the claim's key. When it returns false, neither
    // the reward list nor the claimed state goes out.
    if (!Use<RoleRewards>().GrantClaim(r, role, {gold}, kLandHoldingClaim, id, since, transaction))
        return;
    StructRewardList rewards;
    TownEvents::FillReward(gold, *rewards.add_field1());
    Send(r.session, 30000, rewards);
    Use<UnionLands>().SendLandReward(r.session, id, LandReward::kClaimed);
}

void WorldUnionLands::OnHeldLandCount(Request& r)
{
    int64_t unionId = m_Store.UnionOf(r.session.roleId);
    SocketStruct092 count;
    count.set_field1(unionId == 0 ? 0 : static_cast<int32_t>(m_Store.LandsOf(unionId).size()));
    Send(r.session, 20005, count);
}

} // namespace gameserver
