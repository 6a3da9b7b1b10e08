#pragma once
// Per-pixel and per-block colour access behind the scripting calls SetPixel, SetPixels and GetPixels.

#include <cstdint>

#include "Runtime/Math/Color.h"

class PixelImageView;

// Float to byte: negative (or NaN) 0, above 1 255, else truncate(value x 255 + 0.5).
uint8_t ColorFloatToByte(float value);
inline float ColorByteToFloat(uint8_t value) { return value / 255.0f; }

// Writes one pixel of an Alpha8, RGB24, RGBA32 or ARGB32 view; coordinates outside the view are
// clamped or wrapped.
void SetImagePixel(const PixelImageView& view, int x, int y, bool clamp, const ColorRGBAf& colour);

// Reads the block at (x, y) into colours (row by row); false with a logged error when the block
// is empty, outside the image or the format cannot be read.
bool GetImagePixelBlock(const uint8_t* data, int imageWidth, int imageHeight, int format, int x, int y,
                        int blockWidth, int blockHeight, ColorRGBAf* colours);
// Writes colours (at least blockWidth x blockHeight of them) into the block at (x, y).
bool SetImagePixelBlock(uint8_t* data, int imageWidth, int imageHeight, int format, int x, int y, int blockWidth,
                        int blockHeight, int colourCount, const ColorRGBAf* colours);
