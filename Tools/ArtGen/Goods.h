#pragma once
// The battle's goods as one sheet of 64 x 64 cells standing on their bottom edge: the chest closed
// and open, the heal orb, the barrel whole and broken, the exit gate. Each is a clip of its own
// (the goods graph's cells), and those the goods table names are sprite sets of the same name
// ("chest_closed", ...); the opened looks are clips only.

#include "SpriteSheet.h"

SpriteSheet GoodsSheet();
