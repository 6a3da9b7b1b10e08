#pragma once
// Bit positions of sizes, shared by the allocators' size classes and headers.
#include <cstddef>

// The index of the highest set bit of a non-zero size: floor(log2(x)).
inline int Log2Floor(size_t x) { return 63 - __builtin_clzll(x); }
