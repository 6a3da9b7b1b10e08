#pragma once
// What both GL ES devices share to upload textures: the GL form of each texture format, the upload
// format a texture goes to GL in, preparing one level in it (converted through the blitter or
// decoded in software), the sizes of chains and compressed images, finishing a 2D chain, and
// reading a framebuffer rectangle back into an image.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

class PixelImageView;

// A texture format's GL format (plain and sRGB), pixel type and the format it falls back to; -1
// where GL has none.
struct GLFormatRow
{
    GLint format;
    GLint sRGBFormat;
    GLint type;
    int fallback;
};
GLFormatRow GLFormatOf(int format);
GLint UploadGLFormat(int format, bool sRGB);
// Colour spaces 1 and 2 are uploaded as sRGB.
bool UsesSRGB(int colorSpace);

struct UploadFormat
{
    int format;      // what is sent to GL
    bool compressed; // sent as a compressed image
    bool decompress; // decoded in software first
};
// One level ready for GL in the upload format: the source itself, or the scratch buffer holding
// its conversion or software decoding. Null (logged) when a compressed level cannot be decoded.
const uint8_t* PrepareLevel(const uint8_t* source, int width, int height, int level, int format,
                            const UploadFormat& upload, std::vector<uint8_t>& scratch);
// The bytes of levels 0..mipCount-1 of a chain in the format.
size_t ChainBytes(int width, int height, int format, int mipCount);
// After a 2D chain's levels: the maximum level set to the last one sent (so the texture is
// complete) and the bytes sent registered as the texture's memory.
void FinishTexture2DChain(TextureID texture, int uploadedLevels, size_t uploadedBytes);
// False for a format without a compressed GL form.
bool CompressedImageSize(int uploadFormat, bool sRGB, int width, int height, GLenum& glFormat, GLsizei& bytes);

// Clipped to the image; false for an unreadable image format or an empty rectangle.
bool ReadPixelsToImage(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                       int destinationY);
