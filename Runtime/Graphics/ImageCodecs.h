#pragma once
// Picture bytes into textures (JPEG through libjpeg, PNG through libpng, both over memory), and
// images into PNG bytes. Decoded rows end up bottom first like every texture image: the first
// scanline of a file becomes the last image row, and encoding writes the last row first.
// Pictures come from outside: every decode checks what it reads and fails cleanly.

#include <cstddef>
#include <cstdint>

#include "Runtime/Utilities/dynamic_array.h"

class PixelImageView;
class Texture2D;

// Decodes into the texture: JPEG as RGB24, PNG as ARGB32, keeping the texture's mip setting and
// re-initialising its image when the size or format differ. False when the bytes are not a
// picture of that kind, are corrupt, exceed the pixel budget, or the image cannot be made.
bool LoadJPEGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size);
bool LoadPNGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size);

// PNG bytes of the image (RGB for RGB24 and RGB565 sources, else RGBA), appended to output.
bool EncodeImageAsPNG(const PixelImageView& image, dynamic_array<uint8_t>& output);

// The largest picture, in pixels, a decoder accepts (a downloaded picture is outside input).
void SetDecodedImagePixelBudget(int64_t pixels);
int64_t DecodedImagePixelBudget();
constexpr int64_t kDefaultDecodedImagePixelBudget = 4096 * 4096;
// Logs and returns false when a width x height picture exceeds the budget.
bool CheckDecodedImageSize(uint32_t width, uint32_t height);
// The texture's level 0 as a view of exactly width x height pixels in format, re-initialising
// the image when it differs; false (the decode must stop) when that is refused.
bool PrepareDecodeDestination(Texture2D& texture, int width, int height, int format, PixelImageView& view);
