/*
 * Builds the interface's pictures from plain shapes: the skin atlas, the table that maps the
 * screens' sprite names to its pieces, the icons and the number fonts. SkinAtlas hands each piece
 * to Layout, which draws it at once and records its cell, so the order of the calls fixes the
 * places on the sheet. It uses GameIcons and IconPicture for pieces that reuse a symbol, and
 * Segments for its digits, as the fonts do. ScreenSprites knows the pieces by name alone, so a
 * renamed piece has to be renamed there too. Shapes are painted from back to front.
 */
#include "Interface.h"

#include "BattleSkin.h"
#include "Figure.h"
#include "Portraits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// A rounded rectangle: a cross of two rectangles and four corner discs.
void RoundRect(Canvas& canvas, float x0, float y0, float x1, float y1, float r, Rgba colour)
{
    // The discs sit r inside the corners: a box from 0 to 64 with r = 10 has them at 10 and 54.
    // The radius may be at most half the shorter side, or the two rectangles turn inside out.
    canvas.FillRect(x0 + r, y0, x1 - r, y1, colour);
    canvas.FillRect(x0, y0 + r, x1, y1 - r, colour);
    for (const float x : { x0 + r, x1 - r })
        for (const float y : { y0 + r, y1 - r })
            canvas.FillEllipse(x, y, r, r, colour);
}

// A framed plate: a dark edge, the face with a lighter top half and an inner line.
void Plate(Canvas& canvas, float x0, float y0, float x1, float y1, float r, Rgba face)
{
    // Each layer is inset further and its radius shrinks with it, so the corners stay parallel: r
    // = 10 gives 10, 9, 8 and 7. The last one uses r - 3, so r has to be at least 3; the callers
    // pass 5 to 10. The face stops 4 pixels above the bottom but 3 from the other sides, which
    // leaves the darker shade twice as thick below and makes the plate look raised.
    RoundRect(canvas, x0, y0, x1, y1, r, kInk);
    RoundRect(canvas, x0 + 2, y0 + 2, x1 - 2, y1 - 2, r - 1, Shade(face, 0.75f));
    RoundRect(canvas, x0 + 3, y0 + 3, x1 - 3, y1 - 4, r - 2, face);
    RoundRect(canvas, x0 + 4, y0 + 4, x1 - 4, (y0 + y1) / 2, r - 3, Shade(face, 1.15f));
}

// Declared ahead because SkinAtlas uses them while their bodies stand further down, in later
// unnamed namespaces, which are the same namespace within one source file. Padlock's default
// argument belongs here alone: repeating it at the definition does not compile.
void Segments(Canvas& c, float x, float y, float w, float h, float width, const std::string& segments, Rgba colour);
void Seal(Canvas& c, Rgba rays, Rgba face, Rgba star);
void Padlock(Canvas& c, Rgba colour, bool open = false);
void Chest(Canvas& c, Rgba colour);
void OpenChest(Canvas& c, Rgba colour);
Canvas IconPicture(const std::string& kind, const std::function<void(Canvas&)>& symbol);
const std::string& DigitSegments(int digit);

// Packs pieces into the atlas from left to right, row under row. Only the width decides when a row
// ends, so whoever adds pieces has to see that the rows together stay within the canvas's height
// of 1024.
struct Layout
{
    // Twice as high as wide: the rows grow downwards, so that pieces added at the end keep the
    // places of those before them.
    Atlas atlas { Canvas(512, 1024), {} };
    int x = 0, y = 0, rowHeight = 0;

    // Places a cell of that size in rows, 2 pixels apart, and draws it.
    void Add(const std::string& name, int width, int height, int border, const std::function<void(Canvas&, float, float)>& draw)
    {
        // The first row runs from the window to "face pressed" and leaves x at 498. "face confirm"
        // is 96 wide and would end at 594, past 512, so it opens the second row at y = 96 + 2 =
        // 98. A piece ending exactly on the right edge still fits.
        if (x + width > atlas.picture.Width())
        {
            x = 0;
            y += rowHeight + 2;
            rowHeight = 0;
        }
        // The function runs here and is not kept, which is why callers may capture loop variables
        // and local pictures by reference. It gets the cell's corner but is not clipped to the
        // cell, so a shape that must stay inside has to be sized for it.
        draw(atlas.picture, float(x), float(y));
        atlas.entries.push_back({ name, x, y, width, height, border });
        x += width + 2;
        rowHeight = std::max(rowHeight, height);
    }
};
}

