#include "BattleSkin.h"

#include <cmath>

namespace
{
const Rgba kGold = MakeRgba(250, 200, 60), kUnlit = MakeRgba(70, 64, 60, 200);

// A five-pointed star around the centre, outlined in ink.
void Star(Canvas& c, float cx, float cy, float radius, Rgba colour)
{
    auto points = [&](float outer, float inner) {
        std::vector<Point> p;
        for (int i = 0; i < 10; ++i)
        {
            const float a = -kPi / 2 + kPi / 5 * i, r = i % 2 == 0 ? outer : inner;
            p.push_back({ cx + r * std::cos(a), cy + r * std::sin(a) });
        }
        return p;
    };
    c.FillPolygon(points(radius, radius * 0.45f), kInk);
    c.FillPolygon(points(radius - 3, radius * 0.45f - 1.5f), colour);
}

// Three star places, the first lit ones gold.
Canvas Grade(int lit)
{
    Canvas c(120, 40);
    for (int i = 0; i < 3; ++i)
        Star(c, 20 + 40 * i, 21, 19, i < lit ? kGold : kUnlit);
    return c;
}

// One star, lit gold or unlit.
Canvas OneStar(Rgba colour)
{
    Canvas c(40, 40);
    Star(c, 20, 21, 19, colour);
    return c;
}

// A dark translucent panel with a gold rim, sliced at 12 pixels.
Canvas ResultPanel()
{
    Canvas c(48, 48);
    c.FillRect(2, 0, 46, 48, kInk);
    c.FillRect(0, 2, 48, 46, kInk);
    c.FillRect(2, 2, 46, 46, Shade(kGold, 0.8f));
    c.FillRect(5, 5, 43, 43, MakeRgba(25, 28, 45, 220));
    c.FillRect(8, 8, 40, 9, MakeRgba(250, 220, 120, 160));
    return c;
}

// A night-blue plate with a wooden rim for the words of a speaker (the interface font is light),
// sliced at 10 pixels.
Canvas DialoguePlate()
{
    Canvas c(40, 40);
    c.FillRect(3, 0, 37, 40, kInk);
    c.FillRect(0, 3, 40, 37, kInk);
    c.FillRect(2, 2, 38, 38, MakeRgba(150, 100, 55));
    c.FillRect(4, 4, 36, 36, MakeRgba(28, 34, 62, 235));
    c.FillRect(6, 6, 34, 7, MakeRgba(120, 140, 200, 140));
    return c;
}
}

std::vector<SkinPiece> BattleSkinPieces()
{
    return { { "grade c", 0, Grade(1) }, { "grade b", 0, Grade(2) }, { "grade a", 0, Grade(3) },
             { "result panel", 12, ResultPanel() }, { "dialogue", 10, DialoguePlate() } };
}

std::vector<SkinPiece> QualityStarPieces()
{
    return { { "star lit", 0, OneStar(kGold) }, { "star unlit", 0, OneStar(kUnlit) } };
}
