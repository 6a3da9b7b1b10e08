#pragma once
// Sphere as centre and radius.

#include "Runtime/Math/Vector3.h"

struct Sphere
{
    Vector3f center;
    float radius;

    Sphere() : radius(0.0f) {}
    Sphere(const Vector3f& c, float r) : center(c), radius(r) {}
};
