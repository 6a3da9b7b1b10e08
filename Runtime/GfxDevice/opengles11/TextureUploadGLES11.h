#pragma once
// Texture upload for the OpenGL ES 1.1 device: this API's format table (no sRGB, no float, BGRA
// through GL_EXT_texture_format_BGRA8888), converting or decompressing what the driver lacks.

#include <cstddef>
#include <cstdint>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

// Levels are numbered from 0 at the first level uploaded; levels larger than the maximum texture
// size are skipped. Data shorter than the levels it names, a format without a GL form and a
// compressed format without a software decoder (ATC) are refused with a logged error.
void UploadTexture2DGLES11(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel);
void UploadTexture2DRegionGLES11(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format);
