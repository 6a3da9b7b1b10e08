#pragma once
// The town's events as the other families reach them: the running activities and their entries'
// states told, and a reward as a message fills it.

#include <cstdint>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class StructReward;
}

namespace gameserver
{

class Session;

class TownEvents
{
public:
    // The town's events (WorldEvents.cpp): the running activities with their entries' states, told
    // at entry, and an entry's claim.
    virtual void SendEvents(Session& to, const RoleRecord& role) = 0;
    virtual void SendEventStates(Session& to, const RoleRecord& role) = 0;
    virtual int32_t EventEntryState(const RoleRecord& role, const EventActivity& activity, const EventEntry& entry) = 0;
    static void FillReward(const Reward& reward, socket_struct::StructReward& out);

protected:
    ~TownEvents() = default;
};

} // namespace gameserver
