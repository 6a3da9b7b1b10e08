/*
 * Rasterises shapes into a grid of RGBA pixels with straight alpha. Rectangles, ellipses, polygons
 * and strokes hand Cover a bounding box and an inside test; it counts the samples hit per pixel
 * and passes the fraction to Blend, which clips to the canvas and composites. Gradients and drawn
 * canvases go straight to Blend, so later drawing lies over earlier drawing, while Resized builds
 * a new canvas with Set. WritePng saves the finished grid.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <png.h>

namespace
{
uint8_t Channel(float value)
{
    return uint8_t(std::clamp(value, 0.0f, 255.0f) + 0.5f);
}

// Projects the point onto the line and clamps t to the segment, so past an end the distance is
// measured to the end point, which is what rounds the ends of a Stroke.
float DistanceToSegment(float px, float py, Point a, Point b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length. When a and b coincide it is zero, and t stays 0 to avoid the
    // division, which makes the stroke a dot.
    const float length = dx * dx + dy * dy;
    float t = length > 0.0f ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float x = a.x + t * dx - px, y = a.y + t * dy - py;
    return std::sqrt(x * x + y * y);
}
}

Rgba Shade(Rgba colour, float factor)
{
    if (factor <= 1.0f)
        return Rgba { Channel(colour.r * factor), Channel(colour.g * factor), Channel(colour.b * factor), colour.a };
    // Above 1 the excess is the share of white: 1.12 moves 12 percent of the way, and 2 or more
    // gives pure white. Alpha is kept, because the white carries the colour's own.
    const float t = std::min(factor - 1.0f, 1.0f);
    return Mix(colour, MakeRgba(255, 255, 255, colour.a), t);
}

Rgba Mix(Rgba a, Rgba b, float t)
{
    // The channels promote to int, so the differences may be negative. A t outside 0..1
    // extrapolates until Channel clamps it.
    return Rgba { Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t),
                  Channel(a.a + (b.a - a.a) * t) };
}

// Pixels start as transparent black through Rgba's default values.
Canvas::Canvas(int width, int height) : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height) {}

void Canvas::Blend(int x, int y, Rgba colour, float coverage)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || coverage <= 0.0f)
        return;
    Rgba& target = m_Pixels[size_t(y) * m_Width + x];
    // Source-over with straight alpha: the weighted colours are divided by the resulting alpha.
    // Half-transparent white over an empty pixel therefore stays white at alpha 128, and over
    // opaque black becomes opaque grey 128.
    const float source = colour.a / 255.0f * std::min(coverage, 1.0f);
    const float below = target.a / 255.0f * (1.0f - source);
    const float alpha = source + below;
    // Nothing drawn over an empty pixel would divide by zero below.
    if (alpha <= 0.0f)
        return;
    target.r = Channel((colour.r * source + target.r * below) / alpha);
    target.g = Channel((colour.g * source + target.g * below) / alpha);
    target.b = Channel((colour.b * source + target.b * below) / alpha);
    target.a = Channel(alpha * 255.0f);
}

template<class Inside>
void Canvas::Cover(float x0, float y0, float x1, float y1, Rgba colour, Inside inside)
{
    // The box is widened to whole pixels and clipped to the canvas, so shapes may reach past the
    // edges.
    const int left = std::max(0, int(std::floor(x0))), right = std::min(m_Width - 1, int(std::ceil(x1)));
    const int top = std::max(0, int(std::floor(y0))), bottom = std::min(m_Height - 1, int(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
        {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 in both directions. A rectangle
            // covering the left half of a pixel catches 8 of 16, a coverage of 0.5.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f) ? 1 : 0;
            Blend(x, y, colour, hits / 16.0f);
        }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgba colour)
{
    // Left and top edges are included, right and bottom excluded, so rectangles sharing an edge
    // never claim the same sample.
    Cover(x0, y0, x1, y1, colour, [&](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba colour)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    Cover(cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float x, float y) {
        const float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0f;
    });
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba colour)
{
    if (points.size() < 3)
        return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points)
    {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Cover(x0, y0, x1, y1, colour, [&](float x, float y) {
        bool inside = false;
        // j trails i by one and starts at the last point, so the outline closes itself. An edge
        // counts only when its ends lie on different sides of y, which also rules out a zero
        // divisor for horizontal edges.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            const Point& a = points[i];
            const Point& b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    });
}

void Canvas::Stroke(Point a, Point b, float width, Rgba colour)
{
    const float r = width * 0.5f;
    Cover(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, colour,
          [&](float x, float y) { return DistanceToSegment(x, y, a, b) <= r; });
}

void Canvas::FillGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom)
{
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
    {
        // The fraction is measured from the unclipped y0, so clipping doesn't shift the colours.
        // Dividing by the rows less one gives the last row exactly the bottom colour: four rows
        // get 0, 1/3, 2/3 and 1.
        const Rgba colour = Mix(top, bottom, y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0.0f);
        for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x)
            Blend(x, y, colour, 1.0f);
    }
}

void Canvas::Draw(const Canvas& other, int x, int y)
{
    for (int row = 0; row < other.m_Height; ++row)
        for (int column = 0; column < other.m_Width; ++column)
        {
            const Rgba pixel = other.At(column, row);
            if (pixel.a != 0)
                Blend(x + column, y + row, pixel, 1.0f);
        }
}

Canvas Canvas::Resized(int width, int height) const
{
    Canvas resized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Maps pixel centres, not corners. Going from 2 to 4 pixels wide, x = 1 lands at 1.5 *
            // 2 / 4 - 0.5 = 0.25, a quarter of the way from pixel 0 to pixel 1; x = 0 lands at
            // -0.25 and is held at 0. The source needs at least one pixel.
            const float sx = std::max(0.0f, (x + 0.5f) * m_Width / width - 0.5f), sy = std::max(0.0f, (y + 0.5f) * m_Height / height - 0.5f);
            const int x0 = std::min(int(sx), m_Width - 1), y0 = std::min(int(sy), m_Height - 1);
            const int x1 = std::min(x0 + 1, m_Width - 1), y1 = std::min(y0 + 1, m_Height - 1);
            const float fx = sx - x0, fy = sy - y0;
            resized.Set(x, y, Mix(Mix(At(x0, y0), At(x1, y0), fx), Mix(At(x0, y1), At(x1, y1), fx), fy));
        }
    return resized;
}

int PowerOfTwoAtLeast(int n)
{
    // 960 gives 1024, 512 stays 512, and n of 1 or less gives 1. n may be at most 2^30, the
    // largest power of two an int holds.
    int size = 1;
    while (size < n)
        size *= 2;
    return size;
}

bool Canvas::WritePng(const std::string& path) const
{
    // The simplified writer with fixed settings: the same pixels always give the same bytes.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(m_Width);
    image.height = png_uint_32(m_Height);
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that rows are tightly packed, which m_Pixels satisfies:
    // Rgba is four bytes in the order of PNG_FORMAT_RGBA.
    if (png_image_write_to_file(&image, path.c_str(), 0, m_Pixels.data(), 0, nullptr) == 0)
    {
        std::fprintf(stderr, "%s: the picture could not be written (%s)\n", path.c_str(), image.message);
        return false;
    }
    return true;
}
