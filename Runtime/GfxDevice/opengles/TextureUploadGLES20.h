#pragma once
// Texture upload into GL for the OpenGL ES 2.0 device, choosing for each texture format one the
// driver takes and converting (through the blitter) or decompressing what it lacks, and reading
// a framebuffer rectangle back into an image.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

class PixelImageView;

struct UploadFormatGLES20
{
    int format;      // what is sent to GL
    bool compressed; // sent as a compressed image
    bool decompress; // decoded in software first
};
// Prints the format family's "not supported, decompressing" warning when it decompresses.
UploadFormatGLES20 ResolveUploadFormat(int format);
// One level ready for GL in the upload format: the source itself, or the scratch buffer holding
// its conversion or software decoding. Null (logged) when a compressed level cannot be decoded.
const uint8_t* PrepareLevel(const uint8_t* source, int width, int height, int level, int format,
                            const UploadFormatGLES20& upload, std::vector<uint8_t>& scratch);
// The bytes of levels 0..mipCount-1 of a chain in the format.
size_t ChainBytes(int width, int height, int format, int mipCount);
// After a 2D chain's levels: the maximum level set to the last one sent (so the texture is
// complete) and the bytes sent registered as the texture's memory.
void FinishTexture2DChainGLES20(TextureID texture, int uploadedLevels, size_t uploadedBytes);
// False for a format without a compressed GL form.
bool CompressedImageSize(int uploadFormat, bool sRGB, int width, int height, GLenum& glFormat, GLsizei& bytes);

// Data shorter than the levels it names is refused with a logged error, as are unsupported formats.
void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel, int colorSpace);
void UploadTexture2DRegionGLES20(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format, int colorSpace);
void UploadCubemapGLES20(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceBytes, int faceSize,
                         int format, int mipCount, int colorSpace);
// Clipped to the image; false for an unreadable image format or an empty rectangle.
bool ReadPixelsToImageGLES20(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                             int destinationY);
