/*
 * Defines a World member beside a WorldShop one, which calls m_World.
 */
#include "Tools/GameServer/WorldShop.h"

bool World::PayForItem(Request& r)
{
    return true;
}

void WorldShop::OnEnter(Request& r)
{
    m_World.SendShopGoods(r.session);
}
