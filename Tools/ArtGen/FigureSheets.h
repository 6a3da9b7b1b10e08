#pragma once
// The figures as sprite sheets: per figure a look a and b, each pose of each clip one cell, the
// feet the pivot; the clips keep their spec's frame events.

#include <string>
#include <vector>

#include "Figure.h"
#include "SpriteSheet.h"

// Figure k's objects are the sheet block from 1000 (k + 1).
int FigureBase(int index);
// One pose as its sheet cell draws it.
Canvas DrawCell(const Figure& figure, const Look& look, const Pose& pose);
bool WriteFigures(const std::vector<Figure>& figures, const SoundIds& sounds, const std::string& folder, const std::string& file,
                  DescriptionText& text, ResourceList& resources);
