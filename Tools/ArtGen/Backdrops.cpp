/*
 * Paints the scenery from plain shapes in code: the town in three layers, two battle grounds, the
 * chapter maps, the stage pictures, the loading screen, the launch image and the icon. Small
 * helpers draw one hill range, tree, house or crest onto a canvas, and a function per picture
 * calls them from back to front, so the order of the calls decides what covers what. There is no
 * random source; scatter comes from fixed seeds and remainders, which keeps the output the same on
 * each run. GameBackdrops and StagePictures stretch their results to texture sizes, while
 * LaunchImage and DesktopIcon return theirs as drawn.
 */
#include "Backdrops.h"

#include <cmath>

#include "FigureSheets.h"

namespace
{
// The size shared by the town layers and the battle grounds; the layers must agree on it, since
// Composite lays them over one another at (0, 0).
constexpr int kWide = 960, kHigh = 320;

// The three weights add up to 1, so the result stays within -1 and 1. The seed shifts each sine by
// a different amount, so another seed gives another outline and not just the same one moved
// sideways.
float Wave(float x, float seed) { return std::sin(x * 0.011f + seed) * 0.6f + std::sin(x * 0.027f + seed * 2.3f) * 0.3f + std::sin(x * 0.061f + seed * 0.7f) * 0.1f; }

// The ridge stays between baseY - height and baseY, because the wave is brought into 0 to 1 first.
// The shape is filled down to the canvas's bottom edge, so whatever belongs in front has to be
// drawn afterwards.
void Hills(Canvas& canvas, float baseY, float height, float seed, Rgba colour)
{
    std::vector<Point> outline { { 0, float(canvas.Height()) } };
    // Steps of 8 land exactly on the right edge for the widths used here, 960 and 480; the corner
    // point after the loop then closes the shape straight down.
    for (int x = 0; x <= canvas.Width(); x += 8)
        outline.push_back({ float(x), baseY - height * (0.5f + 0.5f * Wave(float(x), seed)) });
    outline.push_back({ float(canvas.Width()), float(canvas.Height()) });
    canvas.FillPolygon(outline, colour);
}

void Cloud(Canvas& canvas, float x, float y, float size)
{
    const Rgba white = MakeRgba(255, 255, 255, 200);
    canvas.FillEllipse(x, y, 30 * size, 12 * size, white);
    canvas.FillEllipse(x - 18 * size, y + 3 * size, 18 * size, 9 * size, white);
    canvas.FillEllipse(x + 14 * size, y - 6 * size, 16 * size, 11 * size, white);
}

// ground is the y of the trunk's foot and y grows downwards; the crown's top lies 60 * size above
// it.
void Tree(Canvas& canvas, float x, float ground, float size, Rgba leaves)
{
    canvas.FillRect(x - 4 * size, ground - 30 * size, x + 4 * size, ground, MakeRgba(110, 70, 40));
    canvas.FillEllipse(x, ground - 42 * size, 20 * size, 18 * size, Shade(leaves, 0.8f));
    canvas.FillEllipse(x - 8 * size, ground - 48 * size, 13 * size, 12 * size, leaves);
    canvas.FillEllipse(x + 9 * size, ground - 36 * size, 10 * size, 9 * size, Shade(leaves, 1.15f));
}

void Pine(Canvas& canvas, float x, float ground, float size, Rgba colour)
{
    canvas.FillRect(x - 3 * size, ground - 12 * size, x + 3 * size, ground, MakeRgba(90, 60, 35));
    // The tiers go from the bottom up, each narrower, lighter and painted over the one below. At
    // size 1 they span 12 to 40, 28 to 56 and 44 to 72 above the ground, so they overlap and the
    // lowest starts where the trunk ends.
    for (int i = 0; i < 3; ++i)
    {
        const float top = ground - (30 + 16 * i) * size, wide = (20 - 4 * i) * size;
        canvas.FillPolygon({ { x, top - 10 * size }, { x - wide, top + 18 * size }, { x + wide, top + 18 * size } }, Shade(colour, 0.9f + 0.1f * i));
    }
}

struct House
{
    // x is the middle of the front, and height reaches the eaves only: the roof adds 0.45 of the
    // width on top.
    float x, width, height;
    Rgba wall, roof;
    int sign;  // what hangs beside the door: 0 none, 1 anvil, 2 awning, 3 banner, 4 letter, 5 tower
};

// Dark shapes go down first and slightly smaller coloured ones over them, which leaves the rim as
// an outline. The order matters: a wall painted before its outline would vanish.
void DrawHouse(Canvas& canvas, const House& house, float ground)
{
    const Rgba outline = MakeRgba(50, 36, 30);
    const float left = house.x - house.width / 2, right = house.x + house.width / 2, top = ground - house.height;
    canvas.FillRect(left - 2, top - 2, right + 2, ground, outline);
    canvas.FillRect(left, top, right, ground, house.wall);
    canvas.FillPolygon({ { left - 12, top + 2 }, { house.x, top - house.width * 0.45f }, { right + 12, top + 2 } }, outline);
    canvas.FillPolygon({ { left - 8, top }, { house.x, top - house.width * 0.45f + 4 }, { right + 8, top } }, house.roof);
    canvas.FillRect(house.x - 10, ground - 30, house.x + 10, ground, MakeRgba(110, 70, 40));
    canvas.FillEllipse(house.x + 6, ground - 15, 1.5f, 1.5f, MakeRgba(240, 200, 80));
    // The windows' middles sit a fifth of the width in from each side, so they move with the house
    // while the door keeps its size. At width 80 they are 24 from the centre and reach in to 15,
    // clear of the door's 10.
    for (const float wx : { left + house.width * 0.2f, right - house.width * 0.2f })
    {
        canvas.FillRect(wx - 9, top + 14, wx + 9, top + 32, outline);
        canvas.FillRect(wx - 7, top + 16, wx + 7, top + 30, MakeRgba(255, 230, 140));
        canvas.FillRect(wx - 1, top + 16, wx + 1, top + 30, outline);
    }
    // Drawn after the house, so a sign may lie over the wall or roof. Several reach past the right
    // wall, so the next house needs room: the tower of the house at 380 has its roof end at 460,
    // and the roof of the one at 540 starts at 473.
    switch (house.sign)
    {
    case 1:
        canvas.FillRect(right - 24, top - house.width * 0.35f, right - 12, top, MakeRgba(110, 100, 100));
        canvas.FillEllipse(right - 18, top - house.width * 0.35f - 10, 10, 7, MakeRgba(200, 200, 200, 150));
        canvas.FillPolygon({ { right + 4, ground - 10 }, { right + 34, ground - 10 }, { right + 28, ground - 4 }, { right + 10, ground - 4 } },
                           MakeRgba(60, 60, 70));
        canvas.FillRect(right + 14, ground - 4, right + 24, ground, MakeRgba(60, 60, 70));
        break;
    case 2:
        // Six slanted stripes share the house's width, the lower edge shifted 3 to the right; odd
        // ones are pale and even ones red.
        for (int i = 0; i < 6; ++i)
            canvas.FillPolygon({ { left + i * house.width / 6, ground - 42 }, { left + (i + 1) * house.width / 6, ground - 42 },
                                 { left + (i + 1) * house.width / 6 + 3, ground - 32 }, { left + i * house.width / 6 + 3, ground - 32 } },
                               i % 2 ? MakeRgba(250, 250, 240) : MakeRgba(220, 60, 50));
        break;
    case 3:
        // The pole starts 30 above the roof's peak and runs 6 below it, so no gap shows at the
        // tip.
        canvas.FillRect(house.x - 2, top - house.width * 0.45f - 30, house.x + 2, top - house.width * 0.45f + 6, outline);
        canvas.FillPolygon({ { house.x + 2, top - house.width * 0.45f - 30 }, { house.x + 30, top - house.width * 0.45f - 24 },
                             { house.x + 2, top - house.width * 0.45f - 16 } },
                           MakeRgba(40, 70, 170));
        break;
    case 4:
        canvas.FillRect(right + 6, ground - 40, right + 10, ground, outline);
        canvas.FillRect(right - 2, ground - 54, right + 20, ground - 38, MakeRgba(60, 100, 200));
        canvas.FillRect(right + 2, ground - 51, right + 16, ground - 41, MakeRgba(250, 248, 235));
        break;
    case 5:
        canvas.FillRect(right + 10, ground - house.height - 70, right + 34, ground, outline);
        canvas.FillRect(right + 12, ground - house.height - 68, right + 32, ground, MakeRgba(150, 120, 90));
        canvas.FillPolygon({ { right + 4, ground - house.height - 68 }, { right + 22, ground - house.height - 96 }, { right + 40, ground - house.height - 68 } },
                           MakeRgba(40, 130, 120));
        break;
    default:
        break;
    }
}

Canvas TownSky()
{
    // The sky is the one town layer painted over its whole area, so it has to lie at the bottom of
    // the composite.
    Canvas canvas(kWide, kHigh);
    canvas.FillGradient(0, 0, kWide, kHigh, MakeRgba(110, 170, 235), MakeRgba(200, 230, 250));
    for (int i = 0; i < 6; ++i)
        Cloud(canvas, 80.0f + 160 * i, 40.0f + 18 * (i % 3), 0.8f + 0.1f * (i % 2));
    // The ridges run within 120 to 190 and then 175 to 215; the nearer, darker range is painted
    // second and hides the foot of the farther one.
    Hills(canvas, 190, 70, 1.0f, MakeRgba(120, 170, 120));
    Hills(canvas, 215, 40, 4.0f, MakeRgba(90, 150, 90));
    return canvas;
}

Canvas TownBuildings()
{
    Canvas canvas(kWide, kHigh);
    // The ground layer starts at 228, so when it is laid over this one it covers the lowest 4
    // pixels of the houses and no gap shows under them. Moving either number means checking the
    // other.
    const float ground = 232;
    // The elder's hall, the smithy, the scout's house with the watchtower, the shop, the union
    // hall and the post office, left to right as the town scene places their people.
    const House houses[] = {
        { 90, 110, 80, MakeRgba(235, 220, 190), MakeRgba(120, 70, 150), 0 }, { 240, 100, 70, MakeRgba(170, 150, 130), MakeRgba(90, 80, 80), 1 },
        { 380, 80, 66, MakeRgba(220, 200, 160), MakeRgba(40, 130, 120), 5 }, { 540, 110, 72, MakeRgba(245, 230, 200), MakeRgba(220, 160, 40), 2 },
        { 700, 120, 90, MakeRgba(210, 210, 225), MakeRgba(40, 60, 140), 3 }, { 850, 96, 70, MakeRgba(240, 225, 205), MakeRgba(200, 90, 40), 4 },
    };
    // The trees go first, so the houses stand in front of them.
    for (int i = 0; i < 9; ++i)
        Tree(canvas, 20.0f + 115 * i, ground + 2, 0.9f, MakeRgba(70, 140, 60));
    for (const House& house : houses)
        DrawHouse(canvas, house, ground);
    return canvas;
}

Canvas TownGround()
{
    Canvas canvas(kWide, kHigh);
    canvas.FillGradient(0, 228, kWide, kHigh, MakeRgba(120, 180, 80), MakeRgba(80, 140, 60));
    // The outline runs along the upper edge to the right and back along the lower edge to the
    // left. Walking both in the same direction would make the polygon cross itself.
    std::vector<Point> path { { 0, 262 } };
    for (int x = 0; x <= kWide; x += 20)
        path.push_back({ float(x), 256 + 6 * Wave(float(x), 2.0f) });
    for (int x = kWide; x >= 0; x -= 20)
        path.push_back({ float(x), 296 + 6 * Wave(float(x), 5.0f) });
    canvas.FillPolygon(path, MakeRgba(215, 190, 140));
    for (int i = 0; i < 40; ++i)
    {
        // The remainders spread the tufts without a random source. Even i give a y of 240 to 250,
        // above the path, and odd i 305 to 315, below it: i = 3 gives x = 291 and y = 240 + 3 + 64
        // = 307.
        const float x = float((i * 97) % kWide), y = 240.0f + float((i * 53) % 12) + (i % 2 ? 64 : 0);
        canvas.Stroke({ x, y }, { x - 3, y - 7 }, 2, MakeRgba(60, 120, 50));
        canvas.Stroke({ x, y }, { x + 3, y - 7 }, 2, MakeRgba(60, 120, 50));
    }
    return canvas;
}

Canvas Composite(const std::vector<const Canvas*>& layers)
{
    // The first layer sets the size, so the list must not be empty. Later layers cover earlier
    // ones.
    Canvas canvas(layers.front()->Width(), layers.front()->Height());
    for (const Canvas* layer : layers)
        canvas.Draw(*layer, 0, 0);
    return canvas;
}

// A battle ground's wave areas: three patches of floor side by side (a stage's areas follow one
// another from the left), drawn at that scale of their full size.
void WaveAreas(Canvas& canvas, float scale, Rgba colour)
{
    // The centres 160, 480 and 800 are the middles of three thirds 320 wide; at scale 1 a patch
    // reaches 130 to either side, which leaves 60 between neighbours.
    for (int i = 0; i < 3; ++i)
        canvas.FillEllipse(160.0f + 320 * i, 245, 130 * scale, 40 * scale, colour);
}

// The first chapter's ground: a forest road, the wave areas as three lighter clearings.
Canvas ForestGround()
{
    Canvas canvas(kWide, kHigh);
    canvas.FillGradient(0, 0, kWide, kHigh, MakeRgba(150, 200, 240), MakeRgba(220, 240, 220));
    Hills(canvas, 150, 50, 2.0f, MakeRgba(70, 120, 80));
    for (int i = 0; i < 14; ++i)
        Pine(canvas, 10.0f + 72 * i, 170, 1.1f, MakeRgba(40, 100, 60));
    // The meadow starts at 160 and is painted after the pines, which stand at 170, so it buries
    // the lowest 10 pixels of their trunks.
    canvas.FillGradient(0, 160, kWide, kHigh, MakeRgba(100, 160, 70), MakeRgba(70, 120, 50));
    WaveAreas(canvas, 1, MakeRgba(130, 180, 90));
    // These stand at 330, below the canvas's edge at 320, so they read as the nearest row; their
    // crowns rise to 252, in front of the clearings' lower part.
    for (int i = 0; i < 10; ++i)
        Tree(canvas, 50.0f + 100 * i, 330, 1.3f, MakeRgba(50, 110, 50));
    return canvas;
}

// The second chapter's ground: a mine gallery with beams, rails and crystals, the wave areas as
// three pools of lantern light on the floor.
Canvas MineGround()
{
    Canvas canvas(kWide, kHigh);
    canvas.FillGradient(0, 0, kWide, kHigh, MakeRgba(40, 34, 44), MakeRgba(80, 66, 60));
    Hills(canvas, 60, 40, 3.0f, MakeRgba(60, 50, 58));
    canvas.FillGradient(0, 170, kWide, kHigh, MakeRgba(90, 76, 66), MakeRgba(60, 50, 46));
    // The second, smaller and lighter set lies inside the first and has to follow it, or the
    // larger one would hide it.
    WaveAreas(canvas, 1, MakeRgba(120, 100, 78));
    WaveAreas(canvas, 0.7f, MakeRgba(140, 118, 88));
    // A frame is two posts 110 apart with a beam across and a lantern between them. The posts end
    // at 175, 5 below the floor's top edge, so they must be drawn after the floor. The last frame
    // starts at 910, so its right post falls outside the picture.
    for (int i = 0; i < 6; ++i)
    {
        const float x = 60.0f + 170 * i;
        canvas.FillRect(x - 6, 40, x + 6, 175, MakeRgba(120, 80, 40));
        canvas.FillRect(x - 6 + 110, 40, x + 6 + 110, 175, MakeRgba(120, 80, 40));
        canvas.FillRect(x - 12, 34, x + 122, 46, MakeRgba(140, 95, 50));
        canvas.FillEllipse(x + 55, 60, 16, 16, MakeRgba(255, 200, 90, 80));
        canvas.FillEllipse(x + 55, 60, 5, 6, MakeRgba(255, 220, 120));
    }
    for (int i = 0; i < 9; ++i)
    {
        // The feet cycle through 150, 160 and 170, so the crystals sit on the wall, down to the
        // floor's edge.
        const float x = 40.0f + 110 * i, y = 150.0f + 10 * (i % 3);
        canvas.FillPolygon({ { x, y }, { x + 6, y - 22 }, { x + 12, y } }, MakeRgba(140, 220, 250));
        canvas.FillPolygon({ { x + 8, y }, { x + 16, y - 14 }, { x + 20, y } }, MakeRgba(100, 180, 240));
    }
    canvas.FillRect(0, 280, kWide, 284, MakeRgba(150, 150, 160));
    canvas.FillRect(0, 300, kWide, 304, MakeRgba(150, 150, 160));
    for (int x = 0; x < kWide; x += 24)
        canvas.FillRect(float(x), 278, float(x + 10), 306, MakeRgba(100, 70, 40, 160));
    return canvas;
}

// A piece of a chapter's scenery standing on the ground at (x, ground): a pine of the forest or a
// heap of the mine.
void Landmark(Canvas& canvas, bool mine, float x, float ground, float size)
{
    // The two are not equally tall: a heap is 44 * size high and a pine 72 * size.
    if (mine)
        canvas.FillPolygon({ { x - 26 * size, ground }, { x, ground - 44 * size }, { x + 26 * size, ground } }, MakeRgba(140, 120, 110));
    else
        Pine(canvas, x, ground, size, MakeRgba(60, 120, 70));
}

// A chapter map: parchment, the chapter's scenery above and below the row of its three stages, and
// the path through them. The stages lie where the chapter window's nodes stand (their pictures'
// centres), so that each node covers its stop; the middle of the lower band is left to the counter.
Canvas ChapterMap(bool mine)
{
    Canvas canvas(480, 320);
    canvas.FillGradient(0, 0, 480, 320, MakeRgba(240, 225, 185), MakeRgba(220, 195, 145));
    canvas.FillRect(0, 0, 480, 6, MakeRgba(150, 110, 60));
    canvas.FillRect(0, 314, 480, 320, MakeRgba(150, 110, 60));
    for (int i = 0; i < 7; ++i)
    {
        const float x = 40.0f + 65 * i;
        Landmark(canvas, mine, x, 56.0f + 4 * (i % 2), 0.5f);
        // Columns 2 to 4, at x = 170, 235 and 300, stay empty in the lower row for the counter.
        if (i < 2 || i > 4)
            Landmark(canvas, mine, x, 262.0f - 4 * (i % 2), 0.5f);
    }
    const Point stages[] = { { 86, 105 }, { 240, 105 }, { 394, 105 } };
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 10; ++k)
        {
            // t stops at 0.9 because the next stop begins there. The sine is 0 at t = 0 and t = 1,
            // so the path meets both stops at their own height: for the first pair k = 2 gives x =
            // 116.8 and y about 110.7, and k = 5 gives (163, 105).
            const float t = k / 10.0f;
            const Point p { stages[i].x + (stages[i + 1].x - stages[i].x) * t, stages[i].y + 6 * std::sin(2 * kPi * t) };
            canvas.FillEllipse(p.x, p.y, 3, 3, MakeRgba(140, 60, 40));
        }
    // Painted after the dots, so a stop covers the ones at its centre.
    for (const Point& stage : stages)
    {
        canvas.FillEllipse(stage.x, stage.y, 18, 18, MakeRgba(80, 50, 30));
        canvas.FillEllipse(stage.x, stage.y, 15, 15, mine ? MakeRgba(120, 140, 170) : MakeRgba(110, 170, 90));
    }
    return canvas;
}

