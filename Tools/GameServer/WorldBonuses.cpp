#include "Tools/GameServer/WorldBonuses.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/TownEvents.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kBonusClaim = 143;
constexpr int32_t kBonusClaimable = 0;
constexpr int32_t kBonusClaimed = 1;
constexpr int32_t kFullList = -1;
constexpr int32_t kClaimableQuery = 0;

} // namespace

// The entry screens ask for the list before the sign-in: they hear of no bonus then.
WorldBonuses::WorldBonuses(WorldContext& context) : WorldFamily(context)
{
    Answer(10503, "SocketStruct091", Needs::kNothing, &WorldBonuses::OnBonusQuery);
}

bool WorldBonuses::BonusClaimed(const RoleRecord& role, const BonusRule& bonus)
{
    if (m_Tables.Events().BonusRewards(bonus, role.level).empty())
        return true;
    int64_t day = bonus.period == BonusPeriod::kDaily ? Today() : 0;
    return m_Store.Claims(role.id, kBonusClaim, bonus.ClaimKey(role.level), day) > 0;
}

void WorldBonuses::SendBonuses(Session& to, const RoleRecord& role, int32_t type, const std::vector<Reward>& rewards, int32_t extra)
{
    SocketStruct248 answer;
    answer.set_field1(type);
    for (const auto& entry : m_Tables.Events().Bonuses())
    {
        StructKeyValue* shown = answer.mutable_field2()->add_field1();
        shown->set_field1(entry.first);
        shown->set_field2(BonusClaimed(role, entry.second) ? kBonusClaimed : kBonusClaimable);
    }
    for (const Reward& reward : rewards)
        TownEvents::FillReward(reward, *answer.add_field3());
    answer.set_field4(extra);
    Send(to, 10503, answer);
}

void WorldBonuses::OnBonusQuery(Request& r)
{
    int32_t value = static_cast<const SocketStruct091&>(*r.body).field1();
    bool query = value == kFullList || value == kClaimableQuery;
    RoleRecord role;
    if (!r.session.Playing())
    {
        if (!query)
            return Refuse(r.session, kCodeNotAvailable, "a bonus claim before a role plays");
        SocketStruct248 none;
        none.set_field1(value);
        return Send(r.session, 10503, none);
    }
    if (!LoadPlayingRole(r, role))
        return;
    if (query)
        return SendBonuses(r.session, role, value, {}, 0);
    auto found = m_Tables.Events().Bonuses().find(value);
    if (found == m_Tables.Events().Bonuses().end())
        return Refuse(r.session, kCodeNotAvailable, "no bonus " + std::to_string(value));
    const BonusRule& bonus = found->second;
    Transaction transaction(m_Db);
    if (BonusClaimed(role, bonus))
        return Refuse(r.session, kCodeNotAvailable, "the bonus " + std::to_string(value) + " was claimed already");
    bool daily = bonus.period == BonusPeriod::kDaily;
    int32_t level = role.level;
    std::vector<Reward> rewards = m_Tables.Events().BonusRewards(bonus, level);
    if (!Use<RoleRewards>().GrantClaim(r, role, rewards, kBonusClaim, bonus.ClaimKey(level), daily ? Today() : 0, transaction))
        return;
    SendBonuses(r.session, role, value, rewards, daily ? 0 : level);
}

} // namespace gameserver
