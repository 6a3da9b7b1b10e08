#pragma once
// The town's events: the activities running now, told to the entering role (12210, one record each)
// with the states of their entries (12201: 0 not yet reached, 1 claimable, 2 claimed; told again at
// a new level); an entry is reached at its level and claimed once (12202 with the activity and the
// entry, answered by 12202 with its new state after the rewards).

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldEvents : public WorldFamily
{
public:
    WorldEvents(WorldContext& context, World& world);

private:
    void OnEventClaim(Request& r);
};

} // namespace gameserver
