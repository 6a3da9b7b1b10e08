/*
 * Evaluates keyframed curves as cubic pieces and edits their keys. An evaluation tries the cached
 * piece first; on a miss it finds the two keys around the time, turns them into polynomial
 * coefficients and caches those for the next call. The methods that change keys or wrap modes
 * clear both caches, as old coefficients would otherwise go on answering. The searches are binary
 * and need keys in ascending time: AddKey keeps that order, while AssignKeys leaves it to the
 * caller. A slope of +infinity marks a step, which holds the left key's value until the next key.
 */
#include "Runtime/Math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace
{
const float kInfinity = std::numeric_limits<float>::infinity();
// Time differences at or below this give a zero slope.
const float kSlopeTimeEpsilon = 0.00001f;

// A value type seen as its float components.
template<class T> struct CurveComponents
{
    // The count and the casts hold only for a type made of nothing but floats: three for Vector3f,
    // four for Quaternionf.
    static constexpr int kCount = sizeof(T) / sizeof(float);
    static float* Of(T& value) { return reinterpret_cast<float*>(&value); }
    static const float* Of(const T& value) { return reinterpret_cast<const float*>(&value); }
};
template<> struct CurveComponents<float>
{
    static constexpr int kCount = 1;
    static float* Of(float& value) { return &value; }
    static const float* Of(const float& value) { return &value; }
};

// The rotation curve treats a step in any component as a step of all four.
template<class T> constexpr bool kStepsAllComponents = false;
// Holding one component of a rotation while blending the other three would give a quaternion that
// belongs to neither key.
template<> constexpr bool kStepsAllComponents<Quaternionf> = true;

template<class T>
bool AnyStep(const T& outSlope, const T& inSlope)
{
    const float* out = CurveComponents<T>::Of(outSlope);
    const float* in = CurveComponents<T>::Of(inSlope);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
        if (out[k] == kInfinity || in[k] == kInfinity)
            return true;
    return false;
}

template<class T>
T EvaluateCache(const CurveSegmentCache<T>& cache, float time)
{
    // Time is measured from the start of the piece, which is what lets a repeated cycle reuse the
    // same coefficients with a shifted start.
    const float t = time - cache.start;
    T result;
    float* r = CurveComponents<T>::Of(result);
    const float* a = CurveComponents<T>::Of(cache.a);
    const float* b = CurveComponents<T>::Of(cache.b);
    const float* c = CurveComponents<T>::Of(cache.c);
    const float* d = CurveComponents<T>::Of(cache.d);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
        r[k] = ((a[k] * t + b[k]) * t + c[k]) * t + d[k];
    return result;
}

// With a, b and c at zero the cubic reduces to d for any finite time in the range. The index is
// left alone, so the last real segment remains the hint for LocateSegment.
template<class T>
void SetConstantCache(CurveSegmentCache<T>& cache, float start, float end, const T& value)
{
    cache.start = start;
    cache.end = end;
    cache.a = cache.b = cache.c = T();
    // The zeros are written component by component, so the result does not depend on what T()
    // leaves in its members.
    float* zero[3] = {CurveComponents<T>::Of(cache.a), CurveComponents<T>::Of(cache.b), CurveComponents<T>::Of(cache.c)};
    for (float* coefficients : zero)
        for (int k = 0; k < CurveComponents<T>::kCount; ++k)
            coefficients[k] = 0.0f;
    cache.d = value;
}

// Cubic Hermite blend for u from 0 to 1. The tangents m1 and m2 are slopes already multiplied by
// the time between the keys. At u = 0 only left remains and at u = 1 only right; at 0.5 the result
// is the mean of both plus (m1 - m2) / 8.
float HermiteValue(float u, float left, float m1, float m2, float right)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * left + (u3 - 2.0f * u2 + u) * m1 + (u3 - u2) * m2 + (-2.0f * u3 + 3.0f * u2) * right;
}

// Slope between two keys; 0 when their times (almost) coincide.
float GuardedSlope(float valueDelta, float timeDelta)
{
    return std::fabs(timeDelta) > kSlopeTimeEpsilon ? valueDelta / timeDelta : 0.0f;
}

