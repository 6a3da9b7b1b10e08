#pragma once
// Texture upload into GL for the OpenGL ES 2.0 device, choosing for each texture format one the
// driver takes and converting or decompressing what it lacks (the shared steps in TextureUpload),
// and its read-back of a framebuffer rectangle into an image.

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

// The shared GL ES read-back (clipped to the image; false for an unreadable image format or an
// empty rectangle).
bool ReadPixelsToImageGLES20(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                             int destinationY);
