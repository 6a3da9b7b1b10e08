#pragma once
// The daily rewards and the day's activity: each day a role may claim the next of the daily
// rewards (the days go round after the last); the activity tasks count what the server sees on the
// day (copies cleared, challenges won, the daily reward claimed, the bag sorted), a finished task is
// claimed for its points, and the day's points open the milestones, each claimed once a day.

#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldActivity : public WorldFamily, public RoleActivity
{
public:
    explicit WorldActivity(WorldContext& context);

    bool CountActivity(int64_t roleId, ActivityEvent event, std::vector<int32_t>& counted) override;
    void SendActivityTasks(Session& to, const std::vector<int32_t>& tasks) override;
    void AddDailyRewardCounts(int64_t roleId, socket_struct::SocketStruct130& counts) override;
    bool RecordActivity(int64_t roleId, ActivityEvent event) override;

private:
    void OnDailyReward(Request& r);
    void OnActivityList(Request& r);
    void OnActivityTaskClaim(Request& r);
    void OnActivityMilestoneClaim(Request& r);

    // The day's points: those of the tasks claimed today.
    int32_t ActivityPoints(int64_t roleId);

    bool DailyRewardDay(int64_t roleId, int32_t& day, bool& claimedToday);
};

} // namespace gameserver
