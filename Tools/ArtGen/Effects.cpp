/*
 * Draws the animated effects from a table and packs their cells into one sheet. Each table row
 * pairs a clip's timing with a function that paints one cell for a time t. EffectSheet walks the
 * rows in order, calls the function on a fresh transparent canvas per cell and appends the result
 * to a single list of cells, in which a clip is a start index and a count. The drawings have no
 * state between cells: motion and fading follow from t alone.
 */
#include "Effects.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
// The drawings below use literal coordinates around (32, 32), so another cell size means redrawing
// them as well as moving kCentre.
constexpr int kCell = 64;
constexpr Point kCentre { 32, 32 };

// Scales the colour's existing alpha, so fades multiply. The factor must stay within 0..1, because
// the product is converted to a byte without clamping.
Rgba Faded(Rgba colour, float alpha) { return Rgba { colour.r, colour.g, colour.b, uint8_t(colour.a * alpha) }; }

// Alternates outer and inner corners at steps of pi / points. The first tip points along turn, in
// radians from the right and clockwise on screen, as y runs down.
void Star(Canvas& canvas, Point centre, float outer, float inner, int points, float turn, Rgba colour)
{
    std::vector<Point> shape;
    for (int i = 0; i < points * 2; ++i)
    {
        const float r = i % 2 ? inner : outer, a = turn + kPi * i / points;
        shape.push_back({ centre.x + r * std::cos(a), centre.y + r * std::sin(a) });
    }
    canvas.FillPolygon(shape, colour);
}

void Ring(Canvas& canvas, Point centre, float radius, float width, Rgba colour)
{
    // Approximates the circle by 32 chords whose round ends close the joints. The radius is that
    // of the line's middle, so the ring reaches half a width further out.
    for (int i = 0; i < 32; ++i)
    {
        const float a = 2 * kPi * i / 32, b = 2 * kPi * (i + 1) / 32;
        canvas.Stroke({ centre.x + radius * std::cos(a), centre.y + radius * std::sin(a) },
                      { centre.x + radius * std::cos(b), centre.y + radius * std::sin(b) }, width, colour);
    }
}

void Glow(Canvas& canvas, Point centre, float radius, Rgba colour)
{
    // Four discs at full, three-quarter, half and quarter radius pile up a quarter of the alpha
    // apiece. From an opaque colour the rim gets about 25 percent and the centre about 68, which
    // gives a stepped falloff.
    for (int i = 4; i >= 1; --i)
        canvas.FillEllipse(centre.x, centre.y, radius * i / 4, radius * i / 4, Faded(colour, 0.25f));
}

// The word "HITS" beside the hit-chain count, each letter a few round strokes outlined in ink.
void HitsWord(Canvas& canvas, Rgba colour)
{
    using Strokes = std::vector<std::pair<Point, Point>>;
    const Strokes letters = {
        { { 6, 24 }, { 6, 40 } }, { { 16, 24 }, { 16, 40 } }, { { 6, 32 }, { 16, 32 } },         // H
        { { 24, 24 }, { 24, 40 } },                                                          // I
        { { 31, 24 }, { 43, 24 } }, { { 37, 24 }, { 37, 40 } },                              // T
        { { 58, 24 }, { 49, 24 } }, { { 49, 24 }, { 49, 32 } }, { { 49, 32 }, { 58, 32 } }, // S
        { { 58, 32 }, { 58, 40 } }, { { 58, 40 }, { 49, 40 } },
    };
    // The ink of the whole word goes down before any colour. Stroke by stroke, the ink of H's
    // crossbar would cut into the uprights already coloured. Widths 8 and 4 leave a 2-pixel rim.
    for (const auto& line : letters)
        canvas.Stroke(line.first, line.second, 8, kInk);
    for (const auto& line : letters)
        canvas.Stroke(line.first, line.second, 4, colour);
}

using CellDrawer = std::function<void(Canvas&, float)>;

struct EffectSpec
{
    const char* name;
    int cells;
    int framesPerCell;
    // Copied unchanged into the clip, like the two counts above.
    int wrapMode;
    CellDrawer draw;  // t runs over the cells from 0 to 1
};

