#pragma once
// The staged gift: its stages are claimed one after the other, each once the role has reached the
// stage's level. The role's stage is told as the stage id (12212) and its state (12214: 0 not yet
// claimable, 1 claimable, 2 just claimed); -1 follows the last stage.

#include "Tools/GameServer/StagedGift.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldStagedGift : public WorldFamily, public StagedGift
{
public:
    explicit WorldStagedGift(WorldContext& context);

    const StagedGiftRule* CurrentGiftStage(int64_t roleId) override;
    void SendGiftStage(Session& to, const RoleRecord& role) override;

private:
    void OnStagedGiftClaim(Request& r);
};

} // namespace gameserver
