#pragma once
// The shops: the merchant's and the mall's goods, offered to a role as it enters the game and bought
// by their goods id for gold or diamonds, within the server's stock and the role's daily limit.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldShop : public WorldFamily
{
public:
    WorldShop(WorldContext& context, World& world);

private:
    void OnMallBuy(Request& r);
};

} // namespace gameserver
