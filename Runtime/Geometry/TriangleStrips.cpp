/*
 * Turns triangle strips into triangle lists for 16-bit and 32-bit indices. The public functions
 * forward to templates that slide a three-index window along the strip, drop windows with a
 * repeated index and swap the first two corners at odd positions. Counting and writing apply the
 * same degenerate test, so a count taken first sizes the destination exactly; the append functions
 * rely on this when they grow the array before writing into it.
 */
#include "Runtime/Geometry/TriangleStrips.h"

namespace
{
template<class Index>
bool IsDegenerate(Index a, Index b, Index c)
{
    return a == b || a == c || b == c;
}

template<class Index>
int CountNonDegenerate(const Index* strip, int indexCount)
{
    int count = 0;
    // With fewer than three indices the body does not run and the result is 0.
    for (int i = 0; i + 2 < indexCount; ++i)
        count += !IsDegenerate(strip[i], strip[i + 1], strip[i + 2]);
    return count;
}

// Writes the triangles and returns one past the last index written.
template<class In, class Out>
Out* WriteTriangles(const In* strip, int indexCount, Out* out)
{
    for (int i = 0; i + 2 < indexCount; ++i)
    {
        In a = strip[i], b = strip[i + 1], c = strip[i + 2];
        if (IsDegenerate(a, b, c))
            continue;
        // The parity is that of i, which also advances over skipped triangles: strip 0, 1, 2, 3
        // gives 0, 1, 2 and then 2, 1, 3.
        if (i & 1)
        {
            In t = a;
            a = b;
            b = t;
        }
        *out++ = a;
        *out++ = b;
        *out++ = c;
    }
    return out;
}

template<class In>
void AppendTriangles(const In* strip, int indexCount, dynamic_array<uint32_t>& triangles)
{
    const size_t previous = triangles.size();
    // An array of 6 indices and a strip with 2 non-degenerate triangles give 6 + 3 * 2 = 12.
    const size_t wanted = previous + 3 * size_t(CountNonDegenerate(strip, indexCount));
    triangles.resize_uninitialized(wanted);
    if (triangles.size() != wanted)
    {
        triangles.resize_uninitialized(previous); // out of memory, already reported
        return;
    }
    WriteTriangles(strip, indexCount, triangles.data() + previous);
}
} // namespace

int CountStripTriangles(const uint16_t* strip, int indexCount) { return CountNonDegenerate(strip, indexCount); }
int CountStripTriangles32(const uint32_t* strip, int indexCount) { return CountNonDegenerate(strip, indexCount); }

void StripToTriangles(const uint16_t* strip, int indexCount, uint16_t* triangles) { WriteTriangles(strip, indexCount, triangles); }
void StripToTriangles16To32(const uint16_t* strip, int indexCount, uint32_t* triangles) { WriteTriangles(strip, indexCount, triangles); }
void StripToTriangles32(const uint32_t* strip, int indexCount, uint32_t* triangles) { WriteTriangles(strip, indexCount, triangles); }

void AppendStripAsTriangles16(const uint16_t* strip, int indexCount, dynamic_array<uint32_t>& triangles)
{
    AppendTriangles(strip, indexCount, triangles);
}

void AppendStripAsTriangles32(const uint32_t* strip, int indexCount, dynamic_array<uint32_t>& triangles)
{
    AppendTriangles(strip, indexCount, triangles);
}
