#pragma once
// The battle's pieces of the interface skin: the grade's one to three stars of the result view,
// the result view's panel and the plate of the battle's dialogue line.

#include <string>
#include <vector>

#include "Canvas.h"

struct SkinPiece
{
    std::string name;  // "grade c", "grade b", "grade a", "result panel", "dialogue"
    int border;        // the sliced frame's border on every side (0: not sliced)
    Canvas picture;
};

std::vector<SkinPiece> BattleSkinPieces();
