#pragma once
// An RGBA picture drawn from code: filled shapes with 4 x 4 supersampled edges, composited over
// what is there, and PNG output. Coordinates are pixels from the top-left corner, y down.

#include <cstdint>
#include <string>
#include <vector>

struct Rgba
{
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba MakeRgba(int r, int g, int b, int a = 255)
{
    return Rgba { uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a) };
}
inline constexpr float kPi = 3.14159265f;
// The outline colour of drawn objects and symbols.
inline constexpr Rgba kInk = MakeRgba(36, 28, 30);

// The colour scaled towards black (factor below 1) or white (above 1).
Rgba Shade(Rgba colour, float factor);
Rgba Mix(Rgba a, Rgba b, float t);

// The smallest power of two at least n (texture sizes that repeat and mipmap on every device).
int PowerOfTwoAtLeast(int n);

struct Point
{
    float x = 0.0f, y = 0.0f;
};

class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Rgba At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }
    void Set(int x, int y, Rgba colour) { m_Pixels[size_t(y) * m_Width + x] = colour; }

    // Composites colour over the pixel with the extra coverage (0..1).
    void Blend(int x, int y, Rgba colour, float coverage);
    void FillRect(float x0, float y0, float x1, float y1, Rgba colour);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
    // A convex or concave polygon, even-odd filled.
    void FillPolygon(const std::vector<Point>& points, Rgba colour);
    // A line of that width with round ends.
    void Stroke(Point a, Point b, float width, Rgba colour);
    // A vertical gradient over the rectangle, top colour to bottom colour.
    void FillGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
    // The other canvas at (x, y), composited.
    void Draw(const Canvas& other, int x, int y);

    // The picture stretched to another size (bilinear).
    Canvas Resized(int width, int height) const;

    // False, with the reason on stderr, when the file cannot be written.
    bool WritePng(const std::string& path) const;

private:
    // Fills the pixels of the box whose 16 sample points pass inside(x, y).
    template<class Inside>
    void Cover(float x0, float y0, float x1, float y1, Rgba colour, Inside inside);

    int m_Width;
    int m_Height;
    std::vector<Rgba> m_Pixels;
};
