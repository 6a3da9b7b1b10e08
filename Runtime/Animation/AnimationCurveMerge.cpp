/*
 * Combines and cuts keyframe curves for a clip's transform and property curves.
 * MergeFloatComponent first gives the destination a key at the source's key times, then writes the
 * source's value and slopes into one component of every destination key. ExtractRange collects the
 * keys inside a range, adds interpolated ones where an end falls between keys, and assigns the
 * shifted result. Both clear the destination's evaluation cache once its keys have changed.
 */
#include "Runtime/Animation/AnimationCurveMerge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const float kSameKeyTime = 0.000002f;
// Serves both as the least length of a cut and as the distance within which a cut's end takes over
// an existing key.
const float kShortestCut = 0.001f;

float& Component(Vector3f& value, int c) { return value[c]; }
float& Component(Quaternionf& value, int c) { return value.GetPtr()[c]; }

// F's key at time t: its own key when one lies within kSameKeyTime, else one interpolated.
Keyframe FloatKeyAt(const AnimationCurve& curve, float time, int& hint)
{
    const int count = curve.GetKeyCount();
    if (count == 0)
        return Keyframe(time, 0.0f, 0.0f, 0.0f);
    // A single key means a constant curve: its value at any time, with flat slopes.
    if (count == 1)
        return Keyframe(time, curve.GetKey(0).value, 0.0f, 0.0f);
    // The caller keeps hint between calls, so each search starts from the segment found last.
    // Reading hint + 1 is why fewer than two keys are handled above.
    hint = curve.FindSegmentNear(hint, time);
    const Keyframe& left = curve.GetKey(hint);
    const Keyframe& right = curve.GetKey(hint + 1);
    // An existing key is returned whole, so its in and out slopes may differ; an interpolated one
    // would lose such a corner.
    if (std::fabs(time - left.time) < kSameKeyTime)
        return left;
    if (std::fabs(time - right.time) < kSameKeyTime)
        return right;
    return AnimationCurve::InterpolateKey(left, right, time);
}
}

// With destination keys at 0 and 1 and source keys at 0, 0.5 and 1, a key is inserted at 0.5 from
// the destination's own shape, then the chosen component is overwritten in all three keys.
template<class T>
void MergeFloatComponent(const AnimationCurve& source, int component, AnimationCurveTpl<T>& destination)
{
    typedef KeyframeTpl<T> Key;
    if (component == 0)
    {
        destination.SetPreWrapMode(source.GetPreWrapMode());
        destination.SetPostWrapMode(source.GetPostWrapMode());
    }
    // No other component has a shape to preserve, so the source's key times are taken over as they
    // are.
    if (destination.GetKeyCount() == 0)
    {
        std::vector<Key> keys(source.GetKeyCount());
        for (int k = 0; k < source.GetKeyCount(); ++k)
        {
            const Keyframe& from = source.GetKey(k);
            keys[k].time = from.time;
            Component(keys[k].value, component) = from.value;
            Component(keys[k].inSlope, component) = from.inSlope;
            Component(keys[k].outSlope, component) = from.outSlope;
        }
        destination.AssignKeys(keys.data(), keys.size());
        destination.ClearEvaluationCache();
        return;
    }

    int hint = 0;
    for (int k = 0; k < source.GetKeyCount(); ++k)
    {
        const float time = source.GetKey(k).time;
        // A lone key forms no segment to search; repeating it at the new time keeps the other
        // components constant.
        if (destination.GetKeyCount() < 2)
        {
            Key copy = destination.GetKey(0);
            copy.time = time;
            destination.AddKey(copy);
            continue;
        }
        hint = destination.FindSegmentNear(hint, time);
        const Key& left = destination.GetKey(hint);
        const Key& right = destination.GetKey(hint + 1);
        if (std::fabs(time - left.time) >= kSameKeyTime && std::fabs(time - right.time) >= kSameKeyTime)
        {
            destination.AddKey(AnimationCurveTpl<T>::InterpolateKey(left, right, time));
            // The insertion shifts the indices of later keys, so the old hint no longer fits.
            hint = 0;
        }
    }

    int sourceHint = 0;
    for (int j = 0; j < destination.GetKeyCount(); ++j)
    {
        Key& key = destination.GetKey(j);
        const Keyframe from = FloatKeyAt(source, key.time, sourceHint);
        Component(key.value, component) = from.value;
        Component(key.inSlope, component) = from.inSlope;
        Component(key.outSlope, component) = from.outSlope;
    }
    destination.ClearEvaluationCache();
}

