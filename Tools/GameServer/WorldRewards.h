#pragma once
// Rewards that fall due: the level gifts, each claimed once when the role has reached its level, and
// the achievements, each claimed once when its condition holds in the stored state, and the timed
// rewards, each claimed once a day when the role has been online for its minutes that day.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldRewards : public WorldFamily
{
public:
    WorldRewards(WorldContext& context, World& world);

private:
    void OnLevelReward(Request& r);
    void OnAchievementClaim(Request& r);
    void OnTimedRewardsClaim(Request& r);
    void OnTimedRewardCountdown(Request& r);
    void SendTimedRewardCountdown(Session& to, int64_t now);

    // The timed reward panel's progress text (11806): the minutes online today, then three
    // milestones with their claimed states.
    void SendTimedRewardProgress(Session& to, int64_t now);
};

} // namespace gameserver