// The sheet's pieces in a fixed order, drawn afresh on each call. A border above 0 marks a piece
// for slicing: its corners up to that many pixels keep their shape while the middle stretches, so
// whatever must not be distorted has to lie within the border.
Atlas SkinAtlas()
{
    Layout layout;
    const Rgba wood = MakeRgba(150, 100, 55), blue = MakeRgba(70, 120, 210);
    // A wooden frame around a dark slate, on which the screens' light texts read.
    layout.Add("window", 64, 64, 16, [=](Canvas& c, float x, float y) {
        // The border of 16 holds the whole corner: the studs end at 6 + 2.5 = 8.5 and the slate's
        // rounding at 10 + 5 = 15, so slicing stretches straight edges only.
        Plate(c, x, y, x + 64, y + 64, 10, wood);
        RoundRect(c, x + 10, y + 10, x + 54, y + 54, 5, kInk);
        RoundRect(c, x + 11, y + 11, x + 53, y + 53, 4, MakeRgba(46, 50, 70));
        for (const float cx : { x + 6.0f, x + 58.0f })
            for (const float cy : { y + 6.0f, y + 58.0f })
                c.FillEllipse(cx, cy, 2.5f, 2.5f, MakeRgba(240, 200, 80));
    });
    // The plate is 34 high in a cell of 28, which cuts off its rounded foot and lets the tab stand
    // flat on the page beneath. The 6 rows that spill below are free, because the window in the
    // same row is 64 high. The ink line along the bottom closes this tab; the selected one has
    // none and so opens into its page.
    layout.Add("tab", 48, 28, 10, [=](Canvas& c, float x, float y) { Plate(c, x, y, x + 48, y + 34, 8, Shade(wood, 0.8f)); c.FillRect(x, y + 27, x + 48, y + 28, kInk); });
    // The tab shown: amber, brighter than the wooden tabs beside it and dark enough for their light captions.
    layout.Add("tab selected", 48, 28, 10, [=](Canvas& c, float x, float y) { Plate(c, x, y, x + 48, y + 34, 8, MakeRgba(196, 120, 24)); });
    const Rgba experience = MakeRgba(240, 200, 50);
    layout.Add("bar experience", 32, 12, 5, [=](Canvas& c, float x, float y) {
        RoundRect(c, x + 2, y + 2, x + 30, y + 10, 3, experience);
        c.FillRect(x + 4, y + 3, x + 28, y + 5, Shade(experience, 1.4f));
    });
    layout.Add("slot", 48, 48, 8, [=](Canvas& c, float x, float y) {
        RoundRect(c, x, y, x + 48, y + 48, 6, kInk);
        RoundRect(c, x + 2, y + 2, x + 46, y + 46, 5, MakeRgba(110, 90, 70));
        RoundRect(c, x + 4, y + 4, x + 44, y + 44, 4, MakeRgba(70, 56, 46));
    });
    layout.Add("badge", 20, 20, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 10, y + 10, 10, 10, MakeRgba(255, 255, 255));
        c.FillEllipse(x + 10, y + 10, 8, 8, MakeRgba(230, 40, 40));
    });
    layout.Add("close", 28, 28, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 14, y + 14, 14, 14, kInk);
        c.FillEllipse(x + 14, y + 14, 12, 12, MakeRgba(200, 60, 50));
        c.Stroke({ x + 9, y + 9 }, { x + 19, y + 19 }, 3.5f, MakeRgba(255, 255, 255));
        c.Stroke({ x + 19, y + 9 }, { x + 9, y + 19 }, 3.5f, MakeRgba(255, 255, 255));
    });
    // Faces for widgets that draw one piece stretched over their whole box (not sliced): large,
    // with thin edges and small corners, so that they stay crisp and even at any size.
    const Rgba green = MakeRgba(80, 170, 70);
    const struct { const char* name; Rgba face; } faces[] = {
        { "face", blue }, { "face pressed", Shade(blue, 0.7f) }, { "face confirm", green }, { "face confirm pressed", Shade(green, 0.7f) },
        { "face cancel", MakeRgba(200, 70, 60) }, { "face disabled", MakeRgba(140, 140, 140) }, { "face dark", MakeRgba(70, 56, 46) } };
    for (const auto& face : faces)
        layout.Add(face.name, 96, 96, 0, [=](Canvas& c, float x, float y) { Plate(c, x, y, x + 96, y + 96, 5, face.face); });
    auto addPieces = [&layout](const std::vector<SkinPiece>& pieces) {
        for (const SkinPiece& piece : pieces)
            layout.Add(piece.name, piece.picture.Width(), piece.picture.Height(), piece.border,
                       [&](Canvas& c, float x, float y) { c.Draw(piece.picture, int(x), int(y)); });
    };
    addPieces(BattleSkinPieces());
    // The digits that screens spell numbers with, one sprite each: light strokes outlined in ink on
    // a clear ground, so that they read over any face. A one standing alone in its sprite gets its
    // flag and foot, so that it reads as a digit and not as a bar.
    for (int digit = 0; digit < 10; ++digit)
        layout.Add("number " + std::to_string(digit), 24, 32, 0, [=](Canvas& c, float x, float y) {
            // DigitSegments(1) is only the two strokes on the right, a bare bar; the code "1"
            // makes Segments draw a stem with flag and foot instead. The number fonts keep the
            // bar.
            const std::string segments = digit == 1 ? std::string("1") : DigitSegments(digit);
            // The ink stroke is 3 wider than the light one, which leaves a rim of 1.5 on each
            // side. With half of 6.5 around a 12 x 22 box the ink spans 2.75 to 21.25 across and
            // 1.75 to 30.25 down, within the 24 x 32 cell.
            Segments(c, x + 6, y + 5, 12, 22, 6.5f, segments, kInk);
            Segments(c, x + 6, y + 5, 12, 22, 3.5f, segments, MakeRgba(255, 250, 235));
        });
    // After the digits, so that the pieces before keep their places on the sheet.
    addPieces(QualityStarPieces());
    // The classes' faces, their weapons' icons, after the stars; then the upgrades' buildings and
    // the lock of what cannot be raised yet, drawn with the icons of their meaning.
    const std::vector<Icon> icons = GameIcons();
    const struct { const char* piece; const char* kind; const char* icon; } iconPieces[] = {
        { "class warrior", "item", "sword" }, { "class mage", "item", "staff" }, { "class archer", "item", "bow" },
        { "upgrade forge", "menu", "workbench" }, { "upgrade armoury", "item", "helm" }, { "upgrade stables", "item", "wing" },
        { "upgrade library", "item", "scroll" }, { "padlock", "socket", "locked" } };
    // Looks an icon up by kind and name together, because a name alone is not unique: "gold" is
    // both a currency's coin and a title's star. An icon that is not found adds nothing, so the
    // pieces after it move up one place and its name in ScreenSprites leads to no piece.
    const auto addIcon = [&](const std::string& piece, const std::string& kind, const std::string& name) {
        const auto icon = std::find_if(icons.begin(), icons.end(), [&](const Icon& i) { return i.kind == kind && i.name == name; });
        if (icon != icons.end())
            layout.Add(piece, icon->picture.Width(), icon->picture.Height(), 0,
                       [&](Canvas& c, float x, float y) { c.Draw(icon->picture, int(x), int(y)); });
    };
    for (const auto& piece : iconPieces)
        addIcon(piece.piece, piece.kind, piece.icon);
    // After the classes' faces: the portraits the union draw seats its members with (the mage's own,
    // a plain member's for the classes the draw does not tell apart), and the price currencies' icons
    // (diamonds, and the union contribution that prices the exchange's goods).
    const std::vector<Figure> figures = GameFigures();
    const auto mage = std::find_if(figures.begin(), figures.end(), [](const Figure& f) { return f.name == "mage"; });
    const auto warrior = std::find_if(figures.begin(), figures.end(), [](const Figure& f) { return f.name == "warrior"; });
    // Both figures have to be there; if either is missing, neither portrait is drawn and the sheet
    // continues with the locked slot.
    if (mage != figures.end() && warrior != figures.end())
    {
        // A copy, so that stripping the weapon, baring the head and greying the body leaves the
        // warrior in the list as he was. Only look a is recoloured.
        Figure member = *warrior;
        member.weapon = Weapon::None;
        member.head = Headgear::Hair;
        member.a.body = MakeRgba(120, 120, 130);
        member.a.trim = MakeRgba(170, 170, 180);
        const struct { const char* piece; const Figure* figure; } seats[] = {
            { "portrait mage", &*mage }, { "portrait member", &member } };
        for (const auto& seat : seats)
        {
            const Canvas picture = FigurePortrait(*seat.figure, 64, 78);
            layout.Add(seat.piece, 64, 78, 0, [&](Canvas& c, float x, float y) { c.Draw(picture, int(x), int(y)); });
        }
    }
    // A locked growth slot: a grey plate in the slot's proportions, the padlock at its middle.
    const auto padlock = std::find_if(icons.begin(), icons.end(), [](const Icon& i) { return i.kind == "socket" && i.name == "locked"; });
    // The lock is the whole socket icon, plate included, shrunk from 64 to 36. It is centred by
    // (108 - 36) / 2 = 36 across and (62 - 36) / 2 = 13 down.
    if (padlock != icons.end())
        layout.Add("growth slot locked", 108, 62, 0, [&](Canvas& c, float x, float y) {
            Plate(c, x, y, x + 108, y + 62, 5, MakeRgba(140, 140, 140));
            c.Draw(padlock->picture.Resized(36, 36), int(x) + 36, int(y) + 13);
        });
    addIcon("currency diamond", "currency", "diamond");
    addIcon("currency union", "menu", "union");
    // The guide's pointer: an arrow pointing down at what the player is to tap, outlined in ink so
    // that it reads over any face and over the town.
    layout.Add("guide arrow", 28, 32, 0, [=](Canvas& c, float x, float y) {
        c.FillPolygon({ { x + 9, y + 1 }, { x + 19, y + 1 }, { x + 19, y + 15 }, { x + 27, y + 15 }, { x + 14, y + 31 }, { x + 1, y + 15 }, { x + 9, y + 15 } }, kInk);
        c.FillPolygon({ { x + 11, y + 3 }, { x + 17, y + 3 }, { x + 17, y + 17 }, { x + 23, y + 17 }, { x + 14, y + 28 }, { x + 5, y + 17 }, { x + 11, y + 17 } },
                      MakeRgba(230, 60, 50));
    });
    // The growth board's kinds by what their harvest pays: gold, gems and spirit.
    addIcon("currency gold", "currency", "gold");
    addIcon("spirit orb", "item", "orb");
    // Then the guide screen's entry icons and the draw kinds' medals, drawn with
    // the icons of their meaning.
    const struct { const char* piece; const char* kind; const char* icon; } screenIcons[] = {
        { "icon bag", "menu", "bag" }, { "icon daily rewards", "menu", "daily rewards" }, { "icon arena", "menu", "arena" },
        { "icon map", "menu", "map" }, { "icon bronze", "title", "bronze" }, { "icon silver", "title", "silver" },
        { "icon gold", "title", "gold" }, { "icon activities", "menu", "activities" } };
    for (const auto& piece : screenIcons)
        addIcon(piece.piece, piece.kind, piece.icon);
    // Then the role training's three stage seals, told apart by their colours; pieces of the skin
    // only, no icon textures, so that the objects numbered after the icons keep their numbers.
    const struct { const char* piece; Rgba rays, face, star; } seals[] = {
        { "training seal 1", MakeRgba(190, 40, 40), MakeRgba(200, 50, 45), MakeRgba(240, 170, 150) },
        { "training seal 2", MakeRgba(50, 90, 200), MakeRgba(60, 110, 220), MakeRgba(170, 200, 250) },
        { "training seal 3", MakeRgba(40, 150, 60), MakeRgba(50, 170, 70), MakeRgba(180, 240, 170) } };
    for (const auto& seal : seals)
    {
        const Canvas picture = IconPicture("", [&](Canvas& c) { Seal(c, seal.rays, seal.face, seal.star); });
        layout.Add(seal.piece, picture.Width(), picture.Height(), 0, [&](Canvas& c, float x, float y) { c.Draw(picture, int(x), int(y)); });
    }
    // The growth board's tilled plots, a sprout for each level on the corner the slot's icon and
    // countdown leave free; the bare soil of the next slot to open; the plus of what a tap on a slot
    // does.
    const Rgba soil = MakeRgba(112, 76, 46);
    for (int level = 1; level <= 3; ++level)
        layout.Add("growth plot " + std::to_string(level), 108, 62, 0, [=](Canvas& c, float x, float y) {
            Plate(c, x, y, x + 108, y + 62, 5, green);
            RoundRect(c, x + 9, y + 9, x + 99, y + 53, 4, kInk);
            RoundRect(c, x + 10, y + 10, x + 98, y + 52, 3, soil);
            for (int furrow = 0; furrow < 4; ++furrow)
                c.FillRect(x + 14, y + 17 + 9.0f * furrow, x + 94, y + 19 + 9.0f * furrow, Shade(soil, 0.65f));
            for (int sprout = 0; sprout < level; ++sprout)
            {
                const float sx = x + 17 + 9.0f * sprout;
                c.Stroke({ sx, y + 24 }, { sx, y + 16 }, 2.0f, MakeRgba(40, 110, 40));
                c.FillEllipse(sx - 3, y + 15, 3.2f, 2.0f, MakeRgba(120, 210, 90));
                c.FillEllipse(sx + 3, y + 14, 3.2f, 2.0f, MakeRgba(120, 210, 90));
            }
        });
    layout.Add("growth soil", 108, 62, 0, [=](Canvas& c, float x, float y) {
        Plate(c, x, y, x + 108, y + 62, 5, Shade(wood, 0.8f));
        RoundRect(c, x + 9, y + 9, x + 99, y + 53, 4, kInk);
        RoundRect(c, x + 10, y + 10, x + 98, y + 52, 3, Shade(soil, 0.8f));
        for (const Point pebble : { Point { 22, 20 }, Point { 80, 16 }, Point { 30, 44 }, Point { 86, 42 }, Point { 60, 47 } })
            c.FillEllipse(x + pebble.x, y + pebble.y, 2.5f, 1.8f, Shade(soil, 1.3f));
    });
    layout.Add("growth plus", 40, 40, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 20, y + 20, 19, 19, kInk);
        c.FillEllipse(x + 20, y + 20, 17, 17, green);
        c.FillEllipse(x + 20, y + 17, 13, 10, Shade(green, 1.15f));
        c.Stroke({ x + 11, y + 20 }, { x + 29, y + 20 }, 5.0f, MakeRgba(255, 255, 255));
        c.Stroke({ x + 20, y + 11 }, { x + 20, y + 29 }, 5.0f, MakeRgba(255, 255, 255));
    });
    // The clock beside a slot's countdown.
    layout.Add("growth clock", 32, 32, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 16, y + 16, 15, 15, kInk);
        c.FillEllipse(x + 16, y + 16, 13, 13, MakeRgba(250, 244, 225));
        for (int hour = 0; hour < 12; hour += 3)
        {
            // The angle runs clockwise from the top: sine goes to x and minus cosine to y, as y
            // grows downwards. Hour 3 gives a quarter turn and the dot at (26, 16), hour 6 the one
            // at (16, 26). Multiplying by kPi first keeps the division by 6 out of whole numbers.
            const float a = kPi * hour / 6;
            c.FillEllipse(x + 16 + 10 * std::sin(a), y + 16 - 10 * std::cos(a), 1.3f, 1.3f, kInk);
        }
        c.Stroke({ x + 16, y + 16 }, { x + 16, y + 8 }, 2.5f, kInk);
        c.Stroke({ x + 16, y + 16 }, { x + 22, y + 19 }, 2.0f, MakeRgba(200, 60, 50));
    });
    // The back of a face-down card: a gold-framed lattice on wine red, a gold lozenge at its middle.
    layout.Add("card back", 64, 64, 0, [=](Canvas& c, float x, float y) {
        const Rgba wine = MakeRgba(130, 36, 62), gold = MakeRgba(232, 190, 80);
        RoundRect(c, x, y, x + 64, y + 64, 6, kInk);
        RoundRect(c, x + 2, y + 2, x + 62, y + 62, 5, wine);
        RoundRect(c, x + 6, y + 6, x + 58, y + 58, 3, gold);
        // The lattice gets a canvas of its own so that lines running past its edges are cut off
        // there and do not reach the gold frame.
        Canvas lattice(48, 48);
        lattice.FillRect(0, 0, 48, 48, wine);
        // Nine diagonals each way, 12 apart. They start 48 to the left, because a line from (-36,
        // 0) still crosses the lower left corner, from (0, 36) to (12, 48).
        for (int line = -48; line <= 48; line += 12)
        {
            lattice.Stroke({ float(line), 0 }, { float(line) + 48, 48 }, 1.5f, Shade(wine, 1.35f));
            lattice.Stroke({ float(line) + 48, 0 }, { float(line), 48 }, 1.5f, Shade(wine, 1.35f));
        }
        c.Draw(lattice, int(x) + 8, int(y) + 8);
        c.FillPolygon({ { x + 32, y + 18 }, { x + 44, y + 32 }, { x + 32, y + 46 }, { x + 20, y + 32 } }, kInk);
        c.FillPolygon({ { x + 32, y + 21 }, { x + 41, y + 32 }, { x + 32, y + 43 }, { x + 23, y + 32 } }, gold);
        c.FillPolygon({ { x + 32, y + 21 }, { x + 36, y + 27 }, { x + 32, y + 32 }, { x + 28, y + 27 } }, Shade(gold, 1.25f));
    });
    // The gold frame around the card drawn last: a ring, clear inside, sliced to any card's size.
    layout.Add("card rim", 32, 32, 10, [=](Canvas& c, float x, float y) {
        Canvas ring(32, 32);
        RoundRect(ring, 0, 0, 32, 32, 8, kInk);
        RoundRect(ring, 1, 1, 31, 31, 7, MakeRgba(250, 210, 90));
        RoundRect(ring, 5, 5, 27, 27, 4, kInk);
        for (int py = 6; py < 26; ++py)
            for (int px = 6; px < 26; ++px)
                ring.Set(px, py, Rgba {});
        c.Draw(ring, int(x), int(y));
    });
    // The corner badges of an upgrade slot: it can be raised now (a green arrow up) or not yet (a
    // red bar across).
    layout.Add("badge up", 20, 20, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 10, y + 10, 10, 10, kInk);
        c.FillEllipse(x + 10, y + 10, 8.5f, 8.5f, green);
        c.FillPolygon({ { x + 10, y + 4 }, { x + 15.5f, y + 10 }, { x + 12, y + 10 }, { x + 12, y + 15.5f }, { x + 8, y + 15.5f }, { x + 8, y + 10 }, { x + 4.5f, y + 10 } },
                      MakeRgba(255, 255, 255));
    });
    layout.Add("badge no", 20, 20, 0, [=](Canvas& c, float x, float y) {
        c.FillEllipse(x + 10, y + 10, 10, 10, kInk);
        c.FillEllipse(x + 10, y + 10, 8.5f, 8.5f, MakeRgba(200, 60, 50));
        c.FillRect(x + 4.5f, y + 8.5f, x + 15.5f, y + 11.5f, MakeRgba(255, 255, 255));
    });
    // A refine line's lock toggle: an open padlock while the line rerolls, a shut golden one once
    // it is kept; each on its own plate, so that the shut one covers the open one.
    for (const bool open : { true, false })
    {
        const Canvas lock = IconPicture("socket", [&](Canvas& c) { Padlock(c, open ? MakeRgba(170, 170, 180) : MakeRgba(240, 200, 80), open); }).Resized(32, 32);
        layout.Add(open ? "lock open" : "lock shut", 32, 32, 0, [&](Canvas& c, float x, float y) { c.Draw(lock, int(x), int(y)); });
    }
    // Today's leaf of a calendar, for the day a reward list has reached: a white page under a red
    // binding with its two rings, today's square ringed in gold among the other days.
    layout.Add("calendar today", 32, 32, 0, [=](Canvas& c, float x, float y) {
        RoundRect(c, x + 2, y + 4, x + 30, y + 31, 4, kInk);
        RoundRect(c, x + 4, y + 6, x + 28, y + 29, 3, MakeRgba(250, 248, 240));
        c.FillRect(x + 4, y + 6, x + 28, y + 12, MakeRgba(200, 60, 50));
        for (const float ring : { x + 10.0f, x + 22.0f })
            c.Stroke({ ring, y + 2 }, { ring, y + 9 }, 2.5f, kInk);
        // Squares stand every 5.5 across and every 5 down: columns at 6, 11.5, 17 and 22.5, rows
        // at 14, 19 and 24. They come before today's mark, which covers from 15 to 24 and from 18
        // to 27 and so hides the lower two squares of the third column.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                c.FillRect(x + 6 + 5.5f * column, y + 14 + 5.0f * row, x + 9 + 5.5f * column, y + 17 + 5.0f * row, MakeRgba(150, 150, 160));
        RoundRect(c, x + 15, y + 18, x + 24, y + 27, 2, MakeRgba(230, 170, 30));
        RoundRect(c, x + 17, y + 20, x + 22, y + 25, 1, MakeRgba(200, 60, 50));
    });
    // A plain white disc, which a screen tints: the dots of a row of pages.
    layout.Add("dot", 16, 16, 0, [=](Canvas& c, float x, float y) { c.FillEllipse(x + 8, y + 8, 8, 8, MakeRgba(255, 255, 255)); });
    // The day tasks' point chests: shut while their points are still to reach, open once claimed.
    for (const bool open : { false, true })
    {
        // Both chests take the same colour, so that the pair reads as one chest in two states; it
        // is also the colour of the daily rewards icon. They are drawn in 64 x 64 coordinates and
        // only then shrunk to 40.
        const Canvas chest = IconPicture("", [&](Canvas& c) {
            if (open)
                OpenChest(c, MakeRgba(170, 80, 50));
            else
                Chest(c, MakeRgba(170, 80, 50));
        }).Resized(40, 40);
        layout.Add(open ? "chest open" : "chest shut", 40, 40, 0, [&](Canvas& c, float x, float y) { c.Draw(chest, int(x), int(y)); });
    }
    return layout.atlas;
}

