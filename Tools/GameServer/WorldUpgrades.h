#pragma once
// The upgradeable entries of a role (the upgrade table's rows): each entry's level and its place in
// the four-place upgrade queue, told one entry a message (11307) on entering the game and after a
// queue change. Raising an entry (10703) asks the player's level the entry's next level names, its
// prerequisite entry raised once and the gold of the next level; the raised entry is told by 11308
// (which selects it on the list) and, as every change, by 11307 (which the other views refresh on).
// An entry joins the queue's first free place (10706) and leaves its place (10707).

#include "Tools/GameServer/Upgradeables.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldUpgrades : public WorldFamily, public Upgradeables
{
public:
    explicit WorldUpgrades(WorldContext& context);

    void SendUpgrades(Session& to) override;

private:
    void OnUpgradeEntry(Request& r);
    void OnEnqueueUpgrade(Request& r);
    void OnDequeueUpgrade(Request& r);
};

} // namespace gameserver
