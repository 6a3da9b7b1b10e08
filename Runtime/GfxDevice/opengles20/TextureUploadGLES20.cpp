/*
 * Turns texture data in the engine's format codes into GL texture images. A full upload first
 * picks a format the driver takes, then checks that it has a GL form, and only then touches the
 * texture, so an upload refused by these checks leaves the old image and its memory record in
 * place. Each level goes through PrepareLevel, which yields the pixels to send, and SendLevel,
 * which issues the GL call. The source pointer advances by sizes in the source format, whatever
 * format is sent.
 */
#include "Runtime/GfxDevice/opengles20/TextureUploadGLES20.h"

#include <algorithm>
#include <set>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// The ranges have gaps: 37, for example, counts as uncompressed, and so does any code outside
// them.
bool IsCompressedCode(int format) { return (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 40); }
// GL takes BGRA only as the layout of the incoming pixels; the stored format must then be named
// GL_RGBA. Other formats use the same value for both.
GLint InternalFormat(int format, GLint glFormat) { return format == kTexFormatBGRA32 ? GL_RGBA : glFormat; }

void LogFormatNotSupportedOnce(int format)
{
    // insert reports true just for a code not seen before, so a format that fails on many textures
    // logs a single line.
    static std::set<int> logged;
    if (logged.insert(format).second)
        LogErrorString(FormatString("Format not supported: %u!", unsigned(format)));
}

// Sends one prepared level to the target.
void SendLevel(GLenum target, int glLevel, const UploadFormat& upload, bool sRGB, int width, int height,
               const uint8_t* pixels)
{
    if (upload.compressed)
    {
        GLenum glFormat;
        GLsizei bytes;
        // The result is not looked at here because callers have already put the same format
        // through HasGLForm.
        CompressedImageSize(upload.format, sRGB, width, height, glFormat, bytes);
        gGLES2.CompressedTexImage2D(target, glLevel, glFormat, width, height, 0, bytes, pixels);
        return;
    }
    const GLint glFormat = UploadGLFormat(upload.format, sRGB);
    gGLES2.TexImage2D(target, glLevel, InternalFormat(upload.format, glFormat), width, height, 0, glFormat,
                      GLFormatOf(upload.format).type, pixels);
}

// Whether the upload format has a GL form at all (checked before anything is sent).
bool HasGLForm(const UploadFormat& upload, bool sRGB)
{
    if (upload.compressed)
    {
        GLenum glFormat;
        GLsizei bytes;
        // The 4 by 4 size merely satisfies the signature. What counts is whether a positive GL
        // format comes back; the byte count is dropped.
        return CompressedImageSize(upload.format, sRGB, 4, 4, glFormat, bytes) && GLint(glFormat) > 0;
    }
    return UploadGLFormat(upload.format, sRGB) > 0;
}
} // namespace





// Three outcomes: the format itself when it has a GL form and the driver lists it; for other
// compressed formats, an uncompressed substitute with decompress set; for other uncompressed
// formats, a substitute to convert to.
UploadFormat ResolveUploadFormat(int format)
{
    UploadFormat result = {format, IsCompressedCode(format), false};
    // The range test has to come first, since format indexes the capability array.
    const bool supported = format >= 0 && format < kTextureFormatFlagCount && gGraphicsCaps.supportedTextureFormats[format];
    if (GLFormatOf(format).format > 0 && supported)
        return result;
    if (result.compressed)
    {
        // compressed describes what is sent, not what came in, so it is cleared once the data is
        // to be unpacked.
        result.compressed = false;
        result.decompress = true;
        if (format >= 30 && format <= 33)
            PrintToConsole("WARNING: PVRTC texture format is not supported, decompressing texture\n");
        else if (format >= 10 && format <= 12)
            PrintToConsole("WARNING: DXT texture format is not supported, decompressing texture\n");
        else if (format == 34)
            PrintToConsole("WARNING: ETC texture format is not supported, decompressing texture\n");
        else if (format == 35 || format == 36)
            PrintToConsole("WARNING: ATC texture format is not supported, decompressing texture\n");
    }
    // A format without a positive fallback entry ends up as RGBA32.
    const int fallback = GLFormatOf(format).fallback;
    result.format = fallback > 0 ? fallback : kTexFormatRGBA32;
    return result;
}


