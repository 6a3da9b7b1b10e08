#pragma once
// The battle's pieces of the interface skin: the grade's one to three stars of the result view,
// the result view's panel and the plate of the battle's dialogue line; and the single stars, lit
// and unlit, that tell a quest's quality.

#include <string>
#include <vector>

#include "Canvas.h"

struct SkinPiece
{
    std::string name;  // "grade c", "grade b", "grade a", "result panel", "dialogue", "star lit", "star unlit"
    int border;        // the sliced frame's border on every side (0: not sliced)
    Canvas picture;
};

std::vector<SkinPiece> BattleSkinPieces();
std::vector<SkinPiece> QualityStarPieces();
