#pragma once
// Component conversions between the vertex channel formats: IEEE half floats and unsigned bytes
// (mapped to -1..1) to and from 32-bit floats, and the converting copy of one channel between two
// strided layouts.

#include <cstdint>

float HalfToFloat(uint16_t half);
// Rounds to nearest even; overflow becomes infinity, NaN stays NaN.
uint16_t FloatToHalf(float value);
// v / 255 x 2 - 1.
inline float ByteToFloat(uint8_t value) { return value / 255.0f * 2.0f - 1.0f; }
// The inverse, rounded to nearest and clamped to 0..255.
uint8_t FloatToByte(float value);

struct ChannelCopySpan
{
    const uint8_t* source;
    int sourceStride;
    int sourceFormat;
    int sourceDimension;
    uint8_t* destination;
    int destinationStride;
    int destinationFormat;
    int destinationDimension;
};

// Copies one channel of count vertices. Equal formats copy min(dimensions) components byte for
// byte; Float, Float16 and Byte convert into each other, zeroing the destination components the
// source lacks. Any other pair writes nothing and returns false.
bool CopyChannelConverting(const ChannelCopySpan& span, uint32_t count);
