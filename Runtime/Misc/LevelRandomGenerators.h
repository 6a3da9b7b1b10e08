#pragma once
// The five xorshift-128 random generators of the legacy particle components and the particle
// collider. Every level load resets them to the states of the seeds 1 to 5, so that a level plays
// the same particles each time it is loaded. Main thread only.

#include <cstdint>

struct XorshiftState
{
    uint32_t x, y, z, w;
};

enum { kLevelRandomGeneratorCount = 5 };

// x = seed, then each word is the previous one times 1812433253 plus 1 (modulo 2^32).
XorshiftState XorshiftStateForSeed(uint32_t seed);
// Generator index 0 to 4.
XorshiftState& GetLevelRandomGenerator(int index);
void ResetLevelRandomGenerators();
