#pragma once

#include <cstddef>
#include <cstdint>

// The published 64-bit MurmurHash (variant 64A: multiplier 0xc6a4a7935bd1e995, shift 47) of
// length bytes, read as little-endian 8-byte blocks.
uint64_t MurmurHash64A(const void* data, size_t length, uint64_t seed);