// The lambdas capture the colours by value because they are called after this function has
// returned and its locals are gone.
std::vector<EffectSpec> Effects()
{
    const Rgba white = MakeRgba(255, 255, 240), yellow = MakeRgba(255, 220, 60), orange = MakeRgba(255, 130, 30);
    const Rgba blue = MakeRgba(120, 200, 255), green = MakeRgba(90, 220, 90), gold = MakeRgba(255, 200, 40);
    return {
        { "hit_spark", 4, 2, 1, [=](Canvas& c, float t) {
             // At t = 1 the glow has alpha 0 and adds nothing, while the star still keeps 30
             // percent, so the last cell is not empty.
             Glow(c, kCentre, 10 + 16 * t, Faded(yellow, 1 - t));
             Star(c, kCentre, 10 + 18 * t, 4 + 3 * t, 6, t, Faded(white, 1 - 0.7f * t));
         } },
        { "slash_fly", 3, 2, 2, [=](Canvas& c, float t) {
             for (int i = 0; i < 10; ++i)
             {
                 // Ten chords of 0.24 radians sweep from -1.2 to 1.2 around (20, 32), a bow
                 // bulging to the right. The width peaks in the middle, 6.4 at i = 4 and 5, and
                 // tapers to 1.6 at both ends, forming a crescent.
                 const float a = -1.2f + 0.24f * i, b = a + 0.24f, r = 24 - 2 * t;
                 c.Stroke({ 20 + r * std::cos(a), 32 + r * std::sin(a) }, { 20 + r * std::cos(b), 32 + r * std::sin(b) },
                          7 - std::fabs(i - 4.5f) * 1.2f, Faded(i % 2 ? white : blue, 0.9f));
             }
         } },
        { "arrow_fly", 2, 3, 2, [=](Canvas& c, float t) {
             c.Stroke({ 8, 32 }, { 52, 32 }, 3, MakeRgba(150, 100, 50));
             c.FillPolygon({ { 60, 32 }, { 48, 26 }, { 48, 38 } }, MakeRgba(200, 205, 215));
             // With two cells t is 0 and then 1, so the tail feathers flick between 26..38 and
             // 28..36 in height.
             c.FillPolygon({ { 8, 32 }, { 2, 26 + 2 * t }, { 14, 32 }, { 2, 38 - 2 * t } }, MakeRgba(230, 60, 50));
         } },
        { "blast_ring", 4, 3, 1, [=](Canvas& c, float t) {
             Glow(c, kCentre, 8 + 20 * t, Faded(orange, 1 - t));
             // The ring thins from 6 to 2 as its radius grows from 6 to 28, so its outer edge ends
             // at 29, inside the cell's 32.
             Ring(c, kCentre, 6 + 22 * t, 6 - 4 * t, Faded(yellow, 1 - 0.6f * t));
         } },
        { "flare", 3, 2, 2, [=](Canvas& c, float t) {
             Glow(c, { 36, 32 }, 18, orange);
             // The tail discs shrink towards the left and bob out of step because i shifts the
             // phase. At t = 1 the angle has advanced 6 radians, almost a full turn, so the last
             // cell nearly matches the first.
             for (int i = 0; i < 3; ++i)
                 c.FillEllipse(20 - 6.0f * i, 32 + 4 * std::sin(t * 6 + i), 8 - 2.0f * i, 6 - 1.5f * i, Faded(orange, 0.7f));
             c.FillEllipse(38, 32, 9, 8, yellow);
             c.FillEllipse(40, 30, 4, 4, white);
         } },
        { "frost_nova", 4, 3, 1, [=](Canvas& c, float t) {
             Ring(c, kCentre, 8 + 20 * t, 3, Faded(white, 1 - t));
             for (int i = 0; i < 8; ++i)
             {
                 const float a = kPi * i / 4 + 0.3f * t, r = 6 + 22 * t;
                 const Point p { 32 + r * std::cos(a), 32 + r * std::sin(a) };
                 // A kite-shaped shard: its tip is 6 outwards, its tail 4 inwards, and its sides 3
                 // away at 1.6 radians, roughly a right angle. All the shards drift outwards from
                 // 6 to 28 while turning by 0.3 radians.
                 c.FillPolygon({ { p.x + 6 * std::cos(a), p.y + 6 * std::sin(a) }, { p.x + 3 * std::cos(a + 1.6f), p.y + 3 * std::sin(a + 1.6f) },
                                 { p.x - 4 * std::cos(a), p.y - 4 * std::sin(a) }, { p.x + 3 * std::cos(a - 1.6f), p.y + 3 * std::sin(a - 1.6f) } },
                               Faded(blue, 1 - 0.5f * t));
             }
         } },
        { "poison_cloud", 3, 4, 2, [=](Canvas& c, float t) {
             for (int i = 0; i < 5; ++i)
             {
                 // The puffs are spaced a fifth of a turn apart and travel a third of a turn over
                 // the clip, on an orbit flattened to 14 by 6.
                 const float a = 2 * kPi * (i / 5.0f + t / 3);
                 c.FillEllipse(32 + 14 * std::cos(a), 36 + 6 * std::sin(a), 10, 8, Faded(green, 0.55f));
             }
             c.FillEllipse(32, 34, 8, 6, Faded(MakeRgba(160, 255, 120), 0.7f));
         } },
        { "stun_stars", 3, 4, 2, [=](Canvas& c, float t) {
             for (int i = 0; i < 3; ++i)
             {
                 // Over the clip each star moves a third of a turn, exactly the spacing of three
                 // stars, so the cell at t = 1 shows the same arrangement as the one at t = 0.
                 // Another number of stars needs the divisor of t changed too.
                 const float a = 2 * kPi * (i / 3.0f + t / 3);
                 Star(c, { 32 + 20 * std::cos(a), 30 + 7 * std::sin(a) }, 7, 3, 5, a, yellow);
             }
         } },
        { "whirl", 3, 2, 2, [=](Canvas& c, float t) {
             for (int i = 0; i < 3; ++i)
             {
                 const float start = 2 * kPi * (i / 3.0f + t / 3);
                 for (int k = 0; k < 6; ++k)
                 {
                     const float a = start + 0.25f * k, b = a + 0.25f;
                     // Along each arm the width grows from 1 to 6 and the opacity from 0.3 to 0.9,
                     // so the thick end leads and the thin end trails in the direction of
                     // rotation.
                     c.Stroke({ 32 + 26 * std::cos(a), 32 + 12 * std::sin(a) }, { 32 + 26 * std::cos(b), 32 + 12 * std::sin(b) }, 1 + k,
                              Faded(white, 0.3f + 0.12f * k));
                 }
             }
         } },
        { "level_up", 4, 4, 1, [=](Canvas& c, float t) {
             // The beam's foot stays at 62 while its top climbs from 60 to 4; the arrow rises 30
             // pixels in front of it.
             c.FillRect(20, 60 - 56 * t, 44, 62, Faded(gold, 0.45f));
             c.FillRect(27, 60 - 56 * t, 37, 62, Faded(white, 0.6f));
             c.FillPolygon({ { 32, 44 - 30 * t }, { 22, 56 - 30 * t }, { 28, 56 - 30 * t }, { 28, 64 - 30 * t }, { 36, 64 - 30 * t },
                             { 36, 56 - 30 * t }, { 42, 56 - 30 * t } },
                           gold);
         } },
        { "reward", 4, 3, 1, [=](Canvas& c, float t) {
             Glow(c, kCentre, 12 + 14 * t, Faded(gold, 1 - t));
             for (int i = 0; i < 6; ++i)
             {
                 const float a = kPi * i / 3 + t, r = 8 + 20 * t;
                 Star(c, { 32 + r * std::cos(a), 32 + r * std::sin(a) }, 5, 2, 4, 0, Faded(white, 1 - 0.6f * t));
             }
             // The coin is painted after the sparks, which start at radius 8, within its own
             // radius of 9, and so seem to come out from behind it.
             c.FillEllipse(32, 32, 9, 9, MakeRgba(120, 80, 10));
             c.FillEllipse(32, 32, 7.5f, 7.5f, gold);
             c.FillRect(30, 27, 34, 37, MakeRgba(200, 150, 20));
         } },
        { "heal", 4, 3, 1, [=](Canvas& c, float t) {
             const float y = 44 - 24 * t;
             Glow(c, { 32, y }, 16, Faded(green, 1 - t));
             // The white bars extend 2 pixels beyond the green ones on all sides. Both white bars
             // must come first, or the second would cover part of the green cross.
             c.FillRect(28, y - 11, 36, y + 11, Faded(white, 1 - 0.5f * t));
             c.FillRect(21, y - 4, 43, y + 4, Faded(white, 1 - 0.5f * t));
             c.FillRect(30, y - 9, 34, y + 9, green);
             c.FillRect(23, y - 2, 41, y + 2, green);
         } },
        { "hit_chain", 1, 2, 2, [=](Canvas& c, float) { HitsWord(c, yellow); } },
        // The marks under the fighters' feet: a plain shadow, and the lit mark of the hero's row.
        { "row_shadow", 1, 2, 2, [=](Canvas& c, float) { c.FillEllipse(32, 32, 28, 8, MakeRgba(20, 30, 20, 110)); } },
        { "row_mark", 1, 2, 2, [=](Canvas& c, float) {
             c.FillEllipse(32, 32, 29, 9, Faded(gold, 0.85f));
             // The smaller dark ellipse leaves a gold rim 5 pixels wide at the sides and 3 at top
             // and bottom; being translucent, it lets some gold through.
             c.FillEllipse(32, 32, 24, 6, MakeRgba(60, 50, 10, 140));
         } },
    };
}
}