// The pictures of the copies' stages on the chapter map (96 x 64), each its place at a glance.
enum class StageScene { Forest, MineGate, SunkenHall, Depths, Heart, Throne, Trial };

Canvas StagePicture(StageScene scene)
{
    Canvas canvas(96, 64);
    // True for SunkenHall, Depths, Heart and Throne, which get the dark backdrop. A scene added to
    // the enum counts as underground unless it is named here too.
    const bool under = scene != StageScene::Forest && scene != StageScene::MineGate && scene != StageScene::Trial;
    canvas.FillGradient(0, 0, 96, 64, under ? MakeRgba(50, 44, 52) : MakeRgba(130, 190, 240), under ? MakeRgba(90, 76, 70) : MakeRgba(200, 230, 250));
    canvas.FillRect(0, 50, 96, 64, under ? MakeRgba(70, 58, 50) : MakeRgba(90, 150, 70));
    // Each case paints over the shared background and floor, and the frame follows. There is no
    // default, so a scene without a case would come out as a bare background.
    switch (scene)
    {
    case StageScene::Forest:
        for (int i = 0; i < 5; ++i)
            Pine(canvas, 10.0f + 19 * i, 54.0f + 3 * (i % 2), 0.55f, MakeRgba(50, 110, 60));
        break;
    case StageScene::MineGate:
        canvas.FillPolygon({ { 8, 52 }, { 48, 8 }, { 88, 52 } }, MakeRgba(140, 120, 110));
        canvas.FillEllipse(48, 44, 14, 16, MakeRgba(30, 24, 30));
        // The posts and the lintel come after the dark mouth and cover its left, right and upper
        // edges.
        canvas.FillRect(32, 30, 36, 52, MakeRgba(120, 80, 40));
        canvas.FillRect(60, 30, 64, 52, MakeRgba(120, 80, 40));
        canvas.FillRect(30, 28, 66, 32, MakeRgba(140, 95, 50));
        break;
    case StageScene::SunkenHall:
        for (int i = 0; i < 4; ++i)
            canvas.FillRect(12.0f + 22 * i, 12, 20.0f + 22 * i, 50, MakeRgba(170, 165, 150));
        canvas.FillRect(0, 8, 96, 14, MakeRgba(150, 145, 130));
        // The water goes over the columns, which end at 50, so their lowest 10 pixels stand in it;
        // the ripples then lie on top.
        canvas.FillRect(0, 40, 96, 64, MakeRgba(60, 120, 170, 210));
        for (int i = 0; i < 6; ++i)
            canvas.FillRect(4.0f + 16 * i, 44, 12.0f + 16 * i, 46, MakeRgba(150, 200, 240));
        break;
    case StageScene::Depths:
        canvas.FillRect(0, 54, 96, 56, MakeRgba(150, 150, 160));
        canvas.FillRect(0, 60, 96, 62, MakeRgba(150, 150, 160));
        canvas.FillRect(30, 38, 66, 54, MakeRgba(110, 80, 50));
        canvas.FillRect(32, 34, 64, 40, MakeRgba(120, 120, 130));
        canvas.FillEllipse(38, 56, 4, 4, kInk);
        canvas.FillEllipse(58, 56, 4, 4, kInk);
        canvas.FillEllipse(80, 18, 6, 6, MakeRgba(255, 200, 90, 90));
        canvas.FillEllipse(80, 18, 2, 3, MakeRgba(255, 220, 120));
        break;
    case StageScene::Heart:
        canvas.FillPolygon({ { 30, 54 }, { 40, 12 }, { 50, 54 } }, MakeRgba(120, 200, 240));
        canvas.FillPolygon({ { 46, 54 }, { 58, 22 }, { 68, 54 } }, MakeRgba(90, 160, 220));
        canvas.FillPolygon({ { 20, 54 }, { 26, 32 }, { 34, 54 } }, MakeRgba(160, 120, 220));
        // A pale facet that shares its tip (40, 12) with the tallest crystal, so the two have to
        // move together.
        canvas.FillPolygon({ { 40, 12 }, { 44, 30 }, { 40, 40 } }, MakeRgba(220, 245, 255));
        break;
    case StageScene::Throne:
        canvas.FillRect(36, 14, 60, 50, MakeRgba(150, 40, 40));
        canvas.FillRect(32, 36, 64, 44, MakeRgba(200, 160, 60));
        canvas.FillRect(32, 44, 36, 54, MakeRgba(200, 160, 60));
        canvas.FillRect(60, 44, 64, 54, MakeRgba(200, 160, 60));
        canvas.FillPolygon({ { 40, 14 }, { 44, 6 }, { 48, 12 }, { 52, 6 }, { 56, 14 } }, MakeRgba(240, 200, 60));
        break;
    case StageScene::Trial:
        canvas.FillRect(24, 20, 72, 50, MakeRgba(190, 180, 165));
        canvas.FillPolygon({ { 18, 22 }, { 48, 4 }, { 78, 22 } }, MakeRgba(160, 70, 60));
        canvas.FillRect(42, 34, 54, 50, MakeRgba(70, 50, 40));
        break;
    }
    // The frame comes last so that it trims the scene: the last pine of the forest reaches x = 97,
    // beyond the 96 wide picture, and the 2 pixel border is painted over it.
    canvas.FillRect(0, 0, 96, 2, kInk);
    canvas.FillRect(0, 62, 96, 64, kInk);
    canvas.FillRect(0, 0, 2, 64, kInk);
    canvas.FillRect(94, 0, 96, 64, kInk);
    return canvas;
}

