#pragma once
// Conversions from triangle strips to triangle lists. A strip of n indices holds the triangles
// at positions i = 0..n-3; the triangle at an even position is (s[i], s[i+1], s[i+2]), at an odd
// position (s[i+1], s[i], s[i+2]) (the parity is the position's, so windings stay right across
// skipped triangles). Triangles whose indices are not pairwise different are degenerate: they are
// neither counted nor written.

#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

// Number of non-degenerate triangles of a strip.
int CountStripTriangles(const uint16_t* strip, int indexCount);
int CountStripTriangles32(const uint32_t* strip, int indexCount);

// Write the strip's non-degenerate triangles, three indices each, to a destination the caller
// sized for 3 x CountStripTriangles indices.
void StripToTriangles(const uint16_t* strip, int indexCount, uint16_t* triangles);
void StripToTriangles16To32(const uint16_t* strip, int indexCount, uint32_t* triangles);
void StripToTriangles32(const uint32_t* strip, int indexCount, uint32_t* triangles);

// Append the strip's non-degenerate triangles after the vector's previous contents.
void AppendStripAsTriangles16(const uint16_t* strip, int indexCount, dynamic_array<uint32_t>& triangles);
void AppendStripAsTriangles32(const uint32_t* strip, int indexCount, dynamic_array<uint32_t>& triangles);