// Each entry is a sprite's name and the piece it shows. Several names may share a piece, as the
// screens ask for states and meanings while the sheet holds pictures. The second name has to match
// a piece in SkinAtlas letter for letter; those that it does not spell out itself, such as "star
// lit" and "dialogue", have to come from BattleSkinPieces or QualityStarPieces.
std::vector<ScreenSprite> ScreenSprites()
{
    // The screens' plain faces (their kit names the colours they were first drawn in; every face is
    // dark enough for the screens' light texts) and their buttons' pressed and disabled states, then
    // the names their scripts pick by state, each drawn with the piece of that face or the piece of
    // its own meaning.
    std::vector<ScreenSprite> sprites = { { "blue", "face" }, { "blue pressed", "face pressed" }, { "blue disabled", "face disabled" },
                                          { "green", "face confirm" }, { "green pressed", "face confirm pressed" }, { "red", "face cancel" },
                                          { "framed", "face dark" },
                                          { "locked", "padlock" }, { "growth locked", "growth slot locked" }, { "yellow", "bar experience" },
                                          { "button_normal", "face" }, { "button_locked", "face disabled" },
                                          { "union row", "face dark" }, { "union row selected", "face" }, { "union tab", "tab" },
                                          { "union tab selected", "tab selected" }, { "growth openable", "growth soil" },
                                          { "slot", "slot" }, { "tab", "tab" }, { "tab selected", "tab selected" },
                                          { "shop_coin", "currency gold" }, { "shop_gem", "currency diamond" }, { "window", "window" },
                                          { "close", "close" }, { "badge", "badge" }, { "guide arrow", "guide arrow" },
                                          { "auto_on", "face confirm" }, { "auto_off", "face disabled" }, { "grade c", "grade c" },
                                          { "grade b", "grade b" }, { "grade a", "grade a" }, { "result panel", "result panel" },
                                          { "dialogue", "dialogue" },
                                          { "copy name frame 1", "face dark" }, { "copy name frame 2", "face dark" },
                                          { "copy name frame 3", "face dark" }, { "copy name numbered", "face dark" },
                                          { "copy name locked", "face disabled" }, { "copy number locked", "face disabled" },
                                          { "copy number frame 1", "face" }, { "copy number frame 2", "face confirm" },
                                          { "copy badge 2", "badge" }, { "copy badge 3", "badge" }, { "copy medal 1", "grade c" },
                                          { "copy medal 2", "grade b" }, { "copy medal 3", "grade a" },
                                          { "copy tab normal", "face" }, { "copy tab selected", "face confirm" },
                                          { "copy tab disabled", "face disabled" }, { "copy sweep active", "face" },
                                          { "copy sweep normal", "face disabled" }, { "star on", "star lit" },
                                          { "star off", "star unlit" }, { "quest button a", "face confirm" },
                                          { "quest button b", "face" },
                                          { "class warrior", "class warrior" }, { "class mage", "class mage" }, { "class archer", "class archer" },
                                          { "training seal 1", "training seal 1" }, { "training seal 2", "training seal 2" },
                                          { "training seal 3", "training seal 3" }, { "line open", "lock open" },
                                          { "line kept", "lock shut" } };
    // Turned round from the list above: the piece first, then the names that show it. A piece may
    // have more than one row, as "icon bronze" has. Mind the opposite counts: draw kind 3 is gold
    // and draw kind 1 bronze, but rank medal 1 is gold and rank medal 3 bronze.
    const struct { const char* piece; std::vector<std::string> names; } faces[] = {
        { "portrait mage", { "portrait class 2" } },
        { "portrait member", { "portrait class 0", "portrait class other" } },
        { "currency diamond", { "currency 1", "growth kind 2" } },
        { "currency union", { "currency other" } },
        { "face", { "currency 5", "currency 6" } },
        { "currency gold", { "growth kind 1" } },
        { "spirit orb", { "growth kind 3" } },
        // The growth kind panel's avatar by the role's class.
        { "class warrior", { "avatar 0" } },
        { "class mage", { "avatar 1" } },
        { "class archer", { "avatar 2" } },
        { "growth plot 1", { "growth level 1" } },
        { "growth plot 2", { "growth level 2" } },
        { "growth plot 3", { "growth level 3" } },
        { "growth plus", { "growth plus" } },
        { "growth clock", { "growth clock" } },
        { "card back", { "card back" } },
        { "card rim", { "card rim" } },
        { "badge up", { "badge up" } },
        { "badge no", { "badge no" } },
        { "upgrade forge", { "upgrade 1" } },
        { "upgrade armoury", { "upgrade 2" } },
        { "upgrade stables", { "upgrade 3" } },
        { "upgrade library", { "upgrade 4" } },
        { "icon bag", { "guide bag" } },
        { "icon daily rewards", { "guide daily rewards" } },
        { "icon arena", { "guide arena" } },
        { "icon map", { "guide tour" } },
        { "icon bronze", { "draw kind 1", "rank medal 3" } },
        { "icon silver", { "draw kind 2", "rank medal 2" } },
        { "icon gold", { "draw kind 3", "rank medal 1" } },
        { "icon activities", { "draw kind 4" } },
        // The staged gift's condition by its tier: a new hero's, then the higher levels'.
        { "icon bronze", { "gift mark 1" } },
        { "icon silver", { "gift mark 2" } },
        { "icon gold", { "gift mark 3" } } };
    for (const auto& face : faces)
        for (const std::string& name : face.names)
            sprites.push_back({ name, face.piece });
    // A digit's sprite by its own name, by the "digit " names of the draw board's counters and by the
    // "quest number " names of a quest's quality icon and reward multiplier.
    for (int digit = 0; digit < 10; ++digit)
    {
        // Three names per digit, 30 entries in all: "7", "digit 7" and "quest number 7" each show
        // the piece "number 7".
        const std::string number = std::to_string(digit);
        sprites.push_back({ number, "number " + number });
        sprites.push_back({ "digit " + number, "number " + number });
        sprites.push_back({ "quest number " + number, "number " + number });
    }
    sprites.push_back({ "calendar today", "calendar today" });
    sprites.push_back({ "dot", "dot" });
    sprites.push_back({ "chest shut", "chest shut" });
    sprites.push_back({ "chest open", "chest open" });
    return sprites;
}

