#pragma once
// The bonuses, asked for and claimed with 10503: -1 asks for the list, 0 for the claimable state
// (both answered by 10503 of the same type with each bonus and its state, 0 claimable, 1 claimed),
// a bonus id claims it (answered by 10503 of that type with the rewards and, for a bonus per level,
// the level). A daily bonus is claimed once a day, a bonus per level once at each level that its
// rules give something at (at any other level it counts as claimed).

#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldBonuses : public WorldFamily
{
public:
    explicit WorldBonuses(WorldContext& context);

private:
    // The bonuses: the list of each bonus with its state, under the answer's type.
    void OnBonusQuery(Request& r);
    bool BonusClaimed(const RoleRecord& role, const BonusRule& bonus);
    void SendBonuses(Session& to, const RoleRecord& role, int32_t type, const std::vector<Reward>& rewards, int32_t extra);
};

} // namespace gameserver
