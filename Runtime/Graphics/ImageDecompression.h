#pragma once
// The software decoder of compressed texture levels: PVRTC only. Every other format fails.

#include <cstddef>
#include <cstdint>

// Decodes one level of width x height into RGBA32 rows of width x 4 bytes. The destination holds
// destinationWidth x destinationHeight RGBA32 pixels and must be at least the level's size; the
// source must hold the level's CalculateImageSize bytes. Fails without writing otherwise.
bool DecompressCompressedImage(int format, int width, int height, int level, const uint8_t* source,
                               size_t sourceBytes, int destinationWidth, int destinationHeight,
                               uint8_t* destination);
