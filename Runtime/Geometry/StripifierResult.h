#pragma once

#include <cstdint>

// What goes into and comes out of the stripifier.
// In: count = triangles; indices32 or indices16 = their indices, three a triangle (the 16-bit
// ones are used when present). Out: count = strips; lengths = each strip's index count;
// indices32 = all strips' indices one strip after another.
struct StripifierResult
{
    uint32_t count = 0;
    const uint32_t* lengths = nullptr;
    const uint32_t* indices32 = nullptr;
    const uint16_t* indices16 = nullptr;
};
