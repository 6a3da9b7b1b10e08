/*
 * Chooses a GL form for each texture format and sends whole mip chains or single regions to the
 * driver. ResolveUploadFormatGLES11 decides whether the data goes up as it is, is converted or is
 * decompressed; PrepareLevel then yields the pixels of one level in that form. Full and region
 * uploads share this decision and the format table, which keeps the two consistent for one texture
 * format.
 */
#include "Runtime/GfxDevice/opengles11/TextureUploadGLES11.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"
#include "Runtime/GfxDevice/opengles/TextureUpload.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
struct FormatRowGLES11
{
    GLint internalFormat; // 0: no uncompressed GL form
    GLenum format;
    GLenum type;
    int fallback;
};

// A zero internal format marks a format that must be converted, and fallback names the format to
// convert to. A zero fallback means no special choice, which the resolver turns into RGBA32.
FormatRowGLES11 FormatRow(int format)
{
    switch (format)
    {
    case kTexFormatAlpha8: return {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 0};
    case kTexFormatARGB4444:
    case kTexFormatRGBA4444: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 0};
    case kTexFormatRGB24: return {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 0};
    case kTexFormatRGBA32: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 0};
    case kTexFormatRGB565: return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 0};
    case kTexFormatRGB24Alt: return {0, 0, 0, kTexFormatRGB24};
    case kTexFormatAlphaLum16: return {0, 0, 0, kTexFormatAlpha8};
    // The extension takes BGRA as both internal format and format.
    case kTexFormatBGRA32: return {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 0};
    default: return {0, 0, 0, kTexFormatRGBA32};
    }
}

// DXT, PVRTC and ETC1 go to GL compressed; ATC has no GL form here.
bool HasCompressedForm(int format)
{
    // Both tests are ranges over the enumerators, so a format inserted between their ends would
    // count as having a compressed form.
    return (format >= kTexFormatDXT1 && format <= kTexFormatDXT5) ||
           (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatETC_RGB4);
}

// Tries the cheapest route first: compressed as it is, then uncompressed as it is, then
// decompression to RGBA32, and last conversion. A supported kTexFormatRGB24Alt has no GL form and
// becomes kTexFormatRGB24; BGRA32 without driver support has no fallback of its own and becomes
// RGBA32.
UploadFormat ResolveUploadFormatGLES11(int format)
{
    const bool supported = format >= 0 && format < kTextureFormatFlagCount && gGraphicsCaps.supportedTextureFormats[format];
    if (supported && HasCompressedForm(format))
        return {format, true, false};
    if (supported && FormatRow(format).internalFormat != 0)
        return {format, false, false};
    if (IsCompressedTextureFormat(format))
    {
        if (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatPVRTC_RGBA4)
            PrintToConsole("WARNING: PVRTC texture format is not supported, decompressing texture\n");
        else if (format >= kTexFormatDXT1 && format <= kTexFormatDXT5)
            PrintToConsole("WARNING: DXT texture format is not supported, decompressing texture\n");
        else if (format == kTexFormatETC_RGB4)
            PrintToConsole("WARNING: ETC texture format is not supported, decompressing texture\n");
        return {kTexFormatRGBA32, false, true};
    }
    const int fallback = FormatRow(format).fallback;
    return {fallback != 0 ? fallback : int(kTexFormatRGBA32), false, false};
}

void BindForUpload(TextureID texture)
{
    CurrentGfxDevice().BindTextureUnit(kGpuProgramFragment, 0, 0, texture, kTexDim2D, INFINITY);
    // Rows are packed without padding. Under GL's default alignment of 4, a row of 3 RGB24 pixels,
    // 9 bytes long, would be read as 12.
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Rounds down, and gives 0 for values of 1 or less.
int Log2(int value)
{
    int log = 0;
    while (value > 1)
    {
        value >>= 1;
        ++log;
    }
    return log;
}
} // namespace

