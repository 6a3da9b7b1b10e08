/*
 * Paints the pad's pictures from stacked shapes at fixed pixel sizes. Disc gives the base, knob
 * and attack button their ink edge, rim and face; the skill frame builds its own ring because its
 * middle has to be cut open. Later shapes cover earlier ones, so the order of the drawing calls
 * matters. PadPictures runs the painters and pairs each result with its name.
 */
#include "Pad.h"

namespace
{
Rgba WithAlpha(Rgba colour, int alpha) { return Rgba { colour.r, colour.g, colour.b, uint8_t(alpha) }; }

const Rgba kSteel = MakeRgba(190, 200, 215), kDeep = MakeRgba(30, 40, 60, 150);

// A ring of the width around the centre, filled inside with the colour.
void Disc(Canvas& c, float radius, float rim, Rgba rimColour, Rgba fill)
{
    // The centre comes from the width alone, so the canvas has to be square. Each ellipse covers
    // the middle of the one before: for the base, radii of 86, 84 and 78 leave 2 pixels of ink and
    // 6 of rim.
    const float centre = c.Width() / 2.0f;
    c.FillEllipse(centre, centre, radius, radius, kInk);
    c.FillEllipse(centre, centre, radius - 2, radius - 2, rimColour);
    c.FillEllipse(centre, centre, radius - 2 - rim, radius - 2 - rim, fill);
}

Canvas JoystickBase()
{
    Canvas c(176, 176);
    Disc(c, 86, 6, WithAlpha(kSteel, 200), kDeep);
    // Four notches at the directions the hero walks.
    const float m = 88;
    for (const Point& p : { Point { m, 18 }, Point { m, 158 }, Point { 18, m }, Point { 158, m } })
        c.FillEllipse(p.x, p.y, 5, 5, WithAlpha(kSteel, 220));
    return c;
}

Canvas JoystickKnob()
{
    Canvas c(72, 72);
    Disc(c, 34, 4, MakeRgba(90, 100, 120), kSteel);
    c.FillEllipse(28, 27, 12, 9, MakeRgba(235, 240, 250));
    return c;
}

Canvas JoystickArrow()
{
    Canvas c(40, 40);
    c.FillPolygon({ { 20, 2 }, { 38, 34 }, { 20, 26 }, { 2, 34 } }, kInk);
    c.FillPolygon({ { 20, 7 }, { 33, 30 }, { 20, 23 }, { 7, 30 } }, MakeRgba(255, 220, 90));
    return c;
}

Canvas AttackButton()
{
    Canvas c(120, 120);
    Disc(c, 58, 6, MakeRgba(250, 210, 90), MakeRgba(200, 50, 40, 230));
    // A sword across the face, point up to the right.
    c.Stroke({ 38, 82 }, { 84, 36 }, 13, kInk);
    c.Stroke({ 40, 80 }, { 82, 38 }, 8, MakeRgba(235, 240, 250));
    c.Stroke({ 32, 64 }, { 56, 88 }, 10, kInk);
    c.Stroke({ 34, 66 }, { 54, 86 }, 5, MakeRgba(250, 210, 90));
    c.Stroke({ 30, 90 }, { 38, 82 }, 9, MakeRgba(120, 70, 40));
    return c;
}

// A ring: the button draws it over the skill's icon, which shows through the open middle.
Canvas SkillFrame()
{
    Canvas c(88, 88);
    const float centre = 44;
    c.FillEllipse(centre, centre, 42, 42, kInk);
    c.FillEllipse(centre, centre, 40, 40, MakeRgba(110, 170, 240));
    c.FillEllipse(centre, centre, 35, 35, kInk);
    const float open = 33.5f;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
        {
            // Measured from pixel centres, so the hole is symmetric about 44. Its radius of 33.5
            // stays inside the ink ellipse's 35, which leaves a dark inner edge about 1.5 pixels
            // wide.
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            if (dx * dx + dy * dy < open * open)
                c.Set(x, y, MakeRgba(0, 0, 0, 0));
        }
    return c;
}
}

std::vector<PadPicture> PadPictures()
{
    return { { "pad base", JoystickBase() }, { "pad knob", JoystickKnob() }, { "pad arrow", JoystickArrow() },
             { "pad attack", AttackButton() }, { "pad skill", SkillFrame() } };
}