void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel, int colorSpace)
{
    ERROR_RETURN_VOID_IF(dimension != kTexDim2D, FormatString("Incorrect texture dimension! (dimension = %d)", int(dimension)));
    ERROR_RETURN_VOID_IF(width < 1 || height < 1 || mipCount < 1,
                         FormatString("Texture of %dx%d with %d levels: not uploaded", width, height, mipCount));
    // Null data passes this check: the loop below then sends nothing and the chain is finished
    // with zero levels.
    ERROR_RETURN_VOID_IF(data != nullptr && ChainBytes(width, height, format, mipCount) > dataSize,
                         FormatString("Texture data too short for %d levels of %dx%d: not uploaded", mipCount, width, height));
    const UploadFormat upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    if (!HasGLForm(upload, sRGB))
    {
        LogFormatNotSupportedOnce(upload.format);
        return;
    }
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    BindTextureForSetupGLES20(texture, kTexDim2D);
    // Rows are tightly packed. A row of five 3-byte pixels is 15 bytes, but GL's default alignment
    // of 4 would step 16 and skew the image.
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int last = mipCount - 1;
    // Capped so that the smallest level is still sent: with 4 levels and a baseLevel of 9, skip is
    // 3.
    const int skip = std::min(last, baseLevel);
    std::vector<uint8_t> scratch;
    const uint8_t* source = data;
    int oversized = 0, uploaded = 0;
    size_t uploadedBytes = 0;
    for (int level = 0; level <= last; ++level)
    {
        // Taken before width and height are halved, and in the source format, because it is also
        // the step to the next level in the data.
        const size_t levelBytes = size_t(CalculateImageSize(width, height, format));
        if (level >= skip && source != nullptr)
        {
            if (width > gGraphicsCaps.maxTextureSize || height > gGraphicsCaps.maxTextureSize)
                ++oversized;
            else
            {
                const uint8_t* pixels = PrepareLevel(source, width, height, level, format, upload, scratch);
                if (pixels == nullptr)
                    break;
                // GL levels must start at 0, so skipped and oversized levels are both subtracted.
                // With a 4096 wide texture, a limit of 2048 and no skip, level 0 is left out,
                // oversized becomes 1 and level 1 is sent as GL level 0.
                SendLevel(GL_TEXTURE_2D, level - skip - oversized, upload, sRGB, width, height, pixels);
                ++uploaded;
                uploadedBytes += levelBytes;
            }
        }
        if (source != nullptr)
            source += levelBytes;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    // After an early break this still runs, with the count and bytes of the levels that were sent.
    FinishTexture2DChain(texture, uploaded, uploadedBytes);
}

void UploadTexture2DRegionGLES20(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format, int colorSpace)
{
    const UploadFormat upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    // Tests both flags, so a compressed source is refused whether the driver takes it directly or
    // it would have to be unpacked.
    ERROR_RETURN_VOID_IF(upload.decompress || upload.compressed, "Region uploads of compressed textures are not supported");
    BindTextureForSetupGLES20(texture, kTexDim2D);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> scratch;
    const uint8_t* pixels = PrepareLevel(data, width, height, 0, format, upload, scratch);
    gGLES2.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, UploadGLFormat(upload.format, sRGB),
                         GLFormatOf(upload.format).type, pixels);
}

void UploadCubemapGLES20(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceBytes, int faceSize,
                         int format, int mipCount, int colorSpace)
{
    // Unlike the 2D upload, null data is an error here. faceBytes is the distance between faces
    // and may exceed the chain's size, but not fall below it.
    ERROR_RETURN_VOID_IF(data == nullptr || faceSize < 1 || mipCount < 1 || faceBytes * 6 > dataSize ||
                             ChainBytes(faceSize, faceSize, format, mipCount) > faceBytes,
                         FormatString("Cube map data too short for %d levels of %dx%d: not uploaded", mipCount, faceSize,
                                      faceSize));
    const UploadFormat upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    if (!HasGLForm(upload, sRGB))
    {
        LogFormatNotSupportedOnce(upload.format);
        return;
    }
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    BindTextureForSetupGLES20(texture, kTexDimCube);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int face = 0; face < 6; ++face)
    {
        // Each face restarts from its own offset, so padding after a face's last level does no
        // harm: face 2 begins at 2 * faceBytes.
        const uint8_t* source = data + face * faceBytes;
        int size = faceSize;
        for (int level = 0; level < mipCount; ++level)
        {
            const uint8_t* pixels = PrepareLevel(source, size, size, level, format, upload, scratch);
            if (pixels == nullptr)
                return;
            // The six face targets are consecutive GL values in the order +X, -X, +Y, -Y, +Z, -Z,
            // so the data must hold the faces in that order.
            SendLevel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, upload, sRGB, size, size, pixels);
            const size_t levelBytes = size_t(CalculateImageSize(size, size, format));
            source += levelBytes;
            total += levelBytes;
            size = std::max(size / 2, 1);
        }
    }
    RegisterGfxMemory(uint32_t(texture.m_ID), total, uint32_t(texture.m_ID));
}


bool ReadPixelsToImageGLES20(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                             int destinationY)
{
    return ReadPixelsToImage(image, x, y, width, height, destinationX, destinationY);
}
