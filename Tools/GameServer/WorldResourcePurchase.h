#pragma once
// Resource purchases: gold (kind 1, 10501) and diamonds (kind 2, 10502) bought for honour, up to so
// many purchases of each kind a day, several at once. The n-th paid purchase of a kind that day
// (from 0) costs the tier price below; each gives the level table's amount for the role's level,
// now and then doubled or tripled by the server's draw. The answer (the request's own id) tells the
// day's counts and one result per purchase; the entering role hears the counts alone.

#include "Tools/GameServer/ResourcePurchases.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldResourcePurchase : public WorldFamily, public ResourcePurchases
{
public:
    WorldResourcePurchase(WorldContext& context, std::mt19937& draws);

    void FillPurchaseCounts(int64_t role, socket_struct::S2CStructStatusValues& out) override;
    void SendPurchaseCounts(Session& to) override;

private:
    // The resource purchases of the day: the kind's purchases bought,
    // and the day's counts told at entry.
    void OnResourcePurchase(Request& r, int32_t kind);

    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
