#pragma once
// The engine's one random generator for scripts (xorshift-128), seeded at start-up from the
// calendar time in seconds. Main thread only; no lock.

#include <cstdint>

struct ScriptRandomState
{
    uint32_t s0, s1, s2, s3;
};

void SeedScriptRandom(uint32_t seed);
const ScriptRandomState& GetScriptRandomState();
// One step; the new s3.
uint32_t NextScriptRandom();
// A float in [0, 1] from one step.
float NextScriptRandomFloat();
// min * r + max * (1 - r); either order of the bounds.
float ScriptRandomRange(float min, float max);
// [min, max) for min < max, (max, min] for min > max, min without a step when equal.
int ScriptRandomRangeInt(int min, int max);
void ScriptRandomUnitCircle(float& x, float& y);