void UploadTexture2DGLES11(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel)
{
    ERROR_RETURN_VOID_IF(dimension != kTexDim2D, FormatString("Incorrect texture dimension! (dimension = %d)", int(dimension)));
    ERROR_RETURN_VOID_IF(width < 1 || height < 1 || mipCount < 1,
                         FormatString("Texture of %dx%d with %d levels: not uploaded", width, height, mipCount));
    // Null data is allowed and skips the length check: the levels are then defined with undefined
    // contents.
    ERROR_RETURN_VOID_IF(data != nullptr && ChainBytes(width, height, format, mipCount) > dataSize,
                         FormatString("Texture data too short for %d levels of %dx%d: not uploaded", mipCount, width, height));
    // No decoder exists for ATC: refused rather than claimed decompressed.
    ERROR_RETURN_VOID_IF(format == kTexFormatATC_RGB4 || format == kTexFormatATC_RGBA8,
                         FormatString("Format not supported: %d!", format));
    const UploadFormat upload = ResolveUploadFormatGLES11(format);
    ERROR_RETURN_VOID_IF(!upload.compressed && FormatRow(upload.format).internalFormat == 0,
                         FormatString("Format not supported: %d!", upload.format));

    // The refusals all stand above this line, so a refused call leaves the texture and its memory
    // record as they were.
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    BindForUpload(texture);
    // The highest level number GL accepts: a maximum size of 1024 gives 10, so at most 11 levels,
    // 0 to 10, are sent.
    const int maxLevel = Log2(gGraphicsCaps.maxTextureSize);
    // Clamped so that the last level is still a candidate however large baseLevel is; a negative
    // one counts as 0.
    const int skip = std::min(mipCount - 1, std::max(baseLevel, 0));
    std::vector<uint8_t> scratch;
    const uint8_t* source = data;
    int uploaded = 0;
    size_t uploadedBytes = 0;
    for (int level = 0; level < mipCount; ++level)
    {
        const size_t levelBytes = size_t(CalculateImageSize(width, height, format));
        const bool fits = width <= gGraphicsCaps.maxTextureSize && height <= gGraphicsCaps.maxTextureSize;
        // GL levels are numbered by uploaded, not by level. With a limit of 2048, a 4096x4096
        // chain drops its first level and the 2048x2048 one becomes GL level 0.
        if (level >= skip && fits && uploaded <= maxLevel)
        {
            const uint8_t* pixels =
                source != nullptr ? PrepareLevel(source, width, height, level, format, upload, scratch) : nullptr;
            // A level that cannot be prepared ends the chain; the levels sent before it stay and
            // are the ones reported to FinishTexture2DChain.
            if (source != nullptr && pixels == nullptr)
                break;
            if (upload.compressed)
            {
                GLenum glFormat;
                GLsizei bytes;
                CompressedImageSize(upload.format, false, width, height, glFormat, bytes);
                gGLES2.CompressedTexImage2D(GL_TEXTURE_2D, uploaded, glFormat, width, height, 0, bytes, pixels);
            }
            else
            {
                const FormatRowGLES11 row = FormatRow(upload.format);
                gGLES2.TexImage2D(GL_TEXTURE_2D, uploaded, row.internalFormat, width, height, 0, row.format, row.type,
                                  pixels);
            }
            ++uploaded;
            // Counts the size in the source format, even when the level was converted or
            // decompressed.
            uploadedBytes += levelBytes;
        }
        // Skipped levels advance the source too, or the next level would be read from the wrong
        // place.
        if (source != nullptr)
            source += levelBytes;
        // A side stops at 1 while the other goes on halving: 8x2 is followed by 4x1, 2x1 and 1x1.
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    FinishTexture2DChain(texture, uploaded, uploadedBytes);
}

void UploadTexture2DRegionGLES11(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format)
{
    // ES wants a sub-image in the format the texture was defined with. Resolving as the full
    // upload does gives that same format, as long as the caller names the same source format.
    const UploadFormat upload = ResolveUploadFormatGLES11(format);
    ERROR_RETURN_VOID_IF(upload.decompress || upload.compressed, "Region uploads of compressed textures are not supported");
    BindForUpload(texture);
    std::vector<uint8_t> scratch;
    const uint8_t* pixels = PrepareLevel(data, width, height, 0, format, upload, scratch);
    const FormatRowGLES11 row = FormatRow(upload.format);
    gGLES2.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, row.format, row.type, pixels);
}
