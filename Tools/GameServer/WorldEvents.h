#pragma once
// The town's events: the activities running now, told to the entering role (12210, one record each)
// with the states of their entries (12201: 0 not yet reached, 1 claimable, 2 claimed; told again at
// a new level); an entry is reached at its level and claimed once (12202 with the activity and the
// entry, answered by 12202 with its new state after the rewards).

#include "Tools/GameServer/TownEvents.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldEvents : public WorldFamily, public TownEvents
{
public:
    explicit WorldEvents(WorldContext& context);

    void SendEvents(Session& to, const RoleRecord& role) override;
    void SendEventStates(Session& to, const RoleRecord& role) override;
    int32_t EventEntryState(const RoleRecord& role, const EventActivity& activity, const EventEntry& entry) override;

private:
    void OnEventClaim(Request& r);
};

} // namespace gameserver