namespace
{
using Symbol = std::function<void(Canvas&)>;

// Like the symbols after it, drawn in fixed coordinates for a 64 x 64 canvas, which IconPicture
// lays over a plate. The ink shape is larger and comes first; the colour then leaves it standing
// as an outline. The upper facet takes the colour at 1.5, so one colour is enough for ruby,
// sapphire or diamond.
void Gem(Canvas& c, Rgba colour)
{
    c.FillPolygon({ { 32, 10 }, { 52, 26 }, { 32, 56 }, { 12, 26 } }, kInk);
    c.FillPolygon({ { 32, 14 }, { 48, 26 }, { 32, 51 }, { 16, 26 } }, colour);
    c.FillPolygon({ { 32, 14 }, { 40, 26 }, { 32, 30 }, { 24, 26 } }, Shade(colour, 1.5f));
}

void Bottle(Canvas& c, Rgba colour)
{
    // The neck comes first and runs down to y = 22, 2 below the top of the round body at 38 - 18 =
    // 20, so the body covers the joint. The liquid is a flatter ellipse set lower than the glass,
    // which leaves the upper part empty.
    c.FillRect(26, 8, 38, 22, kInk);
    c.FillRect(28, 10, 36, 22, MakeRgba(200, 160, 110));
    c.FillEllipse(32, 38, 18, 18, kInk);
    c.FillEllipse(32, 38, 16, 16, MakeRgba(230, 240, 250));
    c.FillEllipse(32, 42, 14, 11, colour);
    c.FillEllipse(26, 34, 4, 5, MakeRgba(255, 255, 255, 200));
}

// With crystal set the colour goes to the two spikes and the rock takes a fixed grey; without it
// the colour is the rock's and three specks of ore are scattered over it, at y = 34, 38 and 34.
void Rock(Canvas& c, Rgba colour, bool crystal)
{
    c.FillPolygon({ { 10, 50 }, { 16, 26 }, { 34, 16 }, { 52, 28 }, { 56, 50 } }, kInk);
    c.FillPolygon({ { 13, 48 }, { 18, 28 }, { 34, 19 }, { 50, 30 }, { 53, 48 } }, crystal ? MakeRgba(110, 100, 110) : colour);
    if (crystal)
    {
        c.FillPolygon({ { 24, 44 }, { 30, 8 }, { 38, 44 } }, colour);
        c.FillPolygon({ { 36, 44 }, { 46, 20 }, { 48, 44 } }, Shade(colour, 0.8f));
    }
    else
        for (int i = 0; i < 3; ++i)
            c.FillEllipse(24.0f + 9 * i, 34.0f + 4 * (i % 2), 3, 3, MakeRgba(220, 150, 90));
}

void Blade(Canvas& c, Rgba colour)
{
    c.Stroke({ 14, 50 }, { 50, 14 }, 10, kInk);
    c.Stroke({ 16, 48 }, { 48, 16 }, 6, colour);
    c.Stroke({ 14, 40 }, { 24, 50 }, 6, MakeRgba(200, 160, 50));
    c.Stroke({ 8, 56 }, { 16, 48 }, 6, MakeRgba(110, 70, 40));
}

void Cloth(Canvas& c, Rgba colour, bool hood)
{
    if (hood)
    {
        c.FillPolygon({ { 12, 54 }, { 18, 20 }, { 32, 8 }, { 46, 20 }, { 52, 54 } }, kInk);
        c.FillPolygon({ { 15, 51 }, { 20, 22 }, { 32, 12 }, { 44, 22 }, { 49, 51 } }, colour);
        c.FillEllipse(32, 36, 10, 12, MakeRgba(40, 30, 40));
        return;
    }
    c.FillPolygon({ { 20, 8 }, { 44, 8 }, { 58, 22 }, { 50, 28 }, { 46, 24 }, { 48, 58 }, { 16, 58 }, { 18, 24 }, { 14, 28 }, { 6, 22 } }, kInk);
    c.FillPolygon({ { 22, 11 }, { 42, 11 }, { 54, 22 }, { 50, 25 }, { 44, 20 }, { 45, 55 }, { 19, 55 }, { 20, 20 }, { 14, 25 }, { 10, 22 } }, colour);
    c.FillRect(30, 11, 34, 55, Shade(colour, 1.3f));
}

void Coin(Canvas& c, Rgba colour)
{
    c.FillEllipse(32, 32, 22, 22, kInk);
    c.FillEllipse(32, 32, 20, 20, Shade(colour, 0.8f));
    c.FillEllipse(32, 32, 15, 15, colour);
    c.FillRect(29, 22, 35, 42, Shade(colour, 0.7f));
}

// A star with five points, one of them up. Even corners lie at the outer radius and odd ones at
// 0.45 of it, 36 degrees apart, starting at -90 degrees because y grows downwards. For outer = 22
// the inner corners lie at 9.9. The ink edge pushes each corner out by 2.5, to 24.5 and 12.4, so a
// star reaches 2.5 beyond the radius asked for.
void StarShape(Canvas& c, Point centre, float outer, Rgba colour)
{
    std::vector<Point> star, edge;
    for (int i = 0; i < 10; ++i)
    {
        const float r = i % 2 ? outer * 0.45f : outer, a = -kPi / 2 + kPi * i / 5;
        star.push_back({ centre.x + r * std::cos(a), centre.y + r * std::sin(a) });
        edge.push_back({ centre.x + (r + 2.5f) * std::cos(a), centre.y + (r + 2.5f) * std::sin(a) });
    }
    c.FillPolygon(edge, kInk);
    c.FillPolygon(star, colour);
}

void Scroll(Canvas& c, Rgba colour)
{
    c.FillRect(14, 14, 50, 50, kInk);
    c.FillRect(16, 16, 48, 48, MakeRgba(245, 232, 200));
    for (const float y : { 14.0f, 50.0f })
    {
        c.FillEllipse(32, y, 20, 5, kInk);
        c.FillEllipse(32, y, 18, 3.5f, colour);
    }
    for (int i = 0; i < 4; ++i)
        c.FillRect(20, 22.0f + 6 * i, 44, 24.0f + 6 * i, MakeRgba(140, 110, 80));
}

void Bag(Canvas& c, Rgba colour)
{
    c.FillEllipse(32, 40, 22, 18, kInk);
    c.FillEllipse(32, 40, 20, 16, colour);
    c.FillPolygon({ { 22, 24 }, { 32, 14 }, { 42, 24 } }, kInk);
    c.FillPolygon({ { 25, 24 }, { 32, 17 }, { 39, 24 } }, Shade(colour, 1.2f));
    c.FillRect(22, 24, 42, 28, MakeRgba(200, 160, 60));
}

void Claw(Canvas& c, Rgba colour, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // Centres the row on x = 32: the sum is 32 + 12 i - 6 (count - 1), so one claw stands at
        // 32 and three at 20, 32 and 44. Odd claws end 4 pixels lower, which breaks the even row.
        const float x = 20.0f + 12 * i - 6 * (count - 1) + 12;
        c.FillPolygon({ { x - 6, 52 }, { x + 2, 10 + 4.0f * (i % 2) }, { x + 6, 52 } }, kInk);
        c.FillPolygon({ { x - 3, 50 }, { x + 2, 15 + 4.0f * (i % 2) }, { x + 3, 50 } }, colour);
    }
}

