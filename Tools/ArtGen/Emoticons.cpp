/*
 * Paints sixteen emoticons into one transparent picture, a grid of four by four cells, and lists
 * where each one lies. EmoticonAtlas works out a cell's top-left corner and passes it to the
 * drawing of the same index, which adds it to all its coordinates. The drawings paint directly
 * into the shared picture, so the order of shapes within a drawing decides what covers what, and
 * nothing but their own coordinates keeps them out of the neighbouring cells.
 */
#include "Emoticons.h"

#include <cmath>
#include <functional>
#include <string>

// A namespace of its own: the generator is compiled in batches, beside other drawings' helpers.
namespace emoticon_drawing
{
// Drawings place their shapes by literal offsets within 32 pixels, so this size can't change
// alone.
constexpr int kCell = 32;
const Rgba kFace = MakeRgba(250, 205, 60), kCheek = MakeRgba(240, 120, 110), kWhite = MakeRgba(255, 255, 255);

// A face: an ink ring around a disc of that colour, centred in the cell.
void Face(Canvas& c, float x, float y, Rgba colour = kFace)
{
    // Radius 15 around the middle spans 1 to 31 and leaves a free pixel at each side of the cell;
    // the smaller disc leaves a 1.5-pixel ring. The opaque discs would hide features already
    // painted, so Face comes before eyes and mouth.
    c.FillEllipse(x + 16, y + 16, 15, 15, kInk);
    c.FillEllipse(x + 16, y + 16, 13.5f, 13.5f, colour);
    c.FillEllipse(x + 16, y + 11, 9, 5, Shade(colour, 1.12f));
}

// The eyes mirror each other about x + 16, the middle of the face.
void DotEyes(Canvas& c, float x, float y)
{
    c.FillEllipse(x + 11.5f, y + 12.5f, 2, 2.6f, kInk);
    c.FillEllipse(x + 20.5f, y + 12.5f, 2, 2.6f, kInk);
}

// A curve of strokes through the points y = base + bend * (1 - t * t) for t from -1 to 1.
void Arc(Canvas& c, float cx, float base, float halfWidth, float bend, float width, Rgba colour)
{
    // At t = -1 the bend term is zero, so the curve starts at the base height, and it ends there
    // too. With y running down, a positive bend sags into a smile and a negative one arches into a
    // frown: Smile's 4 puts the ends at y + 19 and the middle at y + 23.
    Point last { cx - halfWidth, base };
    for (int i = 1; i <= 8; ++i)
    {
        const float t = -1.0f + 2.0f * float(i) / 8.0f;
        const Point next { cx + halfWidth * t, base + bend * (1.0f - t * t) };
        c.Stroke(last, next, width, colour);
        last = next;
    }
}

void Smile(Canvas& c, float x, float y, float bend = 4) { Arc(c, x + 16, y + 19, 6.5f, bend, 1.8f, kInk); }

// Two round lobes over a triangle pointing down. The size is roughly half the width: 3.4 gives a
// heart about 7 pixels wide. The triangle starts above the lobes' centres so that no gap is left
// between them.
void Heart(Canvas& c, float cx, float cy, float size, Rgba colour)
{
    c.FillEllipse(cx - size * 0.5f, cy - size * 0.3f, size * 0.55f, size * 0.55f, colour);
    c.FillEllipse(cx + size * 0.5f, cy - size * 0.3f, size * 0.55f, size * 0.55f, colour);
    c.FillPolygon({ { cx - size * 1.02f, cy - size * 0.1f }, { cx + size * 1.02f, cy - size * 0.1f }, { cx, cy + size * 1.05f } }, colour);
}

using Drawing = std::function<void(Canvas&, float, float)>;

// The index is the number in the emoticon's name, so the order must not change. Leaving an entry
// out would leave an empty function at the end, which throws when called.
const Drawing kDrawings[16] = {
    // emo00 smile
    [](Canvas& c, float x, float y) { Face(c, x, y); DotEyes(c, x, y); Smile(c, x, y); },
    // emo01 grin: an open mouth with teeth
    [](Canvas& c, float x, float y) {
        Face(c, x, y); DotEyes(c, x, y);
        c.FillPolygon({ { x + 8.5f, y + 18 }, { x + 23.5f, y + 18 }, { x + 20, y + 25 }, { x + 12, y + 25 } }, kInk);
        // The teeth stay within the tapering mouth: at y + 21 the mouth spans x + 10 to x + 22, so
        // half a pixel of ink remains on both sides.
        c.FillRect(x + 10.5f, y + 19, x + 21.5f, y + 21, kWhite);
    },
    // emo02 laugh: shut eyes and a wide mouth
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        // The negative bend lifts the middle of the closed lids from 13.5 to 11, the reverse of
        // the sleepy face's lids.
        Arc(c, x + 11.5f, y + 13.5f, 3, -2.5f, 1.6f, kInk);
        Arc(c, x + 20.5f, y + 13.5f, 3, -2.5f, 1.6f, kInk);
        c.FillEllipse(x + 16, y + 21, 6.5f, 4.5f, kInk);
        c.FillEllipse(x + 16, y + 23, 3.5f, 2, kCheek);
    },
    // emo03 wink
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        // The open eye repeats the left half of DotEyes, which can't draw one eye alone.
        c.FillEllipse(x + 11.5f, y + 12.5f, 2, 2.6f, kInk);
        c.Stroke({ x + 18, y + 13 }, { x + 23.5f, y + 13 }, 1.8f, kInk);
        Smile(c, x, y);
    },
    // emo04 sad
    [](Canvas& c, float x, float y) { Face(c, x, y); DotEyes(c, x, y); Arc(c, x + 16, y + 23, 5.5f, -3.5f, 1.8f, kInk); },
    // emo05 crying: a tear under one eye
    [](Canvas& c, float x, float y) {
        Face(c, x, y); DotEyes(c, x, y);
        Arc(c, x + 16, y + 23.5f, 5, -3, 1.8f, kInk);
        c.FillEllipse(x + 10.5f, y + 19, 2, 3, MakeRgba(70, 150, 240));
    },
    // emo06 angry: red, with slanted brows
    [](Canvas& c, float x, float y) {
        Face(c, x, y, MakeRgba(235, 95, 70)); DotEyes(c, x, y);
        // The inner ends are lower, at 10.5 against 8, so both brows slope down towards the nose.
        c.Stroke({ x + 8.5f, y + 8 }, { x + 14, y + 10.5f }, 1.8f, kInk);
        c.Stroke({ x + 23.5f, y + 8 }, { x + 18, y + 10.5f }, 1.8f, kInk);
        Arc(c, x + 16, y + 23, 5, -2.5f, 1.8f, kInk);
    },
    // emo07 surprised: round eyes and mouth
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        for (const float ex : { 11.5f, 20.5f })
        {
            c.FillEllipse(x + ex, y + 12, 3, 3.3f, kInk);
            // White over ink leaves a ring about 1.4 pixels thick.
            c.FillEllipse(x + ex, y + 12, 1.6f, 1.9f, kWhite);
        }
        c.FillEllipse(x + 16, y + 22, 3, 3.5f, kInk);
    },
    // emo08 cool: dark glasses
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        c.FillEllipse(x + 11, y + 13, 4.5f, 3, kInk);
        c.FillEllipse(x + 21, y + 13, 4.5f, 3, kInk);
        c.Stroke({ x + 6, y + 12 }, { x + 26, y + 12 }, 1.5f, kInk);
        c.FillEllipse(x + 9.5f, y + 12, 1.2f, 0.8f, kWhite);
        Smile(c, x, y, 3);
    },
    // emo09 tongue out
    [](Canvas& c, float x, float y) {
        Face(c, x, y); DotEyes(c, x, y);
        c.Stroke({ x + 10, y + 20 }, { x + 22, y + 20 }, 1.8f, kInk);
        // Drawn after the mouth line, so the tongue, which begins at y + 19.5, covers the line
        // where they meet.
        c.FillEllipse(x + 18, y + 23, 3, 3.5f, kCheek);
        c.Stroke({ x + 18, y + 21 }, { x + 18, y + 24.5f }, 0.8f, Shade(kCheek, 0.7f));
    },
    // emo10 in love: heart eyes
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        Heart(c, x + 11, y + 12.5f, 3.4f, MakeRgba(225, 40, 70));
        Heart(c, x + 21, y + 12.5f, 3.4f, MakeRgba(225, 40, 70));
        Smile(c, x, y);
    },
    // emo11 sleepy: shut eyes, a small mouth and a "z"
    [](Canvas& c, float x, float y) {
        Face(c, x, y);
        Arc(c, x + 11.5f, y + 13, 3, 2, 1.6f, kInk);
        Arc(c, x + 20.5f, y + 13, 3, 2, 1.6f, kInk);
        c.FillEllipse(x + 16, y + 22, 2, 1.6f, kInk);
        // Three strokes form the letter across the face's upper right rim: its corner at (28, 3)
        // is outside the disc, the one at (22, 8) inside.
        c.Stroke({ x + 22, y + 3 }, { x + 28, y + 3 }, 1.6f, MakeRgba(70, 110, 220));
        c.Stroke({ x + 28, y + 3 }, { x + 22, y + 8 }, 1.6f, MakeRgba(70, 110, 220));
        c.Stroke({ x + 22, y + 8 }, { x + 28, y + 8 }, 1.6f, MakeRgba(70, 110, 220));
    },
    // emo12 puzzled: a wavy mouth
    [](Canvas& c, float x, float y) {
        Face(c, x, y); DotEyes(c, x, y);
        c.Stroke({ x + 10, y + 22 }, { x + 13, y + 20 }, 1.8f, kInk);
        c.Stroke({ x + 13, y + 20 }, { x + 16, y + 22 }, 1.8f, kInk);
        c.Stroke({ x + 16, y + 22 }, { x + 19, y + 20 }, 1.8f, kInk);
        c.Stroke({ x + 19, y + 20 }, { x + 22, y + 22 }, 1.8f, kInk);
    },
    // emo13 blushing
    [](Canvas& c, float x, float y) {
        Face(c, x, y); DotEyes(c, x, y); Smile(c, x, y, 2.5f);
        // Four fifths of the way from face to cheek colour gives (242, 137, 100), a softer patch
        // than kCheek itself.
        c.FillEllipse(x + 8.5f, y + 18, 3, 1.8f, Mix(kFace, kCheek, 0.8f));
        c.FillEllipse(x + 23.5f, y + 18, 3, 1.8f, Mix(kFace, kCheek, 0.8f));
    },
    // emo14 a heart
    [](Canvas& c, float x, float y) {
        // The same heart at size 10 and then 8.2 leaves an ink outline of roughly 1.5 to 2 pixels.
        Heart(c, x + 16, y + 15, 10, kInk);
        Heart(c, x + 16, y + 15, 8.2f, MakeRgba(225, 40, 70));
        c.FillEllipse(x + 11, y + 10, 2.2f, 1.5f, MakeRgba(255, 170, 180));
    },
    // emo15 a star
    [](Canvas& c, float x, float y) {
        std::vector<Point> outer, inner;
        for (int i = 0; i < 10; ++i)
        {
            // Starting at -pi / 2 points the first tip upwards. Even corners are tips and odd ones
            // notches at 0.45 of the radius. The centre is at y + 17 because a star reaches less
            // far down than up: from 2 to about 29 here.
            const float angle = -kPi / 2 + float(i) * kPi / 5;
            const float r = i % 2 == 0 ? 1.0f : 0.45f;
            outer.push_back({ x + 16 + 15.0f * r * std::cos(angle), y + 17 + 15.0f * r * std::sin(angle) });
            inner.push_back({ x + 16 + 12.0f * r * std::cos(angle), y + 17 + 12.0f * r * std::sin(angle) });
        }
        c.FillPolygon(outer, kInk);
        c.FillPolygon(inner, MakeRgba(255, 210, 50));
    },
};
}

Atlas EmoticonAtlas()
{
    Atlas atlas { Canvas(4 * emoticon_drawing::kCell, 4 * emoticon_drawing::kCell), {} };
    for (int i = 0; i < 16; ++i)
    {
        // Cells fill row by row: i = 6 gives column 2 and row 1, so (64, 32).
        const int x = (i % 4) * emoticon_drawing::kCell, y = (i / 4) * emoticon_drawing::kCell;
        emoticon_drawing::kDrawings[i](atlas.picture, float(x), float(y));
        // Two digits are always written, so 6 becomes emo06 and 13 becomes emo13. The casts turn
        // the int sums back into characters for the string.
        atlas.entries.push_back({ std::string("emo") + char('0' + i / 10) + char('0' + i % 10), x, y, emoticon_drawing::kCell, emoticon_drawing::kCell, 0 });
    }
    return atlas;
}
