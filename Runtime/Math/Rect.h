#pragma once
// Axis-aligned rectangle: x, y, width, height.

#include "Runtime/Math/MathSerializeTraits.h"
#include "Runtime/Math/Vector2.h"

struct Rectf
{
    float x, y, width, height;

    Rectf() : x(0.0f), y(0.0f), width(0.0f), height(0.0f) {}
    Rectf(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    float GetXMax() const { return x + width; }
    float GetYMax() const { return y + height; }
    Vector2f GetPosition() const { return Vector2f(x, y); }
    Vector2f GetSize() const { return Vector2f(width, height); }
    Vector2f GetCenter() const { return Vector2f(x + width * 0.5f, y + height * 0.5f); }
    bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Inclusive on the low edges, exclusive on the high edges.
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }

    // Becomes the intersection with other; an empty intersection has width or height 0.
    void Intersect(const Rectf& other);

    bool operator==(const Rectf& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
    bool operator!=(const Rectf& r) const { return !(*this == r); }

    static const char* GetTypeString() { return "Rectf"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
    }
};

TARNU_MATH_SERIALIZE_TRAITS(Rectf)

// Replaces a by its intersection with b.
inline void IntersectRects(Rectf& a, const Rectf& b) { a.Intersect(b); }

// Integer rectangle in pixels (device viewports).
struct RectInt
{
    int x, y, width, height;

    bool operator==(const RectInt& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }
    bool operator!=(const RectInt& r) const { return !(*this == r); }
};
