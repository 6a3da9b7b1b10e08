/*
 * Turns shapes given in a figure's units into canvas polygons and strokes. Points go through Map,
 * while stroke widths are multiplied by the scale alone. Outlined shapes paint a larger version
 * first and the fill over it. The pen keeps a reference to its canvas, which must outlive it.
 */
#include "Pen.h"

#include <cmath>

namespace
{
constexpr float kOutlineWidth = 2.2f;
constexpr int kEllipseSteps = 24;
}

Pen::Pen(Canvas& canvas, Point ground, float scale, float turn, float height, Rgba outline)
    : m_Canvas(canvas), m_Ground(ground), m_Scale(scale), m_Height(height), m_Cos(std::cos(turn)), m_Sin(std::sin(turn)), m_Outline(outline)
{
}

Point Pen::Map(Point local) const
{
    // The height factor acts before the turn, so a flattened figure is squashed along its own axis
    // whichever way it lies.
    const float x = local.x * m_Scale, y = local.y * m_Scale * m_Height;
    return Point { m_Ground.x + x * m_Cos - y * m_Sin, m_Ground.y + x * m_Sin + y * m_Cos };
}

std::vector<Point> Pen::EllipsePoints(Point centre, float rx, float ry) const
{
    std::vector<Point> points;
    for (int i = 0; i < kEllipseSteps; ++i)
    {
        const float a = 6.2831853f * i / kEllipseSteps;
        points.push_back(Map(Point { centre.x + rx * std::cos(a), centre.y + ry * std::sin(a) }));
    }
    return points;
}

void Pen::Ellipse(Point centre, float rx, float ry, Rgba fill)
{
    // Divided by the scale because Map multiplies it back: at scale 2, 1.1 units become 2.2
    // pixels. The scale must not be zero.
    const float grow = kOutlineWidth / m_Scale;
    m_Canvas.FillPolygon(EllipsePoints(centre, rx + grow, ry + grow), m_Outline);
    m_Canvas.FillPolygon(EllipsePoints(centre, rx, ry), fill);
}

void Pen::Limb(Point a, Point b, float width, Rgba fill)
{
    m_Canvas.Stroke(Map(a), Map(b), width * m_Scale + 2.0f * kOutlineWidth, m_Outline);
    m_Canvas.Stroke(Map(a), Map(b), width * m_Scale, fill);
}

void Pen::Polygon(const std::vector<Point>& points, Rgba fill)
{
    std::vector<Point> mapped;
    for (const Point& p : points)
        mapped.push_back(Map(p));
    // The strokes are centred on the edges, so the fill hides their inner half and 2.2 of the 4.4
    // pixels remain outside.
    for (size_t i = 0; i < mapped.size(); ++i)
        m_Canvas.Stroke(mapped[i], mapped[(i + 1) % mapped.size()], 2.0f * kOutlineWidth, m_Outline);
    m_Canvas.FillPolygon(mapped, fill);
}

void Pen::Dot(Point centre, float r, Rgba fill)
{
    m_Canvas.FillPolygon(EllipsePoints(centre, r, r), fill);
}

void Pen::Line(Point a, Point b, float width, Rgba fill)
{
    m_Canvas.Stroke(Map(a), Map(b), width * m_Scale, fill);
}

Point Swing(Point origin, float length, float angle)
{
    return Point { origin.x + length * std::sin(angle), origin.y + length * std::cos(angle) };
}
