/*
 * Gives back the server number while World's clock is above 0.
 */
#include "Tools/GameServer/World.h"

int32_t WorldShop::GoodsLeft(int32_t server)
{
    return World::NowSeconds() > 0 ? server : 0;
}