// The loading screen: dusk over the hills with the three classes in their victory pose.
Canvas LoadingScreen()
{
    Canvas canvas(480, 320);
    canvas.FillGradient(0, 0, 480, 320, MakeRgba(40, 40, 90), MakeRgba(230, 140, 90));
    Hills(canvas, 250, 60, 6.0f, MakeRgba(50, 60, 70));
    canvas.FillRect(0, 270, 480, 320, MakeRgba(40, 46, 50));
    // Needs at least three figures, and the first three of the list are the ones shown.
    const std::vector<Figure> figures = GameFigures();
    for (int i = 0; i < 3; ++i)
    {
        const Figure& figure = figures[size_t(i)];
        // The victory pose is found by place and not by name: it is the last clip of the figure,
        // and it needs at least one pose. A clip appended after it would be shown here instead.
        const ClipSpec& victory = figure.clips[figure.clips.size() - 1];
        canvas.Draw(DrawCell(figure, figure.a, victory.poses[0]), 110 + 100 * i, 170);
    }
    canvas.FillRect(0, 300, 480, 308, MakeRgba(20, 20, 30));
    return canvas;
}
}

namespace
{
// Each picture stretched into a texture of powers of two.
template <size_t N>
std::vector<Backdrop> Stretched(const std::pair<const char*, Canvas> (&drawn)[N])
{
    std::vector<Backdrop> backdrops;
    // The stretch does not keep the proportions: 960 x 320 becomes 1024 x 512 and 480 x 320
    // becomes 512 x 512, so whatever shows a texture has to bring it back to the drawn shape.
    for (const auto& picture : drawn)
        backdrops.push_back({ picture.first, picture.second.Resized(PowerOfTwoAtLeast(picture.second.Width()), PowerOfTwoAtLeast(picture.second.Height())) });
    return backdrops;
}
}