template<class Key>
bool KeyTimeLess(const Key& key, float time) { return key.time < time; }
}

// Script modes other than 2 and 4 become clamp, and clamp goes back to scripts as 8, so a mode set
// as 1 is read back as 8.
CurveWrapMode WrapModeFromScript(int scriptMode)
{
    switch (scriptMode)
    {
    case 2: return kRepeat;
    case 4: return kPingPong;
    default: return kClamp;
    }
}

int WrapModeToScript(int32_t storedMode)
{
    switch (storedMode)
    {
    case kRepeat: return 2;
    case kPingPong: return 4;
    default: return 8;
    }
}

// Ignores the wrap modes and holds the end values outside the keys. It needs a cache of its own,
// because for the same time Evaluate may have cached a repeated cycle.
template<class T>
T AnimationCurveTpl<T>::SampleClamped(float time)
{
    Cache& cache = m_ClampedCache;
    if (cache.Contains(time))
        return EvaluateCache(cache, time);
    if (m_Curve.empty())
    {
        T zero;
        float* components = CurveComponents<T>::Of(zero);
        for (int k = 0; k < CurveComponents<T>::kCount; ++k)
            components[k] = 0.0f;
        return zero;
    }
    const float first = m_Curve.front().time;
    const float last = m_Curve.back().time;
    // A time equal to the last key goes to the segment branch, where both indices are that key and
    // its value comes out exactly.
    if (time > last)
        SetConstantCache(cache, last, kInfinity, m_Curve.back().value);
    else if (time < first)
        SetConstantCache(cache, time - 1000.0f, first, m_Curve.front().value);
    else
    {
        const std::pair<int, int> segment = LocateSegment(cache, time);
        ComputeSegment(cache, segment.first, segment.second, 0.0f);
    }
    return EvaluateCache(cache, time);
}

template<class T>
int AnimationCurveTpl<T>::AddKey(const Key& key)
{
    ClearEvaluationCache();
    // Finds the first key that is not earlier than the new one, which is both the insertion point
    // and the only place a key of equal time can be. With keys at 0, 1 and 2, adding 1.5 returns
    // 2, while adding 1 returns -1 and leaves the keys as they are.
    Key* position = std::lower_bound(m_Curve.begin(), m_Curve.end(), key.time, KeyTimeLess<Key>);
    if (position != m_Curve.end() && position->time == key.time)
        return -1;
    const int index = static_cast<int>(position - m_Curve.begin());
    m_Curve.insert(position, key);
    return index;
}

template<class T>
void AnimationCurveTpl<T>::ClearEvaluationCache()
{
    m_EvaluationCache.Clear();
    m_ClampedCache.Clear();
}

template<class T>
std::pair<float, float> AnimationCurveTpl<T>::KeyTimeSpan() const
{
    // The span of an empty curve is inverted, so merging spans by minimum and maximum is not
    // affected by it.
    if (m_Curve.empty())
        return std::make_pair(kInfinity, -kInfinity);
    return std::make_pair(m_Curve.front().time, m_Curve.back().time);
}

// Returns the indices of the keys around a time. Successive evaluations tend to lie close
// together, so up to three segments on the matching side of the cached one are tried before the
// binary search. The hint is bounds-checked and its neighbours are compared with the time, so a
// poor hint costs only the search.
template<class T>
std::pair<int, int> AnimationCurveTpl<T>::LocateSegment(const Cache& cache, float time) const
{
    const int count = GetKeyCount();
    const int i = cache.index;
    if (i >= 0 && i < count)
    {
        if (m_Curve[i].time < time)
        {
            // Walking forward, the first key later than the time closes the segment. With keys at
            // 0, 1, 2 and 3, hint 0 and time 2.5, the third try returns 2 and 3.
            for (int j = 0; j < 3; ++j)
                if (i + j + 1 < count && m_Curve[i + j + 1].time > time)
                    return std::make_pair(i + j, std::min(i + j + 1, count - 1));
        }
        else
        {
            // Walking back, the first key at or before the time opens the segment.
            for (int j = 0; j < 3; ++j)
                if (i - j >= 0 && m_Curve[i - j].time <= time)
                    return std::make_pair(i - j, std::min(i - j + 1, count - 1));
        }
    }
    // A time exactly on a key belongs to the segment that starts there: with keys at 0, 1 and 2,
    // time 1 gives 1 and 2. From the last key on both indices are the last key, and before the
    // first both are 0.
    const Key* after = std::upper_bound(m_Curve.begin(), m_Curve.end(), time, [](float t, const Key& key) { return t < key.time; });
    const int n = static_cast<int>(after - m_Curve.begin());
    return std::make_pair(std::max(n - 1, 0), std::min(n, count - 1));
}

