/*
 * Turns the figures into sprite sheets, one per figure, and writes them in list order. SheetOf
 * draws each pose twice, once per look, and pushes both cells together, so a clip's cell numbers
 * hold for either look. DrawCell puts the feet at the same spot that SheetOf records as the pivot;
 * the two have to change together.
 */
#include "FigureSheets.h"

#include "FigureDrawing.h"

namespace
{
// Frames of the clip per pose, at 20 frames a second.
int FramesPerPose(ClipKind kind)
{
    switch (kind)
    {
    case ClipKind::Idle: return 8;
    case ClipKind::Victory:
    case ClipKind::Talk: return 6;
    case ClipKind::Death: return 4;
    case ClipKind::Spin: return 2;
    default: return 3;
    }
}

// Looping wins over the kind: a Death clip marked as a loop gets 2, an unlooped one 8, and other
// unlooped clips 1.
int WrapMode(const ClipSpec& clip)
{
    if (clip.loop)
        return 2;
    return clip.kind == ClipKind::Death ? 8 : 1;
}

SpriteSheet SheetOf(const Figure& figure)
{
    SpriteSheet sheet;
    sheet.name = "figure " + figure.name;
    sheet.cellWidth = CellWidth(figure);
    sheet.cellHeight = CellHeight(figure);
    sheet.pivotX = sheet.cellWidth * 0.45f;
    sheet.pivotY = sheet.cellHeight - 6.0f;
    sheet.looks.resize(2);
    for (const ClipSpec& spec : figure.clips)
    {
        SheetClip clip;
        clip.name = spec.name;
        // Read before the poses are pushed, so it is the count of cells so far: clips of 3 and 2
        // poses start at 0 and 3.
        clip.firstCell = int(sheet.looks[0].size());
        clip.cells = int(spec.poses.size());
        clip.framesPerCell = FramesPerPose(spec.kind);
        clip.wrapMode = WrapMode(spec);
        clip.events = spec.events;
        sheet.clips.push_back(clip);
        for (const Pose& pose : spec.poses)
        {
            sheet.looks[0].push_back(DrawCell(figure, figure.a, pose));
            sheet.looks[1].push_back(DrawCell(figure, figure.b, pose));
        }
    }
    return sheet;
}
}

int FigureBase(int index) { return 1000 * (index + 1); }

Canvas DrawCell(const Figure& figure, const Look& look, const Pose& pose)
{
    Canvas cell(CellWidth(figure), CellHeight(figure));
    DrawFigure(cell, Point { cell.Width() * 0.45f, cell.Height() - 6.0f }, figure, look, pose);
    return cell;
}

bool WriteFigures(const std::vector<Figure>& figures, const SoundIds& sounds, const std::string& folder, const std::string& file,
                  DescriptionText& text, ResourceList& resources)
{
    for (size_t index = 0; index < figures.size(); ++index)
        if (!WriteSpriteSheet(SheetOf(figures[index]), FigureBase(int(index)), sounds, folder, file,
                              "figure/" + figures[index].name + "/", SheetSets::PerLook, text, resources))
            return false;
    return true;
}
