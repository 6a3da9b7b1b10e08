/*
 * Normalises vectors by dividing by the largest component first, so that squaring cannot overflow.
 */
#include "Runtime/Math/Vector3.h"

#include <cmath>

Vector3f NormalizeRobust(const Vector3f& v, float& factor, float& largest)
{
    float c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = std::fabs(v[i]) < 1e-5f ? 0.0f : v[i];
    if (c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f)
    {
        factor = 0.0f;
        largest = 1.0f;
        return Vector3f(0.0f, 1.0f, 0.0f);
    }

    const float ax = std::fabs(c[0]), ay = std::fabs(c[1]), az = std::fabs(c[2]);
    int big;
    if (ax >= ay && ax >= az)
        big = 0;
    else if (ay >= az)
        big = 1;
    else
        big = 2;
    // The other two axes follow cyclically. (3, 0, 4) has big = 2, ratios 0.75 and 0, factor 0.8,
    // and gives (0.6, 0, 0.8).
    const int a = (big + 1) % 3, b = (big + 2) % 3;
    const float length = std::fabs(c[big]);
    const float qa = c[a] / length, qb = c[b] / length;
    factor = 1.0f / std::sqrt(1.0f + qa * qa + qb * qb);
    largest = length;

    Vector3f out;
    out[big] = c[big] < 0.0f ? -factor : factor;
    out[a] = qa * factor;
    out[b] = qb * factor;
    return out;
}

Vector3f NormalizeWithLength(const Vector3f& v, float& inverseLength)
{
    float factor, largest;
    const Vector3f out = NormalizeRobust(v, factor, largest);
    // For (3, 0, 4) this is 0.8 / 4 = 0.2; a zero vector gives 0, not infinity.
    inverseLength = factor / largest;
    return out;
}
