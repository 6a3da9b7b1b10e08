#pragma once
// The team hall as the other families reach it: a role that left the team room's place.

#include "Tools/GameServer/DungeonRooms.h"

namespace gameserver
{

class Session;

class TeamHall
{
public:
    // The role left the team room's place: the others and the role hear it (the leader's office passes
    // on); a member who leaves the battle goes from the others' battle too.
    virtual void TellTeamDeparture(DungeonRoom& room, Session& leaver, bool wasLeader, bool inBattle) = 0;

protected:
    ~TeamHall() = default;
};

} // namespace gameserver