// WriteBackdropFile builds the file and resource names from these names and numbers the textures
// by position from 10. The nine here take 10 to 18 and the stage pictures follow from 19, so an
// entry put in the middle shifts the numbers of all that come after it.
std::vector<Backdrop> GameBackdrops()
{
    // The layers are drawn once and used twice, so the flat "town" picture matches the separate
    // layers exactly.
    const Canvas sky = TownSky(), buildings = TownBuildings(), ground = TownGround();
    const std::pair<const char*, Canvas> drawn[] = {
        { "town", Composite({ &sky, &buildings, &ground }) }, { "town far", sky }, { "town buildings", buildings }, { "town ground", ground },
        { "battle forest", ForestGround() }, { "battle mine", MineGround() }, { "map forest road", ChapterMap(false) },
        { "map old mine", ChapterMap(true) }, { "loading", LoadingScreen() },
    };
    return Stretched(drawn);
}

// A name becomes the resource "icon/stage/copy 1101" and so on, by which the copy map's nodes load
// it, so a renamed entry would no longer be found.
std::vector<Backdrop> StagePictures()
{
    const std::pair<const char*, Canvas> drawn[] = {
        { "copy 1101", StagePicture(StageScene::Forest) }, { "copy 1102", StagePicture(StageScene::MineGate) },
        { "copy 1103", StagePicture(StageScene::SunkenHall) }, { "copy 1201", StagePicture(StageScene::Depths) },
        { "copy 1202", StagePicture(StageScene::Heart) }, { "copy 1203", StagePicture(StageScene::Throne) },
        { "copy 1301", StagePicture(StageScene::Trial) },
    };
    return Stretched(drawn);
}

