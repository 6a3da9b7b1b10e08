#pragma once
// The blitter: copies a rectangle of pixels from one image in memory into another, converting
// between pixel layouts and optionally rescaling. It knows nothing of textures or files.

#include <cstdint>

#include "Runtime/Graphics/PixelFormat.h"

// One image as the blitter sees it; the record does not own the pixels.
struct BlitterImage
{
    int width;
    int height;
    int pitch;              // bytes from one row to the next, positive
    PixelFormatDesc format;
    uint8_t* pixels;        // first pixel of the first row
};

enum BlitMode
{
    kBlitCopy = 0,          // never rescale: copy or convert the overlapping top-left region
    kBlitScaleNearest = 1,  // rescale by point sampling when the sizes differ
    kBlitScaleFiltered = 2, // rescale by bilinear filtering when the sizes differ
};

// Positions are 16.16 fixed point: a rescaling blit takes images below this size only.
constexpr int kMaxScaledBlitSize = 32768;

extern const char* const kFloatBlitMessage;

// Copies src into dst in the given mode (any other value acts as kBlitCopy). Images with a zero
// width, height or pixel pointer make it do nothing. Float layouts are copied only as a
// same-format, same-size copy; any other float blit logs kFloatBlitMessage and writes nothing.
void PixelBlit(const BlitterImage& dst, const BlitterImage& src, int mode);
