#pragma once
// Texture upload into GL for the OpenGL ES 2.0 device, choosing for each texture format one the
// driver takes and converting or decompressing what it lacks (the shared steps in TextureUpload).

#include <cstddef>
#include <cstdint>

#include "Runtime/GfxDevice/opengles/TextureUpload.h"

// Prints the format family's "not supported, decompressing" warning when it decompresses.
UploadFormat ResolveUploadFormat(int format);

// Data shorter than the levels it names is refused with a logged error, as are unsupported formats.
void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel, int colorSpace);
void UploadTexture2DRegionGLES20(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format, int colorSpace);
void UploadCubemapGLES20(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceBytes, int faceSize,
                         int format, int mipCount, int colorSpace);
