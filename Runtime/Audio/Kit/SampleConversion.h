#pragma once
// Integer PCM samples as signed little-endian values of 1 to 4 bytes, and their float form
// (-1..1, full scale at 2^(bits-1)).

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace AudioKit
{
// Clamped to -1..1, scaled, truncated toward zero and kept inside the integer's range.
inline int32_t FloatToSigned(float sample, int bits)
{
    const double full = std::ldexp(1.0, bits - 1);
    const double clamped = std::isnan(sample) ? 0.0 : std::min(1.0, std::max(-1.0, static_cast<double>(sample)));
    return static_cast<int32_t>(std::min(full - 1.0, std::trunc(clamped * full)));
}

inline void StoreSigned(int32_t value, int bytes, uint8_t* out)
{
    for (int k = 0; k < bytes; ++k)
        out[k] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * k));
}

inline float LoadSignedAsFloat(const uint8_t* in, int bytes)
{
    uint32_t word = 0;
    for (int k = 0; k < bytes; ++k)
        word |= static_cast<uint32_t>(in[k]) << (8 * (4 - bytes + k));
    return static_cast<float>(static_cast<int32_t>(word) * std::ldexp(1.0, -31));
}
}
