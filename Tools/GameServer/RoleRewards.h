#pragma once
// A role's rewards as the other families reach them: the timed and level rewards, the claims and
// the achievements.

#include <cstdint>
#include <vector>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

struct Request;
class Session;
class Transaction;

class RoleRewards
{
public:
    // Rewards: the timed and level rewards, the claims and the achievements.
    // The timed rewards the role may claim now: reached today and not claimed today.
    virtual std::vector<const TimedRewardRule*> TimedRewardsDue(const Session& session, int64_t now) = 0;
    // The claimed level rewards as the bits of the player count 14 (10232).
    virtual void SendLevelRewardBits(Session& to) = 0;
    // Adds the playing role's time since it entered (or since midnight) to the day's online time.
    virtual void CountOnlineTime(Session& session) = 0;
    virtual int64_t OnlineSecondsToday(const Session& session, int64_t now) = 0;
    // Gives the rewards and stores the claim (kind, key, day) in the caller's transaction, then tells
    // the role's new items and values; false, the client refused, when the bag cannot hold them or
    // the claim cannot be stored.
    virtual bool GrantClaim(Request& r, RoleRecord& role, const std::vector<Reward>& rewards, int32_t kind, int32_t key, int64_t day,
                            Transaction& transaction) = 0;
    // Every achievement's state (20201): its progress, whether it is reached and whether claimed;
    // later only the states that changed since the client was last told.
    virtual void SendAchievementStates(Session& to) = 0;
    virtual void SendAchievementChanges(Session& to) = 0;
    // The role's achievement points: those of the achievements it claimed.
    virtual int32_t AchievementPoints(int64_t roleId) = 0;

protected:
    ~RoleRewards() = default;
};

} // namespace gameserver
