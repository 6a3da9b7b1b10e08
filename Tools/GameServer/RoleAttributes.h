#pragma once
// A role's attribute record as the other families reach it: filled from what it wears, read for
// another role from the store, and told.

#include <cstdint>

#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct088;
}

namespace gameserver
{

class Session;

class RoleAttributes
{
public:
    // The role's attribute record, and the message (10225) that tells it.
    virtual void FillAttributes(const RoleRecord& role, socket_struct::SocketStruct088& out) = 0;
    // Another role's attribute record from the store (the power that room cards and friend lists
    // show); false, logged, when the role cannot be read.
    virtual bool FillStoredAttributes(int64_t roleId, socket_struct::SocketStruct088& out) = 0;
    virtual void SendAttributes(Session& to, const RoleRecord& role) = 0;

protected:
    ~RoleAttributes() = default;
};

} // namespace gameserver
