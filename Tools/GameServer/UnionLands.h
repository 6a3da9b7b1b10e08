#pragma once
// The lands unions hold as the other families reach them: a land's gold for a role, told, and a
// land held by a union from now.

#include <cstdint>

#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/UnionWarFields.h"

namespace gameserver
{

class Session;

class UnionLands
{
public:
    virtual LandReward LandRewardOf(int64_t roleId, int32_t land) = 0;
    virtual void SendLandReward(Session& to, int32_t land, LandReward state) = 0;
    // The lands whose gold the role may take, each as claimable (20004).
    virtual void SendClaimableLandRewards(Session& to) = 0;
    // The union holds the land from now; its members on line hear that its gold waits for them.
    virtual void HoldLand(int32_t land, int64_t unionId) = 0;

protected:
    ~UnionLands() = default;
};

} // namespace gameserver
