#pragma once
// The level reward panel: the role opens its rewards once, for diamonds (12801, answered by 12810
// and the opened counter); then each row is claimed once the role has the row's level (12802),
// confirmed as a claimed level (11005) as the book's pages are and told with its rewards as an
// unlock (12811). The entry snapshot lists the claimed levels as the unlock ids and the opened
// state as unlock state 22; after entry the role is told the opened counter and, when its rewards
// are open, the panel's refresh (12810), for the client to count the rows waiting.

#include "Tools/GameServer/LevelPanel.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldLevelPanel : public WorldFamily, public LevelPanel
{
public:
    explicit WorldLevelPanel(WorldContext& context);

    bool LevelPanelOpen(int64_t roleId) override;
    void SendLevelPanelState(Session& to, int32_t state) override;
    void SendLevelPanelClaims(Session& to) override;
    void FillLevelPanelUnlocks(const RoleRecord& role, socket_struct::SocketStruct204& out) override;

private:
    // The level reward panel: its rewards opened once for diamonds, then
    // each row claimed once at its level.
    void OnOpenLevelPanel(Request& r);
    void OnLevelPanelReward(Request& r);
};

} // namespace gameserver