void Banner(Canvas& c, Rgba colour)
{
    c.FillRect(14, 8, 18, 58, kInk);
    c.FillPolygon({ { 18, 10 }, { 52, 10 }, { 44, 22 }, { 52, 34 }, { 18, 34 } }, kInk);
    c.FillPolygon({ { 18, 12 }, { 48, 12 }, { 41, 22 }, { 48, 32 }, { 18, 32 } }, colour);
}

void Envelope(Canvas& c, Rgba colour)
{
    c.FillRect(8, 16, 56, 50, kInk);
    c.FillRect(10, 18, 54, 48, colour);
    c.Stroke({ 10, 18 }, { 32, 36 }, 2.5f, kInk);
    c.Stroke({ 54, 18 }, { 32, 36 }, 2.5f, kInk);
    c.FillEllipse(32, 36, 4, 4, MakeRgba(200, 50, 50));
}

void Hammer(Canvas& c, Rgba colour)
{
    c.Stroke({ 16, 52 }, { 40, 24 }, 7, kInk);
    c.Stroke({ 16, 52 }, { 40, 24 }, 4, MakeRgba(140, 90, 50));
    c.FillPolygon({ { 30, 14 }, { 42, 6 }, { 56, 22 }, { 44, 30 } }, kInk);
    c.FillPolygon({ { 33, 14 }, { 42, 9 }, { 53, 22 }, { 44, 27 } }, colour);
}

void People(Canvas& c, Rgba colour)
{
    // Each person is finished before the next starts, so the right one stands in front: the
    // bodies, 12 either side of 22 and 42, overlap from 30 to 34.
    for (const float x : { 22.0f, 42.0f })
    {
        c.FillEllipse(x, 22, 8, 8, kInk);
        c.FillEllipse(x, 22, 6.5f, 6.5f, MakeRgba(240, 200, 160));
        c.FillEllipse(x, 46, 12, 14, kInk);
        c.FillEllipse(x, 46, 10.5f, 12.5f, colour);
    }
}

void Chest(Canvas& c, Rgba colour)
{
    c.FillRect(10, 24, 54, 52, kInk);
    c.FillRect(12, 26, 52, 50, colour);
    // The lid is an ellipse centred on the body's upper edge at y = 24, so its lower half hangs
    // over the body down to 36. Band and lock follow, or the lid would hide them.
    c.FillEllipse(32, 24, 22, 12, kInk);
    c.FillEllipse(32, 24, 20, 10, Shade(colour, 1.2f));
    c.FillRect(12, 30, 52, 33, MakeRgba(230, 190, 60));
    c.FillRect(28, 28, 36, 40, MakeRgba(230, 190, 60));
}

// A chest with its lid thrown back: the dark inside shows, the lid stands above the rim.
void OpenChest(Canvas& c, Rgba colour)
{
    c.FillRect(10, 30, 54, 52, kInk);
    c.FillRect(12, 32, 52, 50, colour);
    // The band lies lower than on the shut chest, 36 instead of 30, because the dark opening
    // reaches down to 30 + 6 = 36.
    c.FillRect(12, 36, 52, 39, MakeRgba(230, 190, 60));
    c.FillEllipse(32, 30, 21, 6, kInk);
    c.FillEllipse(32, 30, 19, 4.5f, MakeRgba(60, 30, 20));
    c.FillPolygon({ { 12, 26 }, { 52, 26 }, { 56, 8 }, { 8, 8 } }, kInk);
    c.FillPolygon({ { 14, 24 }, { 50, 24 }, { 53, 10 }, { 11, 10 } }, Shade(colour, 1.2f));
}

void Trophy(Canvas& c, Rgba colour)
{
    c.FillPolygon({ { 14, 10 }, { 50, 10 }, { 44, 34 }, { 20, 34 } }, kInk);
    c.FillPolygon({ { 17, 12 }, { 47, 12 }, { 42, 31 }, { 22, 31 } }, colour);
    c.FillRect(28, 34, 36, 46, kInk);
    c.FillRect(18, 46, 46, 54, kInk);
    c.FillRect(20, 47, 44, 52, colour);
}

// The flag picks between two pictures, not two directions: up gives a broad arrow filled with the
// colour, otherwise a thin shaft of fixed brown runs to the upper right and only its head takes
// the colour.
void Arrow(Canvas& c, Rgba colour, bool up)
{
    if (up)
    {
        c.FillPolygon({ { 32, 6 }, { 54, 30 }, { 42, 30 }, { 42, 56 }, { 22, 56 }, { 22, 30 }, { 10, 30 } }, kInk);
        c.FillPolygon({ { 32, 10 }, { 50, 28 }, { 40, 28 }, { 40, 53 }, { 24, 53 }, { 24, 28 }, { 14, 28 } }, colour);
        return;
    }
    c.Stroke({ 10, 54 }, { 50, 14 }, 5, kInk);
    c.Stroke({ 10, 54 }, { 50, 14 }, 3, MakeRgba(150, 100, 50));
    c.FillPolygon({ { 56, 8 }, { 40, 14 }, { 50, 24 } }, colour);
}

// Spreads the rays evenly over the full circle, the first to the right: with 8 rays they stand 45
// degrees apart. The hub goes last, since the rays run into each other near the centre and each
// one's ink would cut into its neighbour's colour there. With no rays only the hub is drawn.
void Burst(Canvas& c, Rgba colour, int rays)
{
    for (int i = 0; i < rays; ++i)
    {
        const float a = 2 * kPi * i / rays;
        c.Stroke({ 32, 32 }, { 32 + 26 * std::cos(a), 32 + 26 * std::sin(a) }, 6, kInk);
        c.Stroke({ 32, 32 }, { 32 + 24 * std::cos(a), 32 + 24 * std::sin(a) }, 3, colour);
    }
    c.FillEllipse(32, 32, 12, 12, kInk);
    c.FillEllipse(32, 32, 10, 10, Shade(colour, 1.3f));
}

