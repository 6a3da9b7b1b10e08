#pragma once
// The workbench's gems: a gem from the gem bag set into an open, empty socket of a worn item, and taken
// out again into the gem bag. Worn items have six sockets, the first two open; another one opens for
// diamonds, ten for each socket already open. Three pieces of a compose recipe's material make one
// of its result. Weapons and armour are enhanced a level at a time for the gold of the enhancement
// table, up to twice the role's level less one. An equipment with an evolve recipe evolves for the
// recipe's required item and materials into its result, keeping its level, sockets and gems. An item
// with an upgrade recipe is used up with the recipe's materials for the recipe's result.

#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Workbench.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldWorkbench : public WorldFamily, public Workbench
{
public:
    explicit WorldWorkbench(WorldContext& context);

    void OnEvolve(Request& r) override;
    void OnItemUpgrade(Request& r, const ItemRecord& item, const EvolveRecipe& recipe) override;
    bool SocketOpen(int64_t item, int32_t socket) override;
    std::string ItemExtra(const ItemRecord& item) override;

private:
    void OnSetGem(Request& r);
    void OnTakeGem(Request& r);
    void OnOpenSocket(Request& r);
    void OnCompose(Request& r);
    void OnEnhance(Request& r);

    bool TakeRecipeItems(Request& r, int64_t role, const EvolveRecipe& recipe, const std::string& what,
                         std::vector<ItemChange>& changes);
};

} // namespace gameserver
