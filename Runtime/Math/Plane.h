#pragma once
// Plane as normal and distance (16 bytes). A point p is behind it when normal . p + distance < 0;
// a point on the plane is in front.

#include "Runtime/Math/Vector3.h"

struct Plane
{
    Vector3f normal;
    float distance;

    Plane() : distance(0.0f) {}
    Plane(float a, float b, float c, float d) : normal(a, b, c), distance(d) {}
    Plane(const Vector3f& n, float d) : normal(n), distance(d) {}

    float GetDistanceToPoint(const Vector3f& p) const { return Dot(normal, p) + distance; }
    bool IsBehind(const Vector3f& p) const { return GetDistanceToPoint(p) < 0.0f; }
};

static_assert(sizeof(Plane) == 16, "Plane is 16 bytes: normal then distance");
