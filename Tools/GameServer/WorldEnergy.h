#pragma once
// Energy: one point back every so many seconds up to the cap, counted when it is read; a stage
// entry takes its energy; the refill is told to the roles online as it comes; a refill to the cap
// is bought for diamonds, so many times a day by the privilege level.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldEnergy : public WorldFamily
{
public:
    WorldEnergy(WorldContext& context, World& world);

private:
    // Energy: refilled over time up to the cap, spent by stage entry, bought.
    void OnBuyEnergy(Request& r);
};

} // namespace gameserver
