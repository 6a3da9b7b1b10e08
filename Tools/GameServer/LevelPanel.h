#pragma once
// The level reward panel as the other families reach it: whether it is open, its state and claims
// told, and its unlocks in the snapshot.

#include <cstdint>

#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct204;
}

namespace gameserver
{

class Session;

class LevelPanel
{
public:
    virtual bool LevelPanelOpen(int64_t roleId) = 0;
    // The opened counter (0 closed, 1 opened now, 2 before) and, when open, the panel's refresh
    // (12810).
    virtual void SendLevelPanelState(Session& to, int32_t state) = 0;
    // At entry: the claimed rows, then the opened counter.
    virtual void SendLevelPanelClaims(Session& to) = 0;
    // The snapshot's unlock ids (the claimed levels) and its unlock state of the opened rewards.
    virtual void FillLevelPanelUnlocks(const RoleRecord& role, socket_struct::SocketStruct204& out) = 0;

protected:
    ~LevelPanel() = default;
};

} // namespace gameserver
