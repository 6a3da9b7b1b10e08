#pragma once
// The per-blit record: which row kernel runs and the per-channel shift tables it reads.

#include <cstdint>

#include "Runtime/Graphics/PixelFormat.h"

// Operation bits of one blit.
enum BlitOp
{
    kOpScale = 1,   // sizes differ and scaling was asked for
    kOpConvert = 2, // formats differ
    kOpFilter = 4,  // filtered scaling
};

// One row's job. Positions are unsigned 16.16 fixed point in source pixels.
struct BlitRow
{
    uint8_t* dst;
    const uint8_t* src;
    const uint8_t* src2;   // the row below (filtering); src itself at the last row
    int count;             // destination pixels
    uint32_t x;            // horizontal start position
    uint32_t step;         // horizontal step
    uint32_t fraction;     // vertical fraction (low 16 bits of the row position)
    int lastColumn;        // the source's last column: filtering takes no neighbour beyond it
};

// One channel as ((pixel >> right) << left) & mask; a shift of 32 or more gives 0.
struct ChannelSlot
{
    uint32_t left;
    uint32_t right;
    uint32_t mask;
};

enum ChannelSlotIndex
{
    kSlotR,
    kSlotG,
    kSlotB,
    kSlotA,
    kSlotL,
    kSlotCount
};

struct PixelConverter;
typedef void (*BlitKernel)(const PixelConverter& converter, const BlitRow& row);

struct PixelConverter
{
    ChannelSlot slots[kSlotCount];
    uint32_t fill;            // ORed into every converted destination pixel
    PixelFormatDesc dstFormat;
    PixelFormatDesc srcFormat;
    int op;
    BlitKernel kernel;        // null when no kernel fits
    bool fourByteFilter;      // the kernel filters four byte channels, which also runs in two passes

    // Fills the converter for the op (1, 2, 3 or 5) and chooses its kernel.
    static void Setup(PixelConverter& converter, const PixelFormatDesc& dstFormat, const PixelFormatDesc& srcFormat,
                      int op);
};

// Grey weights: entry x holds floor(x * 0.114) in byte 0, floor(x * 0.587) in byte 1 and
// floor(x * 0.299) in byte 2. Built once, thread-safe, on first use.
const uint8_t (*GreyWeights())[4];
