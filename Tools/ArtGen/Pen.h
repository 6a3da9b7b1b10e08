#pragma once
// Draws shapes in a figure's own units onto a canvas: a scale, a ground point and a rotation
// about it (a falling figure turns about its feet), with an outline under every fill.

#include <vector>

#include "Canvas.h"

class Pen
{
public:
    // height scales the figure's heights alone (a knocked-flat beast).
    Pen(Canvas& canvas, Point ground, float scale, float turn, float height, Rgba outline);

    Point Map(Point local) const;
    // Each shape is drawn with its dark outline first, the fill over it.
    void Ellipse(Point centre, float rx, float ry, Rgba fill);
    void Limb(Point a, Point b, float width, Rgba fill);
    void Polygon(const std::vector<Point>& points, Rgba fill);
    // Without an outline: highlights, eyes, marks.
    void Dot(Point centre, float r, Rgba fill);
    void Line(Point a, Point b, float width, Rgba fill);

private:
    std::vector<Point> EllipsePoints(Point centre, float rx, float ry) const;

    Canvas& m_Canvas;
    Point m_Ground;
    float m_Scale;
    float m_Height;
    float m_Cos, m_Sin;
    Rgba m_Outline;
};

// A point at distance and angle (radians, 0 straight down, growing forwards) from an origin.
Point Swing(Point origin, float length, float angle);