// Rewrites a Hermite segment as a cubic in time since the left key, so that a cached evaluation
// needs no division. The offset moves the valid range without touching the coefficients; repeat
// mode uses it to place the segment in a later or earlier cycle.
template<class T>
void AnimationCurveTpl<T>::ComputeSegment(Cache& cache, int left, int right, float offset) const
{
    const Key& l = m_Curve[left];
    const Key& r = m_Curve[right];
    cache.index = left;
    cache.start = l.time + offset;
    cache.end = r.time + offset;
    // The lower limit keeps the divisions below finite when both indices name the same key or two
    // keys share a time.
    const float dx = std::max(r.time - l.time, 0.0001f);
    const bool stepAll = kStepsAllComponents<T> && AnyStep(l.outSlope, r.inSlope);
    const float* lv = CurveComponents<T>::Of(l.value);
    const float* rv = CurveComponents<T>::Of(r.value);
    const float* lo = CurveComponents<T>::Of(l.outSlope);
    const float* ri = CurveComponents<T>::Of(r.inSlope);
    float* a = CurveComponents<T>::Of(cache.a);
    float* b = CurveComponents<T>::Of(cache.b);
    float* c = CurveComponents<T>::Of(cache.c);
    float* d = CurveComponents<T>::Of(cache.d);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
    {
        // Components step independently, except in rotation curves, where stepAll holds all four.
        if (stepAll || lo[k] == kInfinity || ri[k] == kInfinity)
        {
            a[k] = b[k] = c[k] = 0.0f;
            d[k] = lv[k];
            continue;
        }
        const float dy = rv[k] - lv[k];
        const float m1 = lo[k] * dx;
        const float m2 = ri[k] * dx;
        // For keys (0, 0) and (2, 4) with flat slopes dx is 2 and dy is 4, so a = -8 / 8 = -1 and
        // b = 12 / 4 = 3. At t = 1 that gives 2, and at t = 2 it reaches 4.
        a[k] = (m1 + m2 - 2.0f * dy) / (dx * dx * dx);
        b[k] = (3.0f * dy - 2.0f * m1 - m2) / (dx * dx);
        c[k] = lo[k];
        d[k] = lv[k];
    }
}

// Gives the left key of the segment strictly inside the curve, or -1 on or beyond either end key
// and for an empty curve.
template<class T>
int AnimationCurveTpl<T>::FindInteriorSegment(float time) const
{
    const int count = GetKeyCount();
    if (count == 0 || time <= m_Curve.front().time || time >= m_Curve.back().time)
        return -1;
    // Here a time exactly on a key belongs to the segment that ends there, the opposite of
    // LocateSegment: with keys at 0, 1 and 2, time 1 gives 0.
    const int n = static_cast<int>(std::lower_bound(m_Curve.begin(), m_Curve.end(), time, KeyTimeLess<Key>) - m_Curve.begin());
    return std::min(std::max(n - 1, 0), count - 2);
}

// Times outside the keys are clamped to the first or last segment instead of being rejected. The
// curve needs at least two keys; with fewer the result is negative.
template<class T>
int AnimationCurveTpl<T>::FindSegmentNear(int hint, float time) const
{
    const int count = GetKeyCount();
    const int i = hint;
    if (i >= 0 && i < count)
    {
        // The shortcut is taken only with three more keys on that side, so the loop can index them
        // without further checks.
        if (time > m_Curve[i].time && i + 3 < count)
        {
            for (int j = 0; j < 3; ++j)
                if (time < m_Curve[i + j + 1].time)
                    return i + j;
        }
        else if (time <= m_Curve[i].time && i - 3 >= 0)
        {
            for (int j = 0; j < 3; ++j)
                if (m_Curve[i - j - 1].time < time)
                    return i - j - 1;
        }
    }
    const int n = static_cast<int>(std::lower_bound(m_Curve.begin(), m_Curve.end(), time, KeyTimeLess<Key>) - m_Curve.begin());
    return std::min(std::max(n - 1, 0), count - 2);
}