// The game's crest, a shield with a wave of bright water, 80 x 130 at scale 1 from (x, y).
void Crest(Canvas& canvas, float x, float y, float scale)
{
    // Turns a point of the 80 x 130 shield into canvas coordinates, so the shapes below are
    // written once for every scale.
    auto at = [&](float px, float py) { return Point{ x + px * scale, y + py * scale }; };
    canvas.FillPolygon({ at(0, 0), at(80, 0), at(80, 80), at(40, 130), at(0, 80) }, MakeRgba(30, 24, 30));
    canvas.FillPolygon({ at(5, 5), at(75, 5), at(75, 78), at(40, 122), at(5, 78) }, MakeRgba(240, 200, 60));
    // Three waves around the heights 40, 56 and 72, from x = 12 to 68, which keeps them inside the
    // golden field. The stroke's width is scaled as well, so a smaller crest keeps its look.
    for (int i = 0; i < 3; ++i)
    {
        std::vector<Point> wave;
        for (int k = 0; k <= 10; ++k)
            wave.push_back(at(12.0f + 5.6f * k, 40.0f + 16 * i + 5 * std::sin(k * 1.2f)));
        for (size_t k = 1; k < wave.size(); ++k)
            canvas.Stroke(wave[k - 1], wave[k], 5 * scale, MakeRgba(40, 110, 200));
    }
}

Canvas LaunchImage()
{
    Canvas canvas(480, 320);
    canvas.FillGradient(0, 0, 480, 320, MakeRgba(30, 60, 110), MakeRgba(90, 150, 200));
    Hills(canvas, 260, 50, 3.0f, MakeRgba(40, 80, 70));
    // The crest is 80 wide at this scale, so x = 200 centres it in 480.
    Crest(canvas, 200, 70, 1.0f);
    return canvas;
}

Canvas DesktopIcon()
{
    Canvas canvas(128, 128);
    canvas.FillGradient(0, 0, 128, 128, MakeRgba(30, 60, 110), MakeRgba(90, 150, 200));
    // At 0.9 the crest is 72 x 117, so from (36, 6) it ends at (108, 123); at full scale its
    // height of 130 would not fit the icon's 128.
    Crest(canvas, 36, 6, 0.9f);
    return canvas;
}
