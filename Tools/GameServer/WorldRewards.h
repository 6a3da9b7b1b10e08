#pragma once
// Rewards that fall due: the level gifts, each claimed once when the role has reached its level, and
// the achievements, each claimed once when its condition holds in the stored state, and the timed
// rewards, each claimed once a day when the role has been online for its minutes that day.

#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldRewards : public WorldFamily, public RoleRewards
{
public:
    explicit WorldRewards(WorldContext& context);

    std::vector<const TimedRewardRule*> TimedRewardsDue(const Session& session, int64_t now) override;
    void SendLevelRewardBits(Session& to) override;
    void CountOnlineTime(Session& session) override;
    int64_t OnlineSecondsToday(const Session& session, int64_t now) override;
    bool GrantClaim(Request& r, RoleRecord& role, const std::vector<Reward>& rewards, int32_t kind, int32_t key, int64_t day,
                    Transaction& transaction) override;
    void SendAchievementStates(Session& to) override;
    void SendAchievementChanges(Session& to) override;
    int32_t AchievementPoints(int64_t roleId) override;

private:
    void OnLevelReward(Request& r);
    void OnAchievementClaim(Request& r);
    void OnTimedRewardsClaim(Request& r);
    void OnTimedRewardCountdown(Request& r);
    void SendTimedRewardCountdown(Session& to, int64_t now);

    // The timed reward panel's progress text (11806): the minutes online today, then three
    // milestones with their claimed states.
    void SendTimedRewardProgress(Session& to, int64_t now);

    int32_t AchievementProgress(const RoleRecord& role, const QuestCondition& c);
};

} // namespace gameserver
