/*
 * Hashes a byte range in eight-byte blocks, folds in the remaining bytes and scrambles the result
 * once more.
 */
#include "Runtime/ParticleSystem/MurmurHash64A.h"

#include <cstring>

uint64_t MurmurHash64A(const void* data, size_t length, uint64_t seed)
{
    const uint64_t m = 0xc6a4a7935bd1e995ull;
    const int r = 47;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    uint64_t h = seed ^ (uint64_t(length) * m);

    const size_t blockCount = length / 8;
    for (size_t i = 0; i < blockCount; ++i)
    {
        uint64_t k;
        // Copying avoids an unaligned read, so data may start at any address.
        std::memcpy(&k, bytes + i * 8, sizeof(k)); // the target is little-endian
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }

    const unsigned char* tail = bytes + blockCount * 8;
    const size_t tailLength = length & 7;
    if (tailLength != 0)
    {
        // Left-over bytes fill the low end first: three of them affect bits 0 to 23 before the
        // multiplication.
        for (size_t i = 0; i < tailLength; ++i)
            h ^= uint64_t(tail[i]) << (8 * i);
        h *= m;
    }

    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return h;
}
