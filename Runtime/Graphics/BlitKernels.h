#pragma once
// The row kernels of the blitter, by family, and the pixel access they share. PixelConverter::Setup
// picks one; tests and benchmarks compare the direct kernels against the generic ones through these.

#include <cstdint>
#include <cstring>

#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelConverter.h"

// Raw copy with point sampling, by bytes per pixel (1-4).
BlitKernel NearestCopyKernel(int bytesPerPixel);
// Fixed-shift conversion between two distinct standard formats (op 2 plain, op 3 point-sampled);
// null for kStdL8 and for a format with itself.
BlitKernel DirectConversionKernel(int op, int srcIndex, int dstIndex);
// Filtered scaling of RGB565, RGB888, ARGB1555, ARGB4444 or ARGB8888; null for the others.
BlitKernel DirectFilterKernel(int formatIndex);
// Filtered scaling of a whole image of four byte channels, the bytes of DirectFilterKernel(kStdARGB8888)
// row by row, with each source row blended horizontally once. Positions and steps are 16.16; the
// source has two columns or more.
void FilterScaleFourBytesTwoPass(const BlitterImage& dst, const BlitterImage& src, uint32_t x, uint32_t xStep,
                                 uint32_t y, uint32_t yStep);
// Prepares the converter's channel slots (and fill word) for its op and formats and returns the
// generic kernel for them: conversion (ops 2 and 3, to RGBA or to grey) or filtering (op 5).
BlitKernel SetupGenericKernel(PixelConverter& converter);

namespace BlitPixels
{
template<int Bytes> inline uint32_t Read(const uint8_t* p)
{
    if constexpr (Bytes == 1)
        return p[0];
    else if constexpr (Bytes == 2)
    {
        uint16_t v;
        memcpy(&v, p, 2);
        return v;
    }
    else if constexpr (Bytes == 3)
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    else
    {
        uint32_t v;
        memcpy(&v, p, 4);
        return v;
    }
}

template<int Bytes> inline void Write(uint8_t* p, uint32_t v)
{
    if constexpr (Bytes == 1)
        p[0] = uint8_t(v);
    else if constexpr (Bytes == 2)
    {
        uint16_t w = uint16_t(v);
        memcpy(p, &w, 2);
    }
    else if constexpr (Bytes == 3)
    {
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        p[2] = uint8_t(v >> 16);
    }
    else
        memcpy(p, &v, 4);
}

// ((p >> right) << left) & mask, where a shift of 32 or more yields 0.
// The index of a channel mask's highest set bit; 0 for an empty mask.
constexpr int Msb(uint32_t mask)
{
    return mask == 0 ? 0 : 31 - __builtin_clz(mask);
}

inline uint32_t ApplySlot(uint32_t p, const ChannelSlot& slot)
{
    return uint32_t((uint64_t(p) >> slot.right) << slot.left) & slot.mask;
}
// The inverse direction used by the filter slots: ((v >> left) << right) & mask.
inline uint32_t EncodeSlot(uint32_t v, const ChannelSlot& slot)
{
    return uint32_t((uint64_t(v) >> slot.left) << slot.right) & slot.mask;
}
}
