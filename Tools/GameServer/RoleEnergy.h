#pragma once
// A role's energy as the other families reach it: read with its refill counted, a stage entry's
// energy checked and paid, and told to the client with the day's counts.

#include <cstdint>
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

class Session;

class RoleEnergy
{
public:
    // The role's energy at the time now with its refill counted (not stored); false when it cannot be read.
    virtual bool EnergyAt(int64_t roleId, int64_t now, EnergyRecord& energy) = 0;
    // Whether the role holds the energy a stage entry takes; refuses (and false) when not.
    virtual bool MayPayStageEnergy(Session& session, int64_t cost) = 0;
    // Takes a stage entry's energy, in the caller's transaction.
    virtual bool PayStageEnergy(int64_t roleId, int64_t cost) = 0;
    // The role's energy (10205) and the day's counts the client keeps (10231).
    virtual void SendEnergy(Session& to) = 0;
    virtual void SendDayCounts(Session& to) = 0;
    // The online roles whose energy grew since they were last told hear it.
    virtual void TellEnergyRefills(int64_t now) = 0;

protected:
    ~RoleEnergy() = default;
};

} // namespace gameserver
