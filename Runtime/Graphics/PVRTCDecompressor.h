#pragma once
// Software decoding of the four PVRTC formats into RGBA32 (bytes R, G, B, A).

#include <cstddef>
#include <cstdint>

// The channels (R, G, B, A) of the two colours of one block, from its colour word.
struct PVRTCColours
{
    int a[4];
    int b[4];
};
PVRTCColours PVRTCUnpackColours(uint32_t colourWord);

// Block numbers of the twiddled block order for a grid of numX x numY blocks (powers of two).
uint32_t PVRTCTwiddleX(uint32_t bx, uint32_t numX, uint32_t numY);
uint32_t PVRTCTwiddleY(uint32_t by, uint32_t numX, uint32_t numY);

// Writes width x height RGBA32 pixels, rows of width x 4 bytes, row 0 first. Fails without writing
// for a format other than the PVRTC ones, for a size that is not a power of two and for source data
// shorter than the level's CalculateImageSize; a height of 0 or less succeeds at once.
bool DecompressPVRTC(int format, int width, int height, const uint8_t* source, size_t sourceBytes,
                     uint8_t* destination);
