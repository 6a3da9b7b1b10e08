#pragma once
// A role's pending notices as the other families reach them: one posted for the role, and those
// that waited delivered as it enters.

#include <cstdint>

#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

class Session;

class RoleNotices
{
public:
    // A notice for the role (11209): sent at once when it plays, else kept until it enters the game.
    // Call it after the caller's transaction has ended. False when it cannot be stored.
    virtual bool PostNotice(int64_t roleId, const NoticeRecord& notice) = 0;
    // The notices that waited for the entering role.
    virtual void DeliverNotices(Session& to) = 0;

protected:
    ~RoleNotices() = default;
};

} // namespace gameserver
