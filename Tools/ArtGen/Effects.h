#pragma once
// The battle's and the rewards' effects as one sheet of 64 x 64 cells, pivot at the centre: hit
// sparks, the skills' bullets and blasts, the buffs' looping effects, level-up and reward, and
// the word beside the hit-chain count.

#include "SpriteSheet.h"

SpriteSheet EffectSheet();
