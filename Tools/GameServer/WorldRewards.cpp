// Rewards that fall due: the level gifts, each claimed once when the role has reached its level.
#include "Tools/GameServer/World.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kLevelRewardClaim = 1;
// The item rewards list one item per class.
std::vector<Reward> ForClass(const std::vector<Reward>& rewards, int32_t roleClass)
{
    std::vector<Reward> chosen;
    std::vector<Reward> items;
    for (const Reward& reward : rewards)
        (reward.kind == RewardKind::kItem ? items : chosen).push_back(reward);
    if (!items.empty())
        chosen.push_back(items[static_cast<size_t>(roleClass) < items.size() ? static_cast<size_t>(roleClass) : 0]);
    return chosen;
}

} // namespace

void World::RouteRewards()
{
    Answer(11005, "SocketStruct091", Needs::kRole, &World::OnLevelReward);
}

void World::OnLevelReward(Request& r)
{
    int32_t level = static_cast<const SocketStruct091&>(*r.body).field1();
    const LevelRewardRule* rule = m_Tables.LevelReward(level);
    RoleRecord role;
    if (!rule || !LoadPlayingRole(r, role))
    {
        if (!rule)
            Refuse(r.session, kCodeNotAvailable, "no level reward " + std::to_string(level));
        return;
    }
    if (role.level < level)
    {
        Refuse(r.session, kCodeLevelTooLow, "the level reward " + std::to_string(level) + " is not due yet");
        return;
    }
    Transaction transaction(m_Db);
    if (m_Store.Claims(role.id, kLevelRewardClaim, level, 0) > 0)
    {
        Refuse(r.session, kCodeNotAvailable, "the level reward " + std::to_string(level) + " was claimed already");
        return;
    }
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    if (!ApplyRewards(role, ForClass(rule->rewards, role.roleClass), changes))
    {
        Refuse(r.session, kCodeBagFull, "the level reward does not fit in the bag");
        return;
    }
    if (!m_Store.AddClaim(role.id, kLevelRewardClaim, level, 0) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the claim cannot be stored");
    SendItemChanges(r.session, changes);
    SendRoleValues(r.session, before, role);
    SocketStruct092 claimed;
    claimed.set_field1(level);
    Send(r.session, 11005, claimed);
}

} // namespace gameserver
