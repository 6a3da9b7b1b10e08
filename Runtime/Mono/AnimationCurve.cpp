/*
 * Copies the given keys over the old ones, then stably sorts by time.
 */
#include "Runtime/Mono/AnimationCurve.h"

#include <algorithm>

void AnimationCurve::SetKeys(const Keyframe* keys, size_t count)
{
    m_Curve.assign(keys, keys + count);
    std::stable_sort(m_Curve.begin(), m_Curve.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}