template<class T>
int AnimationCurveTpl<T>::FindClosestKey(float time) const
{
    const int count = GetKeyCount();
    const int n = static_cast<int>(std::lower_bound(m_Curve.begin(), m_Curve.end(), time, KeyTimeLess<Key>) - m_Curve.begin());
    // Past the last key the answer is the last key, and for an empty curve this returns -1.
    if (n == count)
        return count - 1;
    const int m = std::max(n - 1, 0);
    // The strict comparison gives a tie to the earlier key: with keys at 0 and 1, time 0.5 gives
    // 0.
    return std::fabs(m_Curve[n].time - time) < std::fabs(m_Curve[m].time - time) ? n : m;
}

// Builds the key that lies on the curve between two keys. Both its slopes are the curve's own
// slope at that time, so that inserting it into a smooth segment keeps the segment's shape.
template<class T>
typename AnimationCurveTpl<T>::Key AnimationCurveTpl<T>::InterpolateKey(const Key& left, const Key& right, float time)
{
    Key key;
    key.time = time;
    const float dx = right.time - left.time;
    const float u = dx != 0.0f ? (time - left.time) / dx : 0.0f;
    float* value = CurveComponents<T>::Of(key.value);
    float* in = CurveComponents<T>::Of(key.inSlope);
    float* out = CurveComponents<T>::Of(key.outSlope);
    // The small tolerance absorbs rounding at the ends. A time further out gets the nearer key's
    // value with flat slopes.
    if (u < -0.00001f || u > 1.00001f)
    {
        key.value = u < 0.0f ? left.value : right.value;
        for (int k = 0; k < CurveComponents<T>::kCount; ++k)
            in[k] = out[k] = 0.0f;
        return key;
    }
    const bool stepAll = kStepsAllComponents<T> && AnyStep(left.outSlope, right.inSlope);
    const float* lv = CurveComponents<T>::Of(left.value);
    const float* rv = CurveComponents<T>::Of(right.value);
    const float* lo = CurveComponents<T>::Of(left.outSlope);
    const float* ri = CurveComponents<T>::Of(right.inSlope);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
    {
        // An infinite slope on the new key makes both halves of a split step remain steps.
        const bool step = lo[k] == kInfinity || ri[k] == kInfinity;
        float slope;
        if (step)
            slope = kInfinity;
        else if (dx > 1.7453293e-7f)
        {
            // This is the derivative of the Hermite blend by u; the division by dx turns it into a
            // slope over time. At u = 0 only dx * lo is left, so the slope is exactly the left
            // key's outgoing one.
            const float d = lv[k] * (6.0f * u * u - 6.0f * u) + dx * lo[k] * (3.0f * u * u - 4.0f * u + 1.0f) +
                            dx * ri[k] * (3.0f * u * u - 2.0f * u) + rv[k] * (6.0f * u - 6.0f * u * u);
            slope = d / dx;
        }
        else
            slope = 5729578.0f;
        value[k] = step || stepAll ? lv[k] : HermiteValue(u, lv[k], lo[k] * dx, ri[k] * dx, rv[k]);
        in[k] = out[k] = slope;
    }
    return key;
}

template<class T>
void AnimationCurveTpl<T>::SetPreWrapMode(int scriptMode)
{
    m_PreInfinity = WrapModeFromScript(scriptMode);
    // A cached range outside the keys was computed under the old mode and would keep answering
    // with it.
    ClearEvaluationCache();
}

template<class T>
void AnimationCurveTpl<T>::SetPostWrapMode(int scriptMode)
{
    m_PostInfinity = WrapModeFromScript(scriptMode);
    ClearEvaluationCache();
}