SpriteSheet EffectSheet()
{
    SpriteSheet sheet;
    sheet.name = "effects";
    sheet.cellWidth = kCell;
    sheet.cellHeight = kCell;
    sheet.pivotX = kCell / 2.0f;
    sheet.pivotY = kCell / 2.0f;
    // One look holds all the effects, and it must exist before looks[0] is used below.
    sheet.looks.resize(1);
    for (const EffectSpec& effect : Effects())
    {
        SheetClip clip;
        clip.name = effect.name;
        // Read before this effect's cells are appended, so it is the index of the first one:
        // hit_spark starts at 0 with 4 cells, slash_fly at 4 with 3, arrow_fly at 7.
        clip.firstCell = int(sheet.looks[0].size());
        clip.cells = effect.cells;
        clip.framesPerCell = effect.framesPerCell;
        clip.wrapMode = effect.wrapMode;
        sheet.clips.push_back(clip);
        for (int i = 0; i < effect.cells; ++i)
        {
            Canvas cell(kCell, kCell);
            // Four cells get t = 0, 1/3, 2/3 and 1. A single cell gets 0, as the division would be
            // 0 / 0.
            effect.draw(cell, effect.cells > 1 ? float(i) / float(effect.cells - 1) : 0.0f);
            sheet.looks[0].push_back(cell);
        }
    }
    return sheet;
}
