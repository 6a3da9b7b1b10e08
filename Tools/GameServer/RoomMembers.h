#pragma once
// The dungeon rooms as the other families reach them: a member leaving, what the room hears and
// the room a request names.

#include <cstdint>

#include <google/protobuf/message.h>

#include "Tools/GameServer/DungeonRooms.h"

namespace gameserver
{

struct Request;
class Session;

class RoomMembers
{
public:
    // The session leaves its room; the others hear it and the next member leads.
    virtual void LeaveRoom(Session& session) = 0;
    virtual void SendToRoom(const DungeonRoom& room, int32_t id, const google::protobuf::Message& body) = 0;
    // The room the request's first field names, with the session in it; nullptr (refused) if not.
    virtual DungeonRoom* RequestedRoom(Request& r, int32_t id) = 0;

protected:
    ~RoomMembers() = default;
};

} // namespace gameserver
