/*
 * Decodes PVRTC data, 8 bytes a block, into RGBA32 pixels. DecompressPVRTC checks the format, size
 * and source length, then DecodeLevel visits the pixels row by row with the four surrounding
 * blocks unpacked in a window. For each pixel it interpolates two colours across those blocks and
 * mixes them by a modulation weight in eighths. Blocks are found through the twiddled order and
 * wrap around at the image edges, which is why the sizes must be powers of two.
 */
#include "Runtime/Graphics/PVRTCDecompressor.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kWeights[4] = { 0, 3, 5, 8 };
// For 4 bpp blocks with the mode flag set: values 1 and 2 both mix half and half, and DecodeLevel
// also clears alpha for value 2.
constexpr int kPunchThroughWeights[4] = { 0, 4, 4, 8 };

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Rounds down: 8 gives 3, while 0 and 1 both give 0.
int Log2(uint32_t v)
{
    int n = 0;
    while ((1u << (n + 1)) <= v)
        ++n;
    return n;
}

uint32_t ReadWord(const uint8_t* p)
{
    // Assembled byte by byte, so the result is little-endian on any host and the pointer needs no
    // alignment.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One block unpacked: its colours, mode flag and per-pixel modulation values (2 bpp mode 1 keeps
// only the pixels whose (x ^ y) is even; the others are interpolated when read).
struct PVRTCBlock
{
    PVRTCColours colours;
    bool mode;
    uint8_t values[4][8];
};

void UnpackBlock(const uint8_t* data, bool twoBpp, PVRTCBlock& block)
{
    uint32_t modulation = ReadWord(data);
    uint32_t colourWord = ReadWord(data + 4);
    block.colours = PVRTCUnpackColours(colourWord);
    // Bit 0 of the colour word is the mode flag, not colour; PVRTCUnpackColours masks it out.
    block.mode = (colourWord & 1) != 0;
    memset(block.values, 0, sizeof(block.values));
    if (!twoBpp)
    {
        // Two bits a pixel, lowest bits first: pixel 6 is row 1, column 2, from bits 12 and 13.
        for (int i = 0; i < 16; ++i)
            block.values[i / 4][i % 4] = uint8_t((modulation >> (2 * i)) & 3);
    }
    else if (!block.mode)
    {
        // One bit a pixel, stored as 0 or 3 so that kWeights turns it into weight 0 or 8.
        for (int i = 0; i < 32; ++i)
            block.values[i / 8][i % 8] = ((modulation >> i) & 1) ? 3 : 0;
    }
    else
    {
        int bit = 0;
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 8; ++x)
            {
                // Row 0 stores columns 0, 2, 4, 6 and row 1 stores 1, 3, 5, 7: 16 pixels of two
                // bits use up the 32-bit word.
                if (((x ^ y) & 1) == 0)
                {
                    block.values[y][x] = uint8_t((modulation >> bit) & 3);
                    bit += 2;
                }
            }
        }
    }
}

// The four blocks under a pixel as an 8-row window: P and Q on rows 0-3, R and S on rows 4-7.
struct PVRTCWindow
{
    PVRTCBlock blocks[4];
    int blockWidth;

    const PVRTCBlock& BlockAt(int row, int column) const
    {
        return blocks[(row >= 4 ? 2 : 0) + (column >= blockWidth ? 1 : 0)];
    }
    int ValueAt(int row, int column) const
    {
        return BlockAt(row, column).values[row & 3][column % blockWidth];
    }
};

struct PVRTCGrid
{
    bool twoBpp;
    int numX, numY;

    const uint8_t* BlockData(const uint8_t* source, int bx, int by) const
    {
        // The two twiddled parts occupy different bits, so their sum is a unique block number.
        return source + 8 * size_t(PVRTCTwiddleY(uint32_t(by), uint32_t(numX), uint32_t(numY)) +
                                   PVRTCTwiddleX(uint32_t(bx), uint32_t(numX), uint32_t(numY)));
    }
};