void Ring(Canvas& c, Rgba colour)
{
    c.FillEllipse(32, 38, 18, 18, kInk);
    c.FillEllipse(32, 38, 15, 15, colour);
    c.FillEllipse(32, 38, 10, 10, kInk);
    c.FillEllipse(32, 38, 8, 8, Rgba {});
    // Sets the pixels less than 8 from the centre back to clear, so that the plate shows through
    // the ring. Adding 0.5 measures from the middle of a pixel: (24, 38) gives 56.25 + 0.25 =
    // 56.5, below 64, and is cleared, while (24, 30) gives 112.5 and stays.
    for (int y = 30; y < 46; ++y)
        for (int x = 24; x < 40; ++x)
        {
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 38;
            if (dx * dx + dy * dy < 64)
                c.Set(x, y, Rgba {});
        }
    c.FillPolygon({ { 32, 10 }, { 42, 20 }, { 32, 30 }, { 22, 20 } }, kInk);
    c.FillPolygon({ { 32, 13 }, { 39, 20 }, { 32, 27 }, { 25, 20 } }, MakeRgba(120, 200, 255));
}

// A wax seal: its rays, its round face and a star pressed into it.
void Seal(Canvas& c, Rgba rays, Rgba face, Rgba star)
{
    // The ink disc of 14 covers the hub of the burst, whose ink ends at 12, so that only the rays'
    // outer ends show. The star reaches 7 + 2.5 = 9.5 with its ink and stays inside the face of
    // 12.
    Burst(c, rays, 10);
    c.FillEllipse(32, 32, 14, 14, kInk);
    c.FillEllipse(32, 32, 12, 12, face);
    StarShape(c, { 32, 32 }, 7, star);
}

// A padlock: its shackle and its body with the keyhole.
// An open padlock's shackle stands raised, its right leg out of the body.
void Padlock(Canvas& c, Rgba colour, bool open)
{
    // Shut, both legs run from y = 20 down to 30, into the body, which begins at 28. Open, the
    // shackle moves up by 8 but the left foot stays at 30, so the left leg still holds in the
    // body, while the right one ends at 20 - 8 = 12, clear of it. The ink's top is then at 12 - 8
    // - 4 = 0, the canvas's edge, so the lift has no room to grow.
    const float lift = open ? 8.0f : 0.0f, rightFoot = open ? 20.0f : 30.0f;
    // The whole shackle is painted in ink and then once more in colour. Doing both stroke by
    // stroke would let the ink of one piece cut across the colour of the piece before it at the
    // corners.
    for (const auto& [width, paint] : { std::pair<float, Rgba> { 8.0f, kInk }, std::pair<float, Rgba> { 4.0f, colour } })
    {
        c.Stroke({ 22, 30 }, { 22, 20 - lift }, width, paint);
        c.Stroke({ 42, rightFoot - lift }, { 42, 20 - lift }, width, paint);
        c.Stroke({ 22, 20 - lift }, { 32, 12 - lift }, width, paint);
        c.Stroke({ 32, 12 - lift }, { 42, 20 - lift }, width, paint);
    }
    RoundRect(c, 14, 28, 50, 54, 4, kInk);
    RoundRect(c, 16, 30, 48, 52, 3, colour);
    c.FillEllipse(32, 38, 4, 4, kInk);
    c.Stroke({ 32, 38 }, { 32, 46 }, 3, kInk);
}

// The icon of each name of the design, on a plate tinted by its kind.
struct IconSpec
{
    const char* kind;
    const char* name;
    Symbol symbol;
};

