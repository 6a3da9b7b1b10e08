#pragma once
// The guarded divisions of the transform's world-space code: a rotation shorter than 1e-5
// becomes the identity, a scale factor of magnitude 1e-5 or less inverts to 0.

#include <cmath>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

namespace Tarnu
{
constexpr float kTransformEpsilon = 1e-5f;

inline Quaternionf NormalizeOrIdentity(const Quaternionf& q)
{
    const float length = Magnitude(q);
    if (length < kTransformEpsilon)
        return Quaternionf::identity();
    return q / length;
}

inline float InverseOrZero(float factor)
{
    return std::fabs(factor) <= kTransformEpsilon ? 0.0f : 1.0f / factor;
}

inline Vector3f InverseScaleOrZero(const Vector3f& scale)
{
    return Vector3f(InverseOrZero(scale.x), InverseOrZero(scale.y), InverseOrZero(scale.z));
}
} // namespace Tarnu