// Takes the modes in their stored form, without the translation that the two script setters apply.
template<class T>
void AnimationCurveTpl<T>::SetStoredWrapModes(int32_t preInfinity, int32_t postInfinity)
{
    m_PreInfinity = preInfinity;
    m_PostInfinity = postInfinity;
    ClearEvaluationCache();
}

template<class T>
void AnimationCurveTpl<T>::AddLoopKey(float time)
{
    if (GetKeyCount() < 2)
        return;
    const Key& first = m_Curve[0];
    // The new key is a complete temporary before AddKey runs, so the reference to the first key is
    // no longer needed when the insertion moves the array. If the time is already taken no key is
    // added, but the end slopes are still recomputed.
    AddKey(Key(time, first.value, first.outSlope, first.outSlope));
    RecomputeKeySlopeLooped(0, 0.0f);
    RecomputeKeySlopeLooped(GetKeyCount() - 1, 0.0f);
}

template<class T>
void AnimationCurveTpl<T>::RecomputeKeySlopeLooped(int index, float weight)
{
    const int count = GetKeyCount();
    if (count < 2 || index < 0 || index >= count)
        return;
    const Key& key = m_Curve[index];
    const Key& before = m_Curve[index == 0 ? count - 2 : index - 1];
    const Key& after = m_Curve[index == count - 1 ? 1 : index + 1];
    const float backTime = key.time - before.time;
    const float forwardTime = after.time - key.time;
    T slope;
    float* s = CurveComponents<T>::Of(slope);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
    {
        const float back = GuardedSlope(CurveComponents<T>::Of(key.value)[k] - CurveComponents<T>::Of(before.value)[k], backTime);
        const float forward = GuardedSlope(CurveComponents<T>::Of(after.value)[k] - CurveComponents<T>::Of(key.value)[k], forwardTime);
        s[k] = (1.0f + weight) * 0.5f * back + (1.0f - weight) * 0.5f * forward;
    }
    m_Curve[index].inSlope = slope;
    m_Curve[index].outSlope = slope;
    ClearEvaluationCache();
}

// An end key has one neighbour and takes the slope towards it; an inner key blends the slopes of
// both sides. Both slopes of the key receive the result, which replaces a step or a broken tangent
// by a smooth one.
template<class T>
void AnimationCurveTpl<T>::RecomputeKeySlope(int index, float weight)
{
    const int count = GetKeyCount();
    if (count < 2 || index < 0 || index >= count)
        return;
    const Key& key = m_Curve[index];
    T slope;
    float* s = CurveComponents<T>::Of(slope);
    const float* v = CurveComponents<T>::Of(key.value);
    for (int k = 0; k < CurveComponents<T>::kCount; ++k)
    {
        if (index == 0)
        {
            const Key& next = m_Curve[1];
            s[k] = GuardedSlope(CurveComponents<T>::Of(next.value)[k] - v[k], next.time - key.time);
        }
        else if (index == count - 1)
        {
            const Key& previous = m_Curve[index - 1];
            s[k] = GuardedSlope(v[k] - CurveComponents<T>::Of(previous.value)[k], key.time - previous.time);
        }
        else
        {
            const Key& previous = m_Curve[index - 1];
            const Key& next = m_Curve[index + 1];
            const float back = GuardedSlope(v[k] - CurveComponents<T>::Of(previous.value)[k], key.time - previous.time);
            const float forward = GuardedSlope(CurveComponents<T>::Of(next.value)[k] - v[k], next.time - key.time);
            // Weight 0 gives the plain mean, 1 only the slope from the previous key and -1 only
            // the slope to the next. With slopes 2 and 4, weight 0 gives 3 and weight 0.5 gives
            // 0.75 * 2 + 0.25 * 4 = 2.5.
            s[k] = (1.0f + weight) * 0.5f * back + (1.0f - weight) * 0.5f * forward;
        }
    }
    m_Curve[index].inSlope = slope;
    m_Curve[index].outSlope = slope;
    ClearEvaluationCache();
}

template<class T>
void AnimationCurveTpl<T>::AssignKeys(const Key* keys, size_t count)
{
    // The keys are stored in the order given; a caller with unsorted keys has to sort them before
    // evaluating, as SetKeys does.
    m_Curve.assign(keys, keys + count);
    ClearEvaluationCache();
}

