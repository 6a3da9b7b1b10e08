#pragma once
// The union war's lands that unions hold: the union ahead when a war ends holds its land, and each
// of its members takes the land's gold once a holding (the reward's state 20004; the claim answered
// with the reward list 30000). A union applies to the war over a land, taking one of its two sides
// before anyone enters the field (20001, answered with the land), and a role asks how many lands its
// union holds (20005).

#include "Tools/GameServer/UnionLands.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldUnionLands : public WorldFamily, public UnionLands
{
public:
    WorldUnionLands(WorldContext& context, std::map<int32_t, WarField>& warFields);

    LandReward LandRewardOf(int64_t roleId, int32_t land) override;
    void SendLandReward(Session& to, int32_t land, LandReward state) override;
    void SendClaimableLandRewards(Session& to) override;
    void HoldLand(int32_t land, int64_t unionId) override;

private:
    // The lands unions hold, their gold, and the applications to a land's war.
    void OnWarApply(Request& r);
    void OnLandRewardClaim(Request& r);
    void OnHeldLandCount(Request& r);

    std::map<int32_t, WarField>& m_WarFields;  // land -> its field
};

} // namespace gameserver
