#pragma once
// The staged gift as the other families reach it: the role's present stage, and the stage told.

#include <cstdint>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

class Session;

class StagedGift
{
public:
    virtual const StagedGiftRule* CurrentGiftStage(int64_t roleId) = 0;
    virtual void SendGiftStage(Session& to, const RoleRecord& role) = 0;

protected:
    ~StagedGift() = default;
};

} // namespace gameserver
