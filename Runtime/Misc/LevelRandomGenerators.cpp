/*
 * Seeds the generators by a multiply-and-add chain and hands them out by reference, so a caller
 * that draws from one advances state shared until the next reset.
 */
#include "Runtime/Misc/LevelRandomGenerators.h"

namespace
{
constexpr uint32_t kSeedMultiplier = 1812433253u;

XorshiftState gGenerators[kLevelRandomGeneratorCount] = {
    XorshiftStateForSeed(1), XorshiftStateForSeed(2), XorshiftStateForSeed(3), XorshiftStateForSeed(4), XorshiftStateForSeed(5),
};
}

XorshiftState XorshiftStateForSeed(uint32_t seed)
{
    XorshiftState state;
    state.x = seed;
    // Unsigned arithmetic wraps modulo 2^32; seed 1 gives y = 1812433254.
    state.y = state.x * kSeedMultiplier + 1u;
    state.z = state.y * kSeedMultiplier + 1u;
    state.w = state.z * kSeedMultiplier + 1u;
    return state;
}

XorshiftState& GetLevelRandomGenerator(int index)
{
    return gGenerators[index];
}

void ResetLevelRandomGenerators()
{
    for (int i = 0; i < kLevelRandomGeneratorCount; ++i)
        gGenerators[i] = XorshiftStateForSeed(static_cast<uint32_t>(i + 1));
}
