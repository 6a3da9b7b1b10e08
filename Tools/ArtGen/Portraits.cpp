/*
 * Draws a figure enlarged so that a chosen band of it fills a framed plate. FigurePortrait does
 * this for one figure at the size asked, and NpcPortraits calls it for the entries of a fixed
 * table, matching figures by name. The portraits come out in the table's order, not that of the
 * figures.
 */
#include "Portraits.h"

#include <cstdio>
#include <utility>

#include "FigureDrawing.h"

namespace
{
constexpr int kSize = 128, kFrame = 4;

// The NPC table's portrait paths by the figures drawn for its people.
const std::pair<const char*, const char*> kPeople[] = {
    { "npc 1", "portrait elder" },    { "npc 2", "portrait smith" },      { "npc 3", "portrait scout" },    { "npc 4", "portrait merchant" },
    { "npc 5", "portrait captain" },  { "npc 6", "portrait postmaster" }, { "npc 7", "portrait signpost" } };

// The part of the figure a portrait shows, in the figure's units above its feet: a person from
// above the head to the chest, the signpost's two signs.
struct Framing
{
    float top, span, headX;
};

Framing FramingOf(const Figure& figure)
{
    return figure.build == Build::Post ? Framing { 82, 56, 0 } : Framing { 106, 58, 4 };
}

}

Canvas FigurePortrait(const Figure& figure, int width, int height)
{
    Canvas picture(width, height);
    const Look& look = figure.a;
    picture.FillGradient(0, 0, width, height, Mix(look.body, MakeRgba(255, 250, 235), 0.75f), Mix(look.body, MakeRgba(255, 250, 235), 0.45f));
    const Framing framing = FramingOf(figure);
    Figure large = figure;
    // The band fills the height between the frame's bars: for a person at 128 pixels, (128 - 8) /
    // 58 is about 2.07 pixels a unit. The height must be more than 8.
    large.size = (height - 2 * kFrame) / framing.span;
    // Calling front() on an empty vector is undefined, so both lists are tested before the first
    // pose is taken.
    const Pose pose = figure.clips.empty() || figure.clips.front().poses.empty() ? Pose {} : figure.clips.front().poses.front();
    // The feet land at 4 + 106 * 2.07, about 223, well below a 128-pixel picture. The frame is
    // painted afterwards, over whatever reaches the edges.
    DrawFigure(picture, Point { width / 2.0f - framing.headX * large.size, kFrame + framing.top * large.size }, large, look, pose);
    picture.FillRect(0, 0, width, kFrame, kInk);
    picture.FillRect(0, height - kFrame, width, height, kInk);
    picture.FillRect(0, 0, kFrame, height, kInk);
    picture.FillRect(width - kFrame, 0, width, height, kInk);
    return picture;
}

bool NpcPortraits(const std::vector<Figure>& figures, std::vector<Portrait>& portraits)
{
    for (const auto& person : kPeople)
    {
        const Figure* found = nullptr;
        for (const Figure& figure : figures)
            if (figure.name == person.first)
                found = &figure;
        if (found == nullptr)
        {
            // Portraits added before the missing one stay in the caller's list.
            std::fprintf(stderr, "the portrait %s has no figure %s\n", person.second, person.first);
            return false;
        }
        portraits.push_back({ person.second, FigurePortrait(*found, kSize, kSize) });
    }
    return true;
}
