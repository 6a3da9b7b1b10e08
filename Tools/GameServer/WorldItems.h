#pragma once
// Items: use (wearing equipment, drinking a potion, training with the training's cost item), taking
// equipment off, selling and sorting; what the role wears changed, its attributes follow.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldItems : public WorldFamily
{
public:
    WorldItems(WorldContext& context, World& world);

private:
    void OnUseItem(Request& r);
    void OnUnequip(Request& r);
    void OnSellItem(Request& r);
    void OnSortBag(Request& r);
};

} // namespace gameserver
