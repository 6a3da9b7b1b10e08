#include "Tools/GameServer/WorldQuests.h"
#include "Tools/GameServer/WorldShop.h"