int ModulationWeight(const PVRTCWindow& window, bool twoBpp, int row, int column)
{
    const PVRTCBlock& block = window.BlockAt(row, column);
    int value = window.ValueAt(row, column);
    if (!twoBpp)
        return (block.mode ? kPunchThroughWeights : kWeights)[value];
    if (!block.mode || ((column ^ row) & 1) == 0)
        return kWeights[value];
    // The four direct neighbours have even parity, so their values are stored. DecodeLevel passes
    // rows 2 to 5 and, at 2 bpp, columns 4 to 11, so they stay inside the 8 x 16 window. Weights
    // 0, 3, 5 and 8 give (16 + 2) / 4 = 4.
    int sum = kWeights[window.ValueAt(row, column - 1)] + kWeights[window.ValueAt(row, column + 1)] +
              kWeights[window.ValueAt(row - 1, column)] + kWeights[window.ValueAt(row + 1, column)];
    return (sum + 2) / 4;
}

// Bilinear interpolation of one colour over the four blocks, expanded to 0-255.
void InterpolateColour(const int (&p)[4], const int (&q)[4], const int (&r)[4], const int (&s)[4], int u, int v,
                       bool twoBpp, int (&out)[4])
{
    int scale = twoBpp ? 8 : 4;
    for (int k = 0; k < 4; ++k)
    {
        // No division is done here: the result carries a factor of 16 at 4 bpp and 32 at 2 bpp,
        // which the shifts below take out.
        int top = p[k] * scale + u * (q[k] - p[k]);
        int bottom = r[k] * scale + u * (s[k] - r[k]);
        out[k] = top * 4 + v * (bottom - top);
    }
    for (int k = 0; k < 3; ++k)
    {
        // Brings 5-bit colour to 8 bits: 31 at 4 bpp arrives as 496, becomes 248, and adding 248
        // >> 5 = 7 gives 255.
        out[k] >>= twoBpp ? 2 : 1;
        out[k] += out[k] >> 5;
    }
    if (twoBpp)
        out[3] >>= 1;
    // Alpha has 4 bits, so 15 arrives as 240 and 240 + 15 gives 255.
    out[3] += out[3] >> 4;
}

void DecodeLevel(bool twoBpp, int width, int height, const uint8_t* source, uint8_t* destination)
{
    // Each side has at least two blocks, however small the image.
    PVRTCGrid grid{ twoBpp, std::max(2, width / (twoBpp ? 8 : 4)), std::max(2, height / 4) };
    const int blockWidth = twoBpp ? 8 : 4;
    const int half = blockWidth / 2;
    PVRTCWindow window;
    window.blockWidth = blockWidth;
    // The four blocks under a pixel follow from its block column and row alone.
    int unpackedX = -1, unpackedY = -1;

    for (int y = 0; y < height; ++y)
    {
        // Colours belong to block centres, hence the shift by half a block; the mask wraps
        // negative positions. With height 8, y = 0 gives by = 1, by1 = 0, v = 2 and row = 4, which
        // is the first row of block row 0.
        int by = ((y - 2) & (height - 1)) / 4;
        int by1 = (by + 1) & (grid.numY - 1);
        int v = (y - 2) & 3;
        for (int x = 0; x < width; ++x)
        {
            int bx = ((x - half) & (width - 1)) / blockWidth;
            // Unpacking is repeated only when the pixel moves to other blocks; the initial -1
            // forces it for the first pixel.
            if (bx != unpackedX || by != unpackedY)
            {
                int bx1 = (bx + 1) & (grid.numX - 1);
                UnpackBlock(grid.BlockData(source, bx, by), twoBpp, window.blocks[0]);
                UnpackBlock(grid.BlockData(source, bx1, by), twoBpp, window.blocks[1]);
                UnpackBlock(grid.BlockData(source, bx, by1), twoBpp, window.blocks[2]);
                UnpackBlock(grid.BlockData(source, bx1, by1), twoBpp, window.blocks[3]);
                unpackedX = bx;
                unpackedY = by;
            }
            int u = (x - half) & (blockWidth - 1);
            // u and v are distances from the centre of block P, while row and column count from
            // the window's corner.
            int column = u + half;
            int row = v + 2;

            const PVRTCColours& P = window.blocks[0].colours;
            const PVRTCColours& Q = window.blocks[1].colours;
            const PVRTCColours& R = window.blocks[2].colours;
            const PVRTCColours& S = window.blocks[3].colours;
            int colourA[4], colourB[4];
            InterpolateColour(P.a, Q.a, R.a, S.a, u, v, twoBpp, colourA);
            InterpolateColour(P.b, Q.b, R.b, S.b, u, v, twoBpp, colourB);

            int weight = ModulationWeight(window, twoBpp, row, column);
            uint8_t* out = destination + (size_t(y) * width + x) * 4;
            for (int k = 0; k < 4; ++k)
                out[k] = uint8_t(((colourB[k] - colourA[k]) * weight + colourA[k] * 8) >> 3);
            if (!twoBpp && window.BlockAt(row, column).mode && window.ValueAt(row, column) == 2)
                out[3] = 0;
        }
    }
}
}

