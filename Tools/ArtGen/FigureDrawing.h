#pragma once
// One pose of a figure in one of its looks, drawn facing right with its feet at the ground point.

#include "Figure.h"

void DrawFigure(Canvas& canvas, Point ground, const Figure& figure, const Look& look, const Pose& pose);
