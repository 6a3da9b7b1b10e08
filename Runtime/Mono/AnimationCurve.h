#pragma once
// The native key-framed curve behind TarnuEngine.AnimationCurve (owned by the managed curve):
// keys kept sorted by time and the wrap modes before the first and after the last key. This is
// the record and its serialized layout that script fields of curve type use.

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inSlope = 0.0f;
    float outSlope = 0.0f;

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

class AnimationCurve
{
public:
    // Wrap modes as stored: 0 ping-pong, 1 repeat, 2 clamp.
    enum { kPingPong = 0, kRepeat = 1, kClamp = 2 };

    static const char* GetTypeString() { return "AnimationCurve"; }
    // "m_Curve" (a vector of Keyframe), "m_PreInfinity", "m_PostInfinity".
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Curve, "m_Curve");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    }

    // Replaces the keys, sorted by time (equal times keep their order).
    void SetKeys(const Keyframe* keys, size_t count);

    dynamic_array<Keyframe> m_Curve;
    int32_t m_PreInfinity = kClamp;
    int32_t m_PostInfinity = kClamp;
};
