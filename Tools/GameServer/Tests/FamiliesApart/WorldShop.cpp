#include "Tools/GameServer/WorldShop.h"

#include "Tools/GameServer/WorldQuests.h"
