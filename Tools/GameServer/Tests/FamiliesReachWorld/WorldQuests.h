/*
 * Declares a WorldFamily class that adds no members of its own.
 */
#pragma once
#include "Tools/GameServer/WorldFamily.h"

class WorldQuests : public WorldFamily
{
};
