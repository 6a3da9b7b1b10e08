/*
 * Paints the battle's goods, each on a cell of its own, and gathers them in a sheet with a single
 * look. GoodsSheet walks a table of names and drawing functions; a row's place in it is both the
 * clip's place and its cell number, from 0 for the closed chest to 5 for the gate. The drawing
 * functions paint from back to front, an ink shape first and a slightly smaller coloured one over
 * it.
 */
#include "Goods.h"

#include <cmath>
#include <functional>

namespace
{
constexpr int kCell = 64;

// The ink lies outside the given box, 2 pixels on each side: a chest body down to y = 60 ends at
// 62, the height of the sheet's pivot, and the gate's posts at 62 end on the cell's edge, 64.
void Box(Canvas& c, float x0, float y0, float x1, float y1, Rgba fill)
{
    c.FillRect(x0 - 2, y0 - 2, x1 + 2, y1 + 2, kInk);
    c.FillRect(x0, y0, x1, y1, fill);
}

void Chest(Canvas& c, bool open)
{
    const Rgba wood = MakeRgba(160, 90, 45), gold = MakeRgba(240, 200, 60);
    Box(c, 10, 36, 54, 60, wood);
    c.FillRect(10, 44, 54, 47, gold);
    if (open)
    {
        Box(c, 10, 14, 54, 26, Shade(wood, 0.8f));
        c.FillRect(12, 28, 52, 36, MakeRgba(60, 30, 20));
        c.FillEllipse(24, 33, 5, 4, gold);
        c.FillEllipse(34, 31, 5, 4, Shade(gold, 1.2f));
        c.FillEllipse(42, 34, 4, 3, gold);
        return;
    }
    c.FillEllipse(32, 36, 24, 12, kInk);
    c.FillEllipse(32, 36, 22, 10, Shade(wood, 1.1f));
    c.FillRect(8, 36, 56, 38, kInk);
    Box(c, 29, 38, 35, 46, gold);
}

void Orb(Canvas& c)
{
    // The halo goes first; the ink disc hides its middle and leaves a glow between radius 12 and
    // 16.
    c.FillEllipse(32, 40, 16, 16, MakeRgba(255, 80, 80, 90));
    c.FillEllipse(32, 40, 12, 12, kInk);
    c.FillEllipse(32, 40, 10.5f, 10.5f, MakeRgba(220, 40, 50));
    c.FillEllipse(28, 36, 4, 3, MakeRgba(255, 220, 220));
}

void Barrel(Canvas& c, bool broken)
{
    const Rgba wood = MakeRgba(150, 100, 55), hoop = MakeRgba(110, 110, 120);
    if (broken)
    {
        c.FillPolygon({ { 12, 60 }, { 16, 44 }, { 24, 50 }, { 30, 40 }, { 38, 52 }, { 46, 42 }, { 52, 60 } }, kInk);
        c.FillPolygon({ { 15, 58 }, { 18, 47 }, { 24, 53 }, { 30, 44 }, { 38, 55 }, { 45, 46 }, { 49, 58 } }, wood);
        c.FillRect(14, 54, 50, 57, hoop);
        c.Stroke({ 6, 60 }, { 14, 52 }, 4, wood);
        c.Stroke({ 52, 50 }, { 60, 58 }, 4, wood);
        return;
    }
    c.FillEllipse(32, 40, 18, 22, kInk);
    c.FillEllipse(32, 40, 16, 20, wood);
    for (const float y : { 26.0f, 54.0f })
        c.FillRect(17, y - 2, 47, y + 2, hoop);
    for (const float x : { 26.0f, 38.0f })
        c.FillRect(x - 1, 22, x + 1, 58, Shade(wood, 0.8f));
}

void Gate(Canvas& c)
{
    const Rgba stone = MakeRgba(140, 140, 150);
    Box(c, 8, 14, 18, 62, stone);
    Box(c, 46, 14, 56, 62, stone);
    Box(c, 6, 8, 58, 16, Shade(stone, 1.1f));
    c.FillRect(18, 16, 46, 62, MakeRgba(120, 200, 255, 140));
    // The sparks zigzag: x runs 24, 30, 36, 42 while y alternates between 34 and 43.
    for (int i = 0; i < 4; ++i)
        c.FillEllipse(24.0f + 6 * i, 24.0f + 9 * (i % 2) + 10, 2, 2, MakeRgba(255, 255, 255, 220));
}

struct GoodsSpec
{
    const char* name;
    std::function<void(Canvas&)> draw;
    bool ownSet = true;  // an opened look is the goods graph's clip only, never a table's sprite set
};
}

SpriteSheet GoodsSheet()
{
    const GoodsSpec goods[] = {
        { "chest_closed", [](Canvas& c) { Chest(c, false); } }, { "chest_open", [](Canvas& c) { Chest(c, true); }, false },
        { "orb_red", Orb }, { "barrel", [](Canvas& c) { Barrel(c, false); } },
        { "barrel_broken", [](Canvas& c) { Barrel(c, true); }, false }, { "gate", Gate },
    };
    SpriteSheet sheet;
    sheet.name = "goods";
    sheet.cellWidth = kCell;
    sheet.cellHeight = kCell;
    sheet.pivotX = kCell / 2.0f;
    sheet.pivotY = kCell - 2.0f;
    sheet.looks.resize(1);
    for (const GoodsSpec& spec : goods)
    {
        SheetClip clip;
        clip.name = spec.name;
        clip.firstCell = int(sheet.looks[0].size());
        clip.cells = 1;
        clip.framesPerCell = 10;
        clip.wrapMode = 2;
        clip.ownSet = spec.ownSet;
        sheet.clips.push_back(clip);
        // A fresh canvas per good, so that no cell carries the strokes of the one before.
        Canvas cell(kCell, kCell);
        spec.draw(cell);
        sheet.looks[0].push_back(cell);
    }
    return sheet;
}
