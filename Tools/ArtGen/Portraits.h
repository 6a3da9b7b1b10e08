#pragma once
// The town's people's portraits for the talk panels: each person's head and shoulders, drawn large
// from its figure in its first idle pose, on a plate of its colours within a dark frame.

#include <string>
#include <vector>

#include "Canvas.h"
#include "Figure.h"

struct Portrait
{
    std::string name;  // the NPC table's portrait path ("portrait elder", ...)
    Canvas picture;
};

// The portraits of the town's figures ("npc 1" to "npc 7") among the figures given; false, naming
// it on stderr, when a person's figure is missing.
bool NpcPortraits(const std::vector<Figure>& figures, std::vector<Portrait>& portraits);

// A figure's head and shoulders in a picture of that size, drawn as the town's portraits are.
Canvas FigurePortrait(const Figure& figure, int width, int height);
