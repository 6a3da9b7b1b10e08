#pragma once
// The dungeon room lobby (list, create, join, quick join, leave, ready, kick, lock, start) and
// leaving it; the room's battle itself is in WorldRoomBattle.cpp.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/RoomMembers.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldRooms : public WorldFamily, public RoomMembers
{
public:
    WorldRooms(WorldContext& context, BattleStore& battles, DungeonRooms& rooms);

    void LeaveRoom(Session& session) override;
    void SendToRoom(const DungeonRoom& room, int32_t id, const google::protobuf::Message& body) override;
    DungeonRoom* RequestedRoom(Request& r, int32_t id) override;

private:
    void OnRoomList(Request& r);
    void OnRoomCreate(Request& r);
    void OnRoomJoin(Request& r);
    void OnRoomQuickJoin(Request& r);
    void OnRoomLeave(Request& r);
    void OnRoomPlace(Request& r);
    void OnRoomStart(Request& r);
    void OnRoomBattleLeave(Request& r);
    void JoinRoom(Session& session, DungeonRoom& room);

    BattleStore& m_Battles;
    DungeonRooms& m_Rooms;
};

} // namespace gameserver
