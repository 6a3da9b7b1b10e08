#pragma once
// The dungeon rooms' battles as the other families reach them: who still fights, the host gone
// and the battle's end once all have settled.

#include <vector>

#include "Tools/GameServer/DungeonRooms.h"

namespace gameserver
{

class Session;

class RoomBattles
{
public:
    // The host left a battle not yet decided: the members still fighting hear it cannot go on.
    virtual void TellHostGone(DungeonRoom& room) = 0;
    // The members still fighting the room's battle.
    virtual std::vector<Session*> RoomFighters(const DungeonRoom& room) = 0;
    // Once no member fights any more, the room waits in the lobby again.
    virtual void EndRoomBattleWhenSettled(DungeonRoom& room) = 0;

protected:
    ~RoomBattles() = default;
};

} // namespace gameserver
