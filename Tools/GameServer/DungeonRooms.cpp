/*
 * Keeps the rooms by number and answers questions about their places. A place is taken when its
 * role is not 0, while its state tells ready, open or locked, so code that seats or removes a
 * member has to set both. A reference to a room holds while others come and go, until that room is
 * removed.
 */
#include "Tools/GameServer/DungeonRooms.h"

#include "Tools/GameServer/TableLookup.h"

namespace gameserver
{

int DungeonRoom::Members() const
{
    int count = 0;
    for (const RoomPlace& place : places)
        count += place.role != 0 ? 1 : 0;
    return count;
}

int DungeonRoom::Capacity() const
{
    int count = 0;
    for (const RoomPlace& place : places)
        count += place.state != kPlaceLocked ? 1 : 0;
    return count;
}

int DungeonRoom::PlaceOf(int64_t role) const
{
    // Role 0 is ruled out because empty places carry it and would match.
    for (int i = 0; i < kRoomPlaces; ++i)
        if (places[i].role == role && role != 0)
            return i;
    return -1;
}

int DungeonRoom::FirstOpenPlace() const
{
    for (int i = 0; i < kRoomPlaces; ++i)
        if (places[i].state == kPlaceOpen)
            return i;
    return -1;
}

std::vector<int64_t> DungeonRoom::MemberRoles() const
{
    std::vector<int64_t> roles;
    for (const RoomPlace& place : places)
        if (place.role != 0)
            roles.push_back(place.role);
    return roles;
}

bool DungeonRoom::AllReady() const
{
    // The leader's own state is passed over, so a leader alone in the room counts as all ready.
    for (const RoomPlace& place : places)
        if (place.role != 0 && place.role != leader && place.state != kPlaceReady)
            return false;
    return true;
}

DungeonRoom& DungeonRooms::Create(int32_t dungeon, int64_t leader)
{
    // Numbers go up from 1 and are not given again after Remove, so an old number cannot lead to a
    // newer room.
    DungeonRoom& room = m_Rooms[m_NextId];
    room.id = m_NextId++;
    room.dungeon = dungeon;
    room.leader = leader;
    room.places[0].role = leader;
    room.places[0].state = kPlaceReady;
    return room;
}

DungeonRoom* DungeonRooms::Find(int32_t id)
{
    return FindValue(m_Rooms, id);
}

void DungeonRooms::Remove(int32_t id) { m_Rooms.erase(id); }

} // namespace gameserver