// The symbols capture their colours by value, which they must, since they run after this
// function's locals are gone. The order here is the order in which GameIcons returns the icons.
std::vector<IconSpec> IconSpecs()
{
    const Rgba steel = MakeRgba(200, 208, 220), gold = MakeRgba(245, 200, 50), red = MakeRgba(220, 50, 50), blue = MakeRgba(60, 110, 230);
    const Rgba green = MakeRgba(70, 190, 80), purple = MakeRgba(150, 70, 200), brown = MakeRgba(150, 100, 60), white = MakeRgba(240, 240, 240);
    // The longer symbols trace curves as short strokes. The bow's limb takes 8 steps of 0.3 from
    // -1.2 to 1.2 radians, and the string joins the same two ends. The whirl has three arcs of
    // radius 22, 16 and 10; each covers 10 x 0.5 = 5 radians of the 6.28 in a circle, which leaves
    // it open, and starts 1 radian further on than the one before.
    return {
        { "item", "sword", [=](Canvas& c) { Blade(c, steel); } },
        { "item", "helm", [=](Canvas& c) { c.FillEllipse(32, 36, 22, 20, kInk); c.FillEllipse(32, 36, 20, 18, MakeRgba(200, 140, 70)); c.FillRect(10, 36, 54, 56, Rgba {}); c.FillRect(12, 34, 52, 40, kInk); c.FillRect(28, 36, 36, 50, kInk); } },
        { "item", "ring", [=](Canvas& c) { Ring(c, gold); } },
        { "item", "ruby", [=](Canvas& c) { Gem(c, red); } },
        { "item", "sapphire", [=](Canvas& c) { Gem(c, blue); } },
        { "item", "emerald", [=](Canvas& c) { Gem(c, green); } },
        { "item", "orb", [=](Canvas& c) { c.FillEllipse(32, 32, 20, 20, kInk); c.FillEllipse(32, 32, 18, 18, MakeRgba(130, 220, 240)); c.FillEllipse(26, 26, 6, 5, white); } },
        { "item", "charm", [=](Canvas& c) { c.Stroke({ 20, 10 }, { 32, 30 }, 2, kInk); c.Stroke({ 44, 10 }, { 32, 30 }, 2, kInk); Gem(c, purple); } },
        { "item", "fang", [=](Canvas& c) { Claw(c, white, 1); } },
        { "item", "scale", [=](Canvas& c) { for (int i = 0; i < 3; ++i) { c.FillEllipse(22.0f + 10 * i, 28.0f + 8 * (i % 2), 11, 13, kInk); c.FillEllipse(22.0f + 10 * i, 28.0f + 8 * (i % 2), 9, 11, MakeRgba(200, 60, 60)); } } },
        { "item", "claw", [=](Canvas& c) { Claw(c, MakeRgba(230, 220, 200), 3); } },
        { "item", "eye", [=](Canvas& c) { c.FillEllipse(32, 32, 24, 14, kInk); c.FillEllipse(32, 32, 22, 12, white); c.FillEllipse(32, 32, 9, 9, MakeRgba(230, 120, 20)); c.FillEllipse(32, 32, 3, 8, kInk); } },
        { "item", "wing", [=](Canvas& c) { c.FillPolygon({ { 10, 44 }, { 30, 14 }, { 56, 8 }, { 50, 26 }, { 40, 36 }, { 28, 48 } }, kInk); c.FillPolygon({ { 14, 42 }, { 31, 17 }, { 52, 12 }, { 47, 25 }, { 38, 34 }, { 27, 45 } }, MakeRgba(180, 60, 60)); } },
        { "item", "heart", [=](Canvas& c) { c.FillEllipse(23, 26, 12, 12, kInk); c.FillEllipse(41, 26, 12, 12, kInk); c.FillPolygon({ { 11, 30 }, { 53, 30 }, { 32, 54 } }, kInk); c.FillEllipse(23, 26, 10, 10, red); c.FillEllipse(41, 26, 10, 10, red); c.FillPolygon({ { 14, 30 }, { 50, 30 }, { 32, 50 } }, red); } },
        { "item", "relic", [=](Canvas& c) { Trophy(c, MakeRgba(180, 160, 120)); } },
        { "item", "potion", [=](Canvas& c) { Bottle(c, red); } },
        { "item", "mana", [=](Canvas& c) { Bottle(c, blue); } },
        { "item", "scroll", [=](Canvas& c) { Scroll(c, brown); } },
        { "item", "ore", [=](Canvas& c) { Rock(c, MakeRgba(130, 120, 120), false); } },
        { "item", "stone", [=](Canvas& c) { Rock(c, MakeRgba(170, 170, 160), false); } },
        { "item", "crystal", [=](Canvas& c) { Rock(c, MakeRgba(140, 220, 250), true); } },
        { "item", "pelt", [=](Canvas& c) { c.FillEllipse(32, 34, 24, 18, kInk); c.FillEllipse(32, 34, 22, 16, MakeRgba(130, 130, 140)); for (int i = 0; i < 4; ++i) c.Stroke({ 18.0f + 9 * i, 26 }, { 16.0f + 9 * i, 40 }, 2, MakeRgba(90, 90, 100)); } },
        { "item", "robe", [=](Canvas& c) { Cloth(c, MakeRgba(200, 50, 50), false); } },
        { "item", "hood", [=](Canvas& c) { Cloth(c, MakeRgba(200, 50, 50), true); } },
        { "item", "vest", [=](Canvas& c) { Cloth(c, MakeRgba(150, 100, 60), false); } },
        { "item", "satchel", [=](Canvas& c) { Bag(c, brown); } },
        { "item", "token", [=](Canvas& c) { Coin(c, MakeRgba(200, 120, 220)); } },
        { "item", "staff", [=](Canvas& c) { c.Stroke({ 14, 56 }, { 44, 18 }, 7, kInk); c.Stroke({ 14, 56 }, { 44, 18 }, 4, brown); c.FillEllipse(46, 16, 9, 9, kInk); c.FillEllipse(46, 16, 7, 7, gold); } },
        { "item", "bow", [=](Canvas& c) { for (int i = 0; i < 8; ++i) { const float a = -1.2f + 0.3f * i, b = a + 0.3f; c.Stroke({ 20 + 26 * std::cos(a), 32 + 26 * std::sin(a) }, { 20 + 26 * std::cos(b), 32 + 26 * std::sin(b) }, 6, kInk); c.Stroke({ 20 + 26 * std::cos(a), 32 + 26 * std::sin(a) }, { 20 + 26 * std::cos(b), 32 + 26 * std::sin(b) }, 3, brown); } c.Stroke({ 20 + 26 * std::cos(-1.2f), 32 + 26 * std::sin(-1.2f) }, { 20 + 26 * std::cos(1.2f), 32 + 26 * std::sin(1.2f) }, 1.5f, white); } },
        { "skill", "cleave", [=](Canvas& c) { Blade(c, steel); c.Stroke({ 12, 20 }, { 44, 52 }, 3, MakeRgba(255, 255, 255, 180)); } },
        { "skill", "whirl", [=](Canvas& c) { for (int i = 0; i < 3; ++i) { const float r = 22.0f - 6 * i; for (int k = 0; k < 10; ++k) { const float a = 0.5f * k + i, b = a + 0.5f; c.Stroke({ 32 + r * std::cos(a), 32 + r * std::sin(a) }, { 32 + r * std::cos(b), 32 + r * std::sin(b) }, 3, steel); } } } },
        { "skill", "volley", [=](Canvas& c) { for (int i = 0; i < 3; ++i) { c.Stroke({ 8.0f + 8 * i, 52.0f - 2 * i }, { 40.0f + 8 * i, 20.0f - 2 * i }, 3, kInk); c.FillPolygon({ { 46.0f + 8 * i, 14.0f - 2 * i }, { 36.0f + 8 * i, 20.0f - 2 * i }, { 42.0f + 8 * i, 26.0f - 2 * i } }, steel); } } },
        { "skill", "piercing shot", [=](Canvas& c) { Arrow(c, steel, false); c.Stroke({ 6, 30 }, { 26, 10 }, 2, white); c.Stroke({ 30, 58 }, { 56, 32 }, 2, white); } },
        { "skill", "flare", [=](Canvas& c) { c.FillEllipse(32, 36, 18, 18, MakeRgba(255, 120, 30)); c.FillPolygon({ { 18, 34 }, { 26, 8 }, { 32, 22 }, { 40, 6 }, { 46, 34 } }, MakeRgba(255, 120, 30)); c.FillEllipse(32, 38, 10, 10, MakeRgba(255, 230, 120)); } },
        { "skill", "frost nova", [=](Canvas& c) { Burst(c, MakeRgba(150, 220, 255), 8); } },
        { "currency", "gold", [=](Canvas& c) { Coin(c, gold); } },
        { "currency", "diamond", [=](Canvas& c) { Gem(c, MakeRgba(140, 230, 255)); } },
        { "currency", "honour", [=](Canvas& c) { StarShape(c, { 32, 32 }, 22, MakeRgba(250, 140, 40)); } },
        { "currency", "experience", [=](Canvas& c) { StarShape(c, { 32, 32 }, 22, MakeRgba(120, 220, 120)); } },
        { "currency", "energy", [=](Canvas& c) { c.FillPolygon({ { 36, 6 }, { 14, 36 }, { 30, 36 }, { 26, 58 }, { 50, 26 }, { 34, 26 } }, kInk); c.FillPolygon({ { 34, 12 }, { 19, 33 }, { 33, 33 }, { 30, 50 }, { 45, 29 }, { 31, 29 } }, gold); } },
        { "quest", "main", [=](Canvas& c) { StarShape(c, { 32, 32 }, 22, gold); } },
        { "quest", "side", [=](Canvas& c) { Scroll(c, MakeRgba(60, 140, 200)); } },
        { "quest", "daily", [=](Canvas& c) { c.FillEllipse(32, 32, 22, 22, kInk); c.FillEllipse(32, 32, 20, 20, white); c.Stroke({ 32, 32 }, { 32, 16 }, 3, kInk); c.Stroke({ 32, 32 }, { 44, 36 }, 3, kInk); } },
        { "achievement", "growth", [=](Canvas& c) { Arrow(c, green, true); } },
        { "achievement", "hunting", [=](Canvas& c) { Claw(c, white, 3); } },
        { "achievement", "copies", [=](Canvas& c) { Trophy(c, gold); } },
        { "menu", "bag", [=](Canvas& c) { Bag(c, brown); } },
        { "menu", "daily rewards", [=](Canvas& c) { Chest(c, MakeRgba(170, 80, 50)); } },
        { "menu", "level rewards", [=](Canvas& c) { Arrow(c, gold, true); } },
        { "menu", "arena", [=](Canvas& c) { Blade(c, steel); c.Stroke({ 50, 50 }, { 14, 14 }, 10, kInk); c.Stroke({ 48, 48 }, { 16, 16 }, 6, steel); } },
        { "menu", "dungeon", [=](Canvas& c) { c.FillEllipse(32, 44, 26, 24, kInk); c.FillEllipse(32, 44, 24, 22, MakeRgba(120, 110, 100)); c.FillEllipse(32, 50, 12, 14, kInk); } },
        { "menu", "activities", [=](Canvas& c) { Banner(c, MakeRgba(220, 70, 60)); } },
        { "menu", "next goal", [=](Canvas& c) { Arrow(c, MakeRgba(90, 180, 230), true); } },
        { "menu", "quests", [=](Canvas& c) { Scroll(c, brown); } },
        { "menu", "mail", [=](Canvas& c) { Envelope(c, MakeRgba(245, 240, 225)); } },
        { "menu", "shop", [=](Canvas& c) { Coin(c, gold); } },
        { "menu", "mall", [=](Canvas& c) { Gem(c, MakeRgba(140, 230, 255)); } },
        { "menu", "workbench", [=](Canvas& c) { Hammer(c, MakeRgba(150, 150, 160)); } },
        { "menu", "union", [=](Canvas& c) { Banner(c, MakeRgba(50, 80, 180)); } },
        { "menu", "friends", [=](Canvas& c) { People(c, MakeRgba(80, 160, 90)); } },
        { "menu", "ranking", [=](Canvas& c) { Trophy(c, MakeRgba(200, 200, 210)); } },
        { "menu", "achievements", [=](Canvas& c) { StarShape(c, { 32, 32 }, 22, MakeRgba(250, 140, 40)); } },
        { "menu", "character", [=](Canvas& c) { People(c, MakeRgba(200, 60, 60)); } },
        { "menu", "map", [=](Canvas& c) { c.FillPolygon({ { 8, 14 }, { 24, 8 }, { 40, 14 }, { 56, 8 }, { 56, 50 }, { 40, 56 }, { 24, 50 }, { 8, 56 } }, kInk); c.FillPolygon({ { 11, 16 }, { 24, 11 }, { 40, 17 }, { 53, 12 }, { 53, 48 }, { 40, 53 }, { 24, 47 }, { 11, 53 } }, MakeRgba(240, 225, 185)); c.Stroke({ 16, 44 }, { 30, 28 }, 2.5f, red); c.Stroke({ 30, 28 }, { 46, 22 }, 2.5f, red); } },
        { "title", "none", [=](Canvas& c) { StarShape(c, { 32, 32 }, 20, MakeRgba(120, 110, 100)); } },
        { "title", "bronze", [=](Canvas& c) { StarShape(c, { 32, 32 }, 20, MakeRgba(200, 120, 60)); } },
        { "title", "silver", [=](Canvas& c) { StarShape(c, { 32, 32 }, 21, MakeRgba(210, 215, 225)); } },
        { "title", "gold", [=](Canvas& c) { StarShape(c, { 32, 32 }, 22, gold); } },
        { "menu", "settings", [=](Canvas& c) { Burst(c, MakeRgba(170, 170, 180), 8); c.FillEllipse(32, 32, 5, 5, kInk); } },
        { "item", "seal", [=](Canvas& c) { Seal(c, MakeRgba(190, 40, 40), MakeRgba(200, 50, 45), MakeRgba(240, 170, 150)); } },
        // The icon of a name the art does not draw.
        { "", "default", [=](Canvas& c) {
              // A question mark: its four strokes go down in ink first and then in white, so that
              // no ink crosses the white where two strokes meet.
              c.Stroke({ 24, 22 }, { 32, 14 }, 10, kInk); c.Stroke({ 32, 14 }, { 41, 22 }, 10, kInk); c.Stroke({ 41, 22 }, { 32, 34 }, 10, kInk); c.Stroke({ 32, 34 }, { 32, 40 }, 10, kInk);
              c.Stroke({ 24, 22 }, { 32, 14 }, 5, white); c.Stroke({ 32, 14 }, { 41, 22 }, 5, white); c.Stroke({ 41, 22 }, { 32, 34 }, 5, white); c.Stroke({ 32, 34 }, { 32, 40 }, 5, white);
              c.FillEllipse(32, 50, 5, 5, kInk); c.FillEllipse(32, 50, 3.5f, 3.5f, white); } },
        // The gem sockets (and the refine slots): locked, open and empty, and the third look.
        { "socket", "locked", [=](Canvas& c) { Padlock(c, MakeRgba(170, 170, 180)); } },
        { "socket", "open", [=](Canvas& c) { c.FillEllipse(32, 34, 18, 18, kInk); c.FillEllipse(32, 34, 15, 15, MakeRgba(40, 34, 32)); } },
        { "socket", "third", [=](Canvas& c) { c.FillEllipse(32, 34, 18, 18, kInk); c.FillEllipse(32, 34, 15, 15, purple); } },
    };
}