PVRTCColours PVRTCUnpackColours(uint32_t colourWord)
{
    PVRTCColours colours;
    for (int which = 0; which < 2; ++which)
    {
        uint32_t raw = which == 0 ? (colourWord & 0xFFFE) : (colourWord >> 16);
        int* c = which == 0 ? colours.a : colours.b;
        // The top bit selects an opaque colour with 5-bit channels; otherwise the channels are
        // shorter and three bits hold alpha.
        if (raw & 0x8000)
        {
            c[0] = int((raw >> 10) & 0x1F);
            c[1] = int((raw >> 5) & 0x1F);
            c[2] = int(raw & 0x1F);
            c[3] = 15;
            // Colour A lost its lowest blue bit to the mode flag, so the top bit is repeated
            // there: 0x1E becomes 0x1F.
            if (which == 0)
                c[2] |= c[2] >> 4;
        }
        else
        {
            // Four bits widen to five by repeating the top one: 8 becomes 17 and 15 becomes 31.
            c[0] = int(((raw >> 7) & 0x1E) | ((raw >> 11) & 1));
            c[1] = int(((raw >> 3) & 0x1E) | ((raw >> 7) & 1));
            c[2] = int((raw << 1) & 0x1E);
            // Colour A has only three blue bits and repeats its top two; colour B has four and
            // repeats one.
            c[2] |= c[2] >> (which == 0 ? 3 : 4);
            // Three bits become an even value up to 14, so such a colour never reaches the opaque
            // 15.
            c[3] = int((raw >> 11) & 0x0E);
        }
    }
    return colours;
}

// Column bits go to the odd positions and row bits to the even ones; the longer side's spare bits
// go on top. On an 8 x 4 grid, bx = 5 gives 2 + 16 = 18 and by = 3 gives 5, so that block is
// number 23.
uint32_t PVRTCTwiddleX(uint32_t bx, uint32_t numX, uint32_t numY)
{
    int n = Log2(std::min(numX, numY));
    uint32_t result = 0;
    for (int k = 0; k < n; ++k)
        result |= ((bx >> k) & 1) << (2 * k + 1);
    if (numY < numX)
        result += (bx >> n) << (2 * n);
    return result;
}

uint32_t PVRTCTwiddleY(uint32_t by, uint32_t numX, uint32_t numY)
{
    int n = Log2(std::min(numX, numY));
    uint32_t result = 0;
    for (int k = 0; k < n; ++k)
        result |= ((by >> k) & 1) << (2 * k);
    if (numY >= numX)
        result += (by >> n) << (2 * n);
    return result;
}

bool DecompressPVRTC(int format, int width, int height, const uint8_t* source, size_t sourceBytes,
                     uint8_t* destination)
{
    if (!IsPVRTCTextureFormat(format))
        return false;
    if (height <= 0)
        return true;
    // DecodeLevel wraps with masks of size - 1, which works only for powers of two.
    ERROR_RETURN_IF(!IsPowerOfTwo(width) || !IsPowerOfTwo(height) || width > (1 << 14) || height > (1 << 14),
                    FormatString("PVRTC image size must be a power of two up to 16384 (%dx%d)", width, height),
                    false);
    size_t needed = size_t(CalculateImageSize(width, height, format));
    ERROR_RETURN_IF(source == nullptr || sourceBytes < needed,
                    FormatString("PVRTC data is too short: %zu bytes for a %dx%d image of %zu bytes", sourceBytes,
                                 width, height, needed),
                    false);
    bool twoBpp = format == kTexFormatPVRTC_RGB2 || format == kTexFormatPVRTC_RGBA2;
    DecodeLevel(twoBpp, width, height, source, destination);
    return true;
}
