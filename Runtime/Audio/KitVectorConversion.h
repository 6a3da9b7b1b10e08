#pragma once
// The engine's vectors as the audio kit's 3D positions, velocities and orientations.

#include "Runtime/Audio/Kit/KitTypes.h"
#include "Runtime/Math/Vector3.h"

inline AudioKit::Vector ToKitVector(const Vector3f& v)
{
    return { v.x, v.y, v.z };
}