// With keys at 0, 1, 2 and 3, cutting 0.5 to 2.5 interpolates both ends and keeps keys 1 and 2,
// which gives times 0, 0.5, 1.5 and 2.
template<class T>
bool ExtractRange(const AnimationCurveTpl<T>& source, AnimationCurveTpl<T>& destination, float start, float stop)
{
    typedef KeyframeTpl<T> Key;
    if (source.GetKeyCount() < 2)
        return false;
    const std::pair<float, float> span = source.KeyTimeSpan();
    const float s = std::min(std::max(start, span.first), span.second);
    const float e = std::min(std::max(stop, span.first), span.second);
    if (std::fabs(s - e) < kShortestCut)
        return false;

    const int i = source.FindClosestKey(s);
    const int j = source.FindClosestKey(e);
    std::vector<Key> keys;
    // At most the keys i to j plus two end keys; the fallback covers j falling before i when key
    // times are unsorted.
    keys.reserve(j - i + 3 > 0 ? j - i + 3 : 3);
    auto interpolated = [&](float time) {
        // Unsorted or non-finite key times find no interior segment: take the nearest one.
        const int k = std::min(std::max(source.FindInteriorSegment(time), 0), source.GetKeyCount() - 2);
        return AnimationCurveTpl<T>::InterpolateKey(source.GetKey(k), source.GetKey(k + 1), time);
    };

    // innerBegin and innerEnd bound the keys strictly between the two ends, so a key used as an
    // end is not stored twice. The closest key may lie on either side of the cut, hence the time
    // comparisons.
    int innerBegin;
    if (std::fabs(s - source.GetKey(i).time) < kShortestCut)
    {
        keys.push_back(source.GetKey(i));
        innerBegin = i + 1;
    }
    else
    {
        keys.push_back(interpolated(s));
        innerBegin = source.GetKey(i).time < s ? i + 1 : i;
    }
    Key endKey;
    int innerEnd;
    if (std::fabs(e - source.GetKey(j).time) < kShortestCut)
    {
        endKey = source.GetKey(j);
        innerEnd = j;
    }
    else
    {
        endKey = interpolated(e);
        innerEnd = source.GetKey(j).time < e ? j + 1 : j;
    }
    for (int k = innerBegin; k < innerEnd; ++k)
        keys.push_back(source.GetKey(k));
    keys.push_back(endKey);

    // Shifts by the requested start, not the clamped s: keys from 1 to 3 cut at 0 to 2 still begin
    // at 1.
    for (Key& key : keys)
        key.time -= start;
    destination.AssignKeys(keys.data(), keys.size());
    destination.ClearEvaluationCache();
    return true;
}

// The template bodies are visible only here, so a further value type needs its own line or callers
// fail to link.
template void MergeFloatComponent(const AnimationCurve&, int, AnimationCurveTpl<Vector3f>&);
template void MergeFloatComponent(const AnimationCurve&, int, AnimationCurveTpl<Quaternionf>&);
template bool ExtractRange(const AnimationCurveTpl<float>&, AnimationCurveTpl<float>&, float, float);
template bool ExtractRange(const AnimationCurveTpl<Vector3f>&, AnimationCurveTpl<Vector3f>&, float, float);
template bool ExtractRange(const AnimationCurveTpl<Quaternionf>&, AnimationCurveTpl<Quaternionf>&, float, float);
