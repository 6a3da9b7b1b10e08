#pragma once
// The particle code's xorshift-128 generator over the level generators' state: seeded from one
// word, 32-bit draws and float draws from 0 to 1.

#include <cstdint>

#include "Runtime/Misc/LevelRandomGenerators.h"

class XorShiftRandom
{
public:
    explicit XorShiftRandom(uint32_t seed = 0) : m_State(XorshiftStateForSeed(seed)) {}
    void SetSeed(uint32_t seed) { m_State = XorshiftStateForSeed(seed); }
    const XorshiftState& GetState() const { return m_State; }

    uint32_t Get()
    {
        const uint32_t t = m_State.x ^ (m_State.x << 11);
        m_State.x = m_State.y;
        m_State.y = m_State.z;
        m_State.z = m_State.w;
        m_State.w = m_State.w ^ (m_State.w >> 19) ^ t ^ (t >> 8);
        return m_State.w;
    }
    // The low 23 bits scaled to [0, 1).
    static float ToFloat(uint32_t value) { return static_cast<float>(value & 0x7fffffu) * 1.1920930e-7f; }
    float GetFloat() { return ToFloat(Get()); }

private:
    XorshiftState m_State;
};

// The per-particle random value: the first float draw of a generator seeded with seed + offset.
inline float ParticleRandomValue(uint32_t seed, uint32_t offset)
{
    XorShiftRandom random(seed + offset);
    return random.GetFloat();
}

// The offset of the per-particle start speed draw, shared by emission and the procedural path.
inline constexpr uint32_t kStartSpeedSeedOffset = 0x96aa4de3u;
