#pragma once
// The result of a physics ray cast, in the field order the managed RaycastHit record has.

#include <cstdint>

#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

class Collider;

struct RaycastHit
{
    Vector3f point;
    Vector3f normal;
    uint32_t faceID;
    float distance;
    Vector2f barycentric;
    Collider* collider;
};