template<class T>
void AnimationCurveTpl<T>::ResizeKeys(size_t count)
{
    m_Curve.resize_initialized(count);
    ClearEvaluationCache();
}

// The index must name an existing key, since it is not checked.
template<class T>
void AnimationCurveTpl<T>::RemoveKeyAt(int index)
{
    m_Curve.erase(m_Curve.begin() + index);
    ClearEvaluationCache();
}

// The template bodies are defined in this source, so a curve of another value type needs its own
// instantiation here.
template class AnimationCurveTpl<float>;
template class AnimationCurveTpl<Vector3f>;
template class AnimationCurveTpl<Quaternionf>;

float AnimationCurve::Evaluate(float time)
{
    Cache& cache = m_EvaluationCache;
    if (cache.Contains(time))
        return EvaluateCache(cache, time);
    const int count = GetKeyCount();
    if (count == 0)
        return 0.0f;
    // A single key is the value at every time, whatever the wrap modes.
    if (count == 1)
        return m_Curve[0].value;

    const float first = m_Curve.front().time;
    const float last = m_Curve.back().time;
    // The last key's time already counts as outside while the first one's does not, so under
    // repeat a time exactly on the last key evaluates to the first key's value.
    if (time >= last || time < first)
    {
        const int32_t mode = time >= last ? m_PostInfinity : m_PreInfinity;
        if (mode == kClamp)
        {
            if (time >= last)
                SetConstantCache(cache, last, kInfinity, m_Curve.back().value);
            else
                SetConstantCache(cache, time - 1000.0f, first, m_Curve.front().value);
        }
        else if (mode == kRepeat)
        {
            const float span = last - first;
            if (span == 0.0f)
                return m_Curve[0].value;
            // Rounding down works on both sides of the keys. For keys from 1 to 3, time 6.5 folds
            // to 1 + 5.5 - 4 = 2.5, and time 0.5 folds to 1 - 0.5 + 2 = 2.5 as well.
            const float folded = first + (time - first) - span * std::floor((time - first) / span);
            const std::pair<int, int> segment = LocateSegment(cache, folded);
            // The cached range is moved to the cycle being asked for, here by 4 for time 6.5, so
            // later times in the same segment of that cycle hit the cache.
            ComputeSegment(cache, segment.first, segment.second, time - folded);
        }
        else
            return EvaluateUncached(time);
    }
    else
    {
        const std::pair<int, int> segment = LocateSegment(cache, time);
        ComputeSegment(cache, segment.first, segment.second, 0.0f);
    }
    return EvaluateCache(cache, time);
}

// Evaluates without writing the cache, reading only its index as a search hint. Evaluate sends
// ping-pong times here, because a cached piece is only shifted and cannot run backwards as every
// second pass does.
float AnimationCurve::EvaluateUncached(float time) const
{
    const int count = GetKeyCount();
    if (count == 0)
        return 0.0f;
    if (count == 1)
        return m_Curve[0].value;
    const float folded = FoldTime(time);
    const std::pair<int, int> segment = LocateSegment(m_EvaluationCache, folded);
    const Keyframe& left = m_Curve[segment.first];
    const Keyframe& right = m_Curve[segment.second];
    const float dx = right.time - left.time;
    // Both indices are the same key when the time is on the last one; returning early avoids
    // dividing by zero, and a step holds the left value in the same way.
    if (dx == 0.0f || left.outSlope == kInfinity || right.inSlope == kInfinity)
        return left.value;
    const float u = (folded - left.time) / dx;
    return HermiteValue(u, left.value, left.outSlope * dx, right.inSlope * dx, right.value);
}

