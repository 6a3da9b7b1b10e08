#pragma once
// Energy: one point back every so many seconds up to the cap, counted when it is read; a stage
// entry takes its energy; the refill is told to the roles online as it comes; a refill to the cap
// is bought for diamonds, so many times a day by the privilege level.

#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldEnergy : public WorldFamily, public RoleEnergy
{
public:
    explicit WorldEnergy(WorldContext& context);

    bool EnergyAt(int64_t roleId, int64_t now, EnergyRecord& energy) override;
    bool MayPayStageEnergy(Session& session, int64_t cost) override;
    bool PayStageEnergy(int64_t roleId, int64_t cost) override;
    void SendEnergy(Session& to) override;
    void SendDayCounts(Session& to) override;
    void TellEnergyRefills(int64_t now) override;

private:
    // Energy: refilled over time up to the cap, spent by stage entry, bought.
    void OnBuyEnergy(Request& r);

    void SendReminders(Session& to, const EnergyRecord& energy, int64_t cap, int64_t now);
};

} // namespace gameserver
