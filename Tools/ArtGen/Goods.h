#pragma once
// The battle's goods as one sheet of 64 x 64 cells standing on their bottom edge: the chest closed
// and open, the heal orb, the barrel whole and broken, the exit gate. Each is a clip of its own
// and a sprite set named as the goods table names it ("chest_closed", ...).

#include "SpriteSheet.h"

SpriteSheet GoodsSheet();