float AnimationCurve::FoldTime(float time) const
{
    if (m_Curve.empty())
        return time;
    const float first = m_Curve.front().time;
    const float last = m_Curve.back().time;
    int32_t mode;
    if (time < first)
        mode = m_PreInfinity;
    else if (time > last)
        mode = m_PostInfinity;
    else
        return time;
    if (mode == kClamp)
        return time < first ? first : last;
    const float span = last - first;
    // Keys that all share one time leave no cycle to fold into, and the divisions below would be
    // by zero.
    if (span == 0.0f)
        return first;
    if (mode == kPingPong)
    {
        // r is the position within a full there-and-back cycle of twice the span, and its distance
        // from the turning point gives the folded time. For keys from 0 to 2, time 3 gives r = 3
        // and folds to 2 - 1 = 1, on the way back.
        const float r = (time - first) - 2.0f * span * std::floor((time - first) / (2.0f * span));
        return first + span - std::fabs(r - span);
    }
    return first + (time - first) - span * std::floor((time - first) / span);
}

int AnimationCurve::AddKeySmoothed(float time, float value)
{
    const int index = AddKey(Keyframe(time, value, 0.0f, 0.0f));
    if (index == -1)
        return -1;
    // The neighbours' slopes were computed from each other across the gap the new key now fills,
    // so they are recomputed too.
    if (index > 0)
        RecomputeKeySlope(index - 1, 0.0f);
    RecomputeKeySlope(index, 0.0f);
    if (index + 1 < GetKeyCount())
        RecomputeKeySlope(index + 1, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    const Keyframe old = m_Curve[index];
    // The key is taken out first, so that it cannot collide with itself when its time hardly
    // changes.
    RemoveKeyAt(index);

    Keyframe moved = key;
    const int b = FindInteriorSegment(key.time);
    if (b >= 0)
    {
        const int count = GetKeyCount();
        auto near = [&](int i) { return std::fabs(m_Curve[i].time - key.time) <= kSlopeTimeEpsilon; };
        // A time practically on another key would make a segment of almost no length, so the moved
        // key keeps its old time and takes over only the new value and slopes.
        if ((b > 0 && near(b - 1)) || near(b) || (b + 1 < count && near(b + 1)) || near(count - 1))
            moved.time = old.time;
    }
    const int result = AddKey(moved);
    // Times at or beyond the end keys skip the test above, so an exact match with an end key is
    // refused here. With keys at 0, 1 and 2, moving the middle one to 2 puts it back at 1 and
    // returns -1.
    if (result == -1)
        AddKey(old);
    return result;
}

void AnimationCurve::RemoveKeys(int first, int last)
{
    // The range is half open: first is removed and last stays.
    m_Curve.erase(m_Curve.begin() + first, m_Curve.begin() + last);
    ClearEvaluationCache();
}

void AnimationCurve::SortKeys()
{
    // The stable sort keeps keys of equal time in the order they were given.
    std::stable_sort(m_Curve.begin(), m_Curve.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ClearEvaluationCache();
}

void AnimationCurve::SetKeys(const Keyframe* keys, size_t count)
{
    AssignKeys(keys, count);
    SortKeys();
}

void AnimationCurveQuat::EnsureQuaternionContinuity()
{
    const int count = GetKeyCount();
    if (count < 2)
        return;
    // A quaternion and its negative are the same rotation, but blending components between
    // opposite signs takes the long way round. Starting from the last key aligns the first key
    // with it, and each later key is then aligned with the one before.
    Quaternionf reference = m_Curve[count - 1].value;
    for (int i = 0; i < count; ++i)
    {
        Quaternionf& value = m_Curve[i].value;
        if (reference.x * value.x + reference.y * value.y + reference.z * value.z + reference.w * value.w < 0.0f)
            value = -value;
        reference = value;
    }
    // Slopes depend on the neighbours' values, so they are recomputed only after all signs are
    // settled.
    for (int i = 0; i < count; ++i)
        RecomputeKeySlope(i, 0.0f);
}

void AnimationCurveQuat::AlignLastQuaternionKey()
{
    const int count = GetKeyCount();
    if (count < 2)
        return;
    Quaternionf& last = m_Curve[count - 1].value;
    const Quaternionf& previous = m_Curve[count - 2].value;
    // Only the last key may change sign here; the earlier keys are taken as already consistent
    // with each other.
    if (last.x * previous.x + last.y * previous.y + last.z * previous.z + last.w * previous.w < 0.0f)
        last = -last;
    RecomputeKeySlopeLooped(count - 1, 0.0f);
}
