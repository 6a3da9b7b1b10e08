/*
 * Keeps one shared four-word state that every draw advances, so the order of calls determines the
 * sequence scripts see. The float, range and circle functions are all built on NextScriptRandom,
 * and reseeding with the same value repeats the sequence.
 */
#include "Runtime/ExportGenerated/ScriptRandomGenerator.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace
{
ScriptRandomState gState;

// The float whose bits are 0x34000001: nearest to 1 / 8388607, so 23 set bits give 1.
float UnitScale()
{
    uint32_t bits = 0x34000001u;
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

struct StartupSeed
{
    StartupSeed() { SeedScriptRandom(static_cast<uint32_t>(std::time(nullptr))); }
} gStartupSeed;
}

void SeedScriptRandom(uint32_t seed)
{
    gState.s0 = seed;
    // The added 1 keeps the four words from all being zero, a state xorshift never leaves: seed 0
    // gives s1 = 1.
    gState.s1 = gState.s0 * 1812433253u + 1u;
    gState.s2 = gState.s1 * 1812433253u + 1u;
    gState.s3 = gState.s2 * 1812433253u + 1u;
}

const ScriptRandomState& GetScriptRandomState()
{
    return gState;
}

uint32_t NextScriptRandom()
{
    uint32_t t = gState.s0 ^ (gState.s0 << 11);
    gState.s0 = gState.s1;
    gState.s1 = gState.s2;
    gState.s2 = gState.s3;
    gState.s3 = gState.s3 ^ (gState.s3 >> 19) ^ t ^ (t >> 8);
    return gState.s3;
}

float NextScriptRandomFloat()
{
    static const float kScale = UnitScale();
    return static_cast<float>(NextScriptRandom() & 0x7FFFFFu) * kScale;
}

float ScriptRandomRange(float min, float max)
{
    float r = NextScriptRandomFloat();
    // With min 2, max 10 and r 0.25 this is 0.5 + 7.5 = 8; r = 0 gives max.
    return min * r + max * (1.0f - r);
}

int ScriptRandomRangeInt(int min, int max)
{
    if (min == max)
        return min;
    uint32_t u = NextScriptRandom();
    // Unsigned subtraction holds spans wider than int. For 3 to 7 and u = 10: 3 + 10 % 4 = 5.
    if (min < max)
        return static_cast<int>(static_cast<uint32_t>(min) + u % (static_cast<uint32_t>(max) - static_cast<uint32_t>(min)));
    return static_cast<int>(static_cast<uint32_t>(min) - u % (static_cast<uint32_t>(min) - static_cast<uint32_t>(max)));
}

void ScriptRandomUnitCircle(float& x, float& y)
{
    float angle = ScriptRandomRange(0.0f, 6.2831855f);
    // The square root spreads points evenly over the disc's area instead of crowding its centre.
    float radius = std::pow(ScriptRandomRange(0.0f, 1.0f), 0.5f);
    x = std::cos(angle) * radius;
    y = std::sin(angle) * radius;
}