// Items and sockets have no case of their own and take the last colour, as does any kind added to
// the table but not here.
Rgba PlateColour(const std::string& kind)
{
    if (kind == "skill")
        return MakeRgba(50, 60, 110);
    if (kind == "currency")
        return MakeRgba(90, 70, 40);
    if (kind == "quest")
        return MakeRgba(110, 80, 50);
    if (kind == "achievement" || kind == "title")
        return MakeRgba(60, 90, 60);
    if (kind == "menu")
        return MakeRgba(60, 80, 120);
    return MakeRgba(80, 72, 70);
}

// An icon's picture: the plate in its kind's colour with a lighter top, the symbol over it.
Canvas IconPicture(const std::string& kind, const std::function<void(Canvas&)>& symbol)
{
    Canvas picture(64, 64);
    RoundRect(picture, 1, 1, 63, 63, 10, kInk);
    RoundRect(picture, 3, 3, 61, 61, 8, PlateColour(kind));
    RoundRect(picture, 5, 5, 59, 30, 6, Shade(PlateColour(kind), 1.15f));
    // The symbol gets a canvas of its own because some symbols set pixels back to clear, as Ring
    // does for its hole. Straight on the plate that would cut a hole through the plate as well.
    Canvas drawn(64, 64);
    symbol(drawn);
    picture.Draw(drawn, 0, 0);
    return picture;
}
}

// Kind and name become a path: "item" and "sword" give "icon/item/sword". An icon without a kind
// leaves out that step together with its slash.
std::string IconResourceName(const Icon& icon) { return "icon/" + (icon.kind.empty() ? "" : icon.kind + "/") + icon.name; }

// Draws the icons anew on each call and returns them in the order of IconSpecs, so a caller that
// needs several should keep the list, as SkinAtlas does.
std::vector<Icon> GameIcons()
{
    std::vector<Icon> icons;
    for (const IconSpec& spec : IconSpecs())
        icons.push_back({ spec.kind, spec.name, IconPicture(spec.kind, spec.symbol) });
    return icons;
}

namespace
{
// Seven segments (a top, b top right, c bottom right, d bottom, e bottom left, f top left, g
// middle) per digit, drawn as rounded strokes.
const char* const kSegments[10] = { "abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg" };

// The table is copied into strings once, at the first call, so the returned reference stays valid
// for the rest of the run. The digit is not checked and has to be from 0 to 9. The letters may
// stand in any order, as in "abged" for 2, since each is a stroke of its own.
const std::string& DigitSegments(int digit)
{
    static const std::vector<std::string> segments(std::begin(kSegments), std::end(kSegments));
    return segments[digit];
}

// The box x, y, w, h holds the strokes' middle lines, so the paint reaches half a width beyond it
// and the caller has to leave that margin. Besides the seven letters it knows '+', '-', '1' and
// '!'; a character it does not know draws nothing. Outlines come from calling it more than once,
// first with a wider stroke in ink.
void Segments(Canvas& c, float x, float y, float w, float h, float width, const std::string& segments, Rgba colour)
{
    const Point tl { x, y }, tr { x + w, y }, ml { x, y + h / 2 }, mr { x + w, y + h / 2 }, bl { x, y + h }, br { x + w, y + h };
    for (const char s : segments)
    {
        switch (s)
        {
        case 'a': c.Stroke(tl, tr, width, colour); break;
        case 'b': c.Stroke(tr, mr, width, colour); break;
        case 'c': c.Stroke(mr, br, width, colour); break;
        case 'd': c.Stroke(bl, br, width, colour); break;
        case 'e': c.Stroke(ml, bl, width, colour); break;
        case 'f': c.Stroke(tl, ml, width, colour); break;
        case 'g': c.Stroke(ml, mr, width, colour); break;
        case '+': c.Stroke({ x + w / 2, y + h * 0.2f }, { x + w / 2, y + h * 0.8f }, width, colour); c.Stroke({ x, y + h / 2 }, { x + w, y + h / 2 }, width, colour); break;
        case '-': c.Stroke({ x, y + h / 2 }, { x + w, y + h / 2 }, width, colour); break;
        case '1':
            // The stem stands right of the middle to leave room for the flag: in the 12 x 22 box
            // of the digit sprites it is at x = 7.2, the flag comes down to (1.8, 6.6) and the
            // foot runs from 1.8 to 12.
            c.Stroke({ x + w * 0.6f, y }, { x + w * 0.6f, y + h }, width, colour);
            c.Stroke({ x + w * 0.6f, y }, { x + w * 0.15f, y + h * 0.3f }, width, colour);
            c.Stroke({ x + w * 0.15f, y + h }, { x + w, y + h }, width, colour);
            break;
        case '!': c.Stroke({ x + w / 2, y }, { x + w / 2, y + h * 0.65f }, width, colour); c.FillEllipse(x + w / 2, y + h, width * 0.6f, width * 0.6f, colour); break;
        default: break;
        }
    }
}

// Draws the glyphs into a grid of equal cells and collects alongside the text that says where each
// one lies. The descriptor is in the BMFont text format, so its keys and line breaks have to stay
// as that format wants them.
NumberFont MakeFont(const std::string& name, int size, Rgba face, Rgba shadow)
{
    const std::string glyphs = "0123456789+-!";
    // Whole-number division: size 18 gives cells of 13 + 8 = 21 by 26, size 26 gives 19 + 8 = 27
    // by 34. So 12 or 9 cells fit in a row of 256, and the 13 glyphs take two rows, at most 68 of
    // the sheet's 128. A larger size has to be checked against both sides.
    const int cellW = size * 3 / 4 + 8, cellH = size + 8;
    const int sheetW = 256, sheetH = 128;
    NumberFont font { name, "", Canvas(sheetW, sheetH) };
    std::string chars;
    for (size_t i = 0; i < glyphs.size(); ++i)
    {
        const int gx = int(i % (sheetW / cellW)) * cellW, gy = int(i / (sheetW / cellW)) * cellH;
        const char g = glyphs[i];
        const std::string segments = g >= '0' && g <= '9' ? DigitSegments(g - '0') : std::string(1, g);
        // A margin of 5 around the strokes' middle lines makes room for the ink: at size 26 a
        // segment's ink is 5.2 + 4 = 9.2 wide and reaches 4.6 beyond the line.
        const float x = gx + 5.0f, y = gy + 5.0f, w = cellW - 10.0f, h = cellH - 10.0f, stroke = size / 5.0f;
        // Ink, then the shadow colour one pixel lower, then the face 1 narrower. The shadow thus
        // shows mostly below the strokes, and the ink frames both.
        Segments(font.sheet, x, y, w, h, stroke + 4, segments, kInk);
        Segments(font.sheet, x, y + 1, w, h, stroke, segments, shadow);
        Segments(font.sheet, x, y, w, h, stroke - 1, segments, face);
        // The id is the character's code, 48 for '0'. The advance is 4 less than the cell, so
        // neighbouring cells overlap and their margins do not spread the digits apart: at size 18
        // the cells are 21 wide and the pen moves 17.
        chars += "char id=" + std::to_string(int(g)) + " x=" + std::to_string(gx) + " y=" + std::to_string(gy) + " width=" + std::to_string(cellW)
                 + " height=" + std::to_string(cellH) + " xoffset=0 yoffset=0 xadvance=" + std::to_string(cellW - 4) + " page=0 chnl=15\n";
    }
    // The page's file name is fixed here, so the sheet of "damage" has to be saved as "font
    // damage.png" for the font to find it. The count has to equal the number of glyph lines that
    // follow it, which one line per pass of the loop ensures.
    font.descriptor = "info face=\"Brightwater " + name + "\" size=" + std::to_string(size)
                      + " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=0,0 outline=1\n"
                      + "common lineHeight=" + std::to_string(cellH) + " base=" + std::to_string(cellH - 4) + " scaleW=" + std::to_string(sheetW)
                      + " scaleH=" + std::to_string(sheetH) + " pages=1 packed=0 alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n"
                      + "page id=0 file=\"font " + name + ".png\"\n" + "chars count=" + std::to_string(glyphs.size()) + "\n" + chars;
    return font;
}
}

// A pale face over a strong shadow colour tells the three apart. The critical font is the larger
// one, so its lines are 34 high where the others have 26.
std::vector<NumberFont> NumberFonts()
{
    return { MakeFont("damage", 18, MakeRgba(255, 240, 220), MakeRgba(230, 70, 40)),
             MakeFont("heal", 18, MakeRgba(220, 255, 210), MakeRgba(60, 190, 70)),
             MakeFont("critical", 26, MakeRgba(255, 250, 170), MakeRgba(250, 150, 20)) };
}
