/*
 * Narrows a rectangle to its overlap with another.
 */
#include "Runtime/Math/Rect.h"

#include <algorithm>

void Rectf::Intersect(const Rectf& other)
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Both high edges are computed before x and y change, since they depend on the old corner.
    const float right = std::min(x + width, other.x + other.width);
    const float top = std::min(y + height, other.y + other.height);
    x = left;
    y = bottom;
    width = std::max(0.0f, right - left);
    height = std::max(0.0f, top - bottom);
}
