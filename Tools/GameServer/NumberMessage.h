#pragma once
// The one-number message (SocketStruct092) that many answers carry: an id, a count or a result.

#include <cstdint>

#include "socket_struct.pb.h"

namespace gameserver
{

inline socket_struct::SocketStruct092 NumberMessage(int32_t value)
{
    socket_struct::SocketStruct092 message;
    message.set_field1(value);
    return message;
}

} // namespace gameserver
