/*
 * Declares a class that takes everything it has from WorldFamily.
 */
#pragma once
#include "Tools/GameServer/WorldFamily.h"

class WorldShop : public WorldFamily
{
};
