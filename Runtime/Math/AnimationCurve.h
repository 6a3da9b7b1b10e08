#pragma once
// The keyframed curve: keys sorted by time, a cubic Hermite segment between neighbouring keys and
// a wrap mode before the first and after the last key. One design serves float (scripts,
// particles, audio roll-off, float properties of clips), Vector3f (position and scale curves) and
// Quaternionf (rotation curves) values.
//
// Two read paths, each with its own segment cache so that they never disturb each other:
// AnimationCurve::Evaluate honours the wrap modes (float only); SampleClamped ignores them and
// holds the end values (the legacy animation sampler). A slope component of exactly +infinity
// marks a step: the segment holds the left key's value.
//
// Evaluation writes the cache, so one thread at a time evaluates a curve. It never allocates.

#include <cstdint>
#include <limits>
#include <utility>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/dynamic_array.h"

// Wrap modes as stored. Scripts speak other numbers (ScriptWrapMode below).
enum CurveWrapMode : int32_t
{
    kPingPong = 0,
    kRepeat = 1,
    kClamp = 2
};

// The stored mode for a script's number (2 repeat, 4 ping-pong, anything else clamp) and back
// (repeat 2, ping-pong 4, anything else 8).
CurveWrapMode WrapModeFromScript(int scriptMode);
int WrapModeToScript(int32_t storedMode);

template<class T>
struct KeyframeTpl
{
    float time;
    T value;
    T inSlope;
    T outSlope;

    KeyframeTpl() : time(0.0f), value(), inSlope(), outSlope() {}
    KeyframeTpl(float time_, const T& value_, const T& inSlope_, const T& outSlope_)
        : time(time_), value(value_), inSlope(inSlope_), outSlope(outSlope_) {}

    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "Keyframe"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
        transfer.Transfer(inSlope, "inSlope");
        transfer.Transfer(outSlope, "outSlope");
    }
};

typedef KeyframeTpl<float> Keyframe;
static_assert(sizeof(KeyframeTpl<float>) == 16 && sizeof(KeyframeTpl<Vector3f>) == 40 && sizeof(KeyframeTpl<Quaternionf>) == 52,
              "key records are read back as one block of count x record size bytes");

// The cached polynomial of one segment: value = ((a t + b) t + c) t + d with t = time - start,
// valid for start <= time < end. A cleared cache has index 0 and start +infinity.
template<class T>
struct CurveSegmentCache
{
    int32_t index;
    float start;
    float end;
    T a, b, c, d;

    CurveSegmentCache() { Clear(); }
    void Clear()
    {
        index = 0;
        start = std::numeric_limits<float>::infinity();
        end = 0.0f;
        a = b = c = d = T();
    }
    bool Contains(float time) const { return start <= time && time < end; }
};

template<class T>
class AnimationCurveTpl
{
public:
    typedef KeyframeTpl<T> Key;
    typedef CurveSegmentCache<T> Cache;

    static const char* GetTypeString() { return "AnimationCurve"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Honours no wrap mode: holds the first and last values outside the keys. A curve without keys
    // yields the zero value.
    T SampleClamped(float time);

    // Inserts the key in time order; -1 (nothing inserted) when a key has exactly that time.
    int AddKey(const Key& key);
    void ClearEvaluationCache();
    // (first key time, last key time); (+infinity, -infinity) without keys.
    std::pair<float, float> KeyTimeSpan() const;

    // The (left, right) keys of the segment holding the time, searched from the cache's index.
    std::pair<int, int> LocateSegment(const Cache& cache, float time) const;
    // Fills the cache with the polynomial of keys left..right, shifted later by offset.
    void ComputeSegment(Cache& cache, int left, int right, float offset) const;

    // Index of the left key of the segment strictly inside the keys holding the time, else -1.
    int FindInteriorSegment(float time) const;
    // The same starting from a hint (the previous result); never -1 with at least two keys.
    int FindSegmentNear(int hint, float time) const;
    int FindClosestKey(float time) const;
    // A key at the time that keeps the curve's shape when inserted between left and right.
    static Key InterpolateKey(const Key& left, const Key& right, float time);

    // Wrap modes in script numbers; setting clears both caches.
    void SetPreWrapMode(int scriptMode);
    void SetPostWrapMode(int scriptMode);
    int GetPreWrapMode() const { return WrapModeToScript(m_PreInfinity); }
    int GetPostWrapMode() const { return WrapModeToScript(m_PostInfinity); }
    int32_t GetStoredPreInfinity() const { return m_PreInfinity; }
    int32_t GetStoredPostInfinity() const { return m_PostInfinity; }
    void SetStoredWrapModes(int32_t preInfinity, int32_t postInfinity);

    // Loop operations of clip extraction: a key at the time repeating key 0, and the slope of a
    // key with the neighbours wrapped around the ends.
    void AddLoopKey(float time);
    void RecomputeKeySlopeLooped(int index, float weight);
    // Both slopes of the key from its neighbours (float and rotation curves only).
    void RecomputeKeySlope(int index, float weight);

    int GetKeyCount() const { return static_cast<int>(m_Curve.size()); }
    const Key& GetKey(int index) const { return m_Curve[index]; }
    Key& GetKey(int index) { return m_Curve[index]; }
    const dynamic_array<Key>& GetKeys() const { return m_Curve; }
    // Replaces every key by the given ones (kept as they are: callers sort when needed).
    void AssignKeys(const Key* keys, size_t count);
    void ResizeKeys(size_t count);

protected:
    void RemoveKeyAt(int index);

    Cache m_EvaluationCache;
    Cache m_ClampedCache;
    dynamic_array<Key> m_Curve;
    int32_t m_PreInfinity = kClamp;
    int32_t m_PostInfinity = kClamp;
};

// The float curve: the only instance scripts see.
class AnimationCurve : public AnimationCurveTpl<float>
{
public:
    // Honours the wrap modes, through the evaluation cache.
    float Evaluate(float time);
    // The same without writing the cache.
    float EvaluateUncached(float time) const;
    // The time inside the keys that a time outside them maps to under the wrap modes.
    float FoldTime(float time) const;

    // Adds a key with slopes recomputed (and those of its neighbours); -1 for an existing time.
    int AddKeySmoothed(float time, float value);
    // Replaces key index by key; its new index, or -1 when the new time matches the remaining first
    // or last key exactly (the old key is then kept).
    int MoveKey(int index, const Keyframe& key);
    // Erases keys [first, last).
    void RemoveKeys(int first, int last);
    void SmoothTangents(int index, float weight) { RecomputeKeySlope(index, weight); }
    void SortKeys();
    // Copies the keys in and sorts them.
    void SetKeys(const Keyframe* keys, size_t count);
};

typedef AnimationCurveTpl<Vector3f> AnimationCurveVec3;

// The rotation curve.
class AnimationCurveQuat : public AnimationCurveTpl<Quaternionf>
{
public:
    // Negates keys so that neighbours lie in the same hemisphere, then recomputes every slope.
    void EnsureQuaternionContinuity();
    // Negates the last key when it is opposite its predecessor; its slope recomputed looped.
    void AlignLastQuaternionKey();
};

template<class T>
template<class TransferFunction>
void AnimationCurveTpl<T>::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.Transfer(m_Curve, "m_Curve", kReferenceWordFlag);
    transfer.Transfer(m_PreInfinity, "m_PreInfinity", kReferenceWordFlag);
    transfer.Transfer(m_PostInfinity, "m_PostInfinity", kReferenceWordFlag);
    if constexpr (TransferFunction::IsReading())
        ClearEvaluationCache();
}
