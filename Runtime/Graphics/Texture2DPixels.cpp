// Texture2D's CPU pixel access: level views, readability, and the pixel reads and writes behind
// the scripting calls.

#include <algorithm>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImagePixelAccess.h"
#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kUnsupportedFormat = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";

// Halves the size once per level, rounding down and never below 1: a width of 5 gives 5, 2, 1 and
// 1 for levels 0 to 3.
int LevelSize(int size, int level)
{
    // Shifting an int by 32 or more is undefined; for a positive size a shift of 31 already yields
    // 0, clamped to 1, so the shortcut changes no result.
    return level >= 31 ? 1 : std::max(1, size >> level);
}
}

// The view points into the texture's own memory although the method is const: writes through it
// change the texture, and it must not be used once the CPU image is freed or replaced.
bool Texture2D::ImageViewForMip(PixelImageView& view, int imageIndex, int level) const
{
    // Cleared before the checks, so a view reused from an earlier call does not keep its old
    // pixels after a failure.
    view = PixelImageView();
    if (m_ImageData == nullptr || IsCompressedTextureFormat(m_TextureFormat))
        return false;
    if (imageIndex < 0 || imageIndex >= m_ImageCount || level < 0 ||
        level >= TextureImageLevelCount(m_Width, m_Height, m_MipMap))
        return false;
    int width = LevelSize(m_Width, level);
    int height = LevelSize(m_Height, level);
    // Images lie m_CompleteImageSize bytes apart, each with its own mip chain: with 1000 bytes per
    // image, image 2 starts at byte 2000 and the level's offset is added to that. The cast makes
    // the product a size_t, since a large image times its index can exceed an int.
    uint8_t* data = const_cast<uint8_t*>(m_ImageData) + size_t(imageIndex) * m_CompleteImageSize +
                    MipLevelOffset(m_Width, m_Height, m_TextureFormat, level);
    view = PixelImageView(m_TextureFormat, width, height, TextureFormatRowBytes(width, m_TextureFormat), data);
    return !view.IsEmpty();
}

std::string Texture2D::NotReadableMessage() const
{
    return FormatString("Texture '%s' is not readable, the texture memory can not be accessed from scripts. You can "
                        "make the texture readable in the Texture Import Settings.",
                        GetName());
}

// Only the presence of the CPU image decides. m_IsReadable merely picks the message, so a texture
// marked unreadable still passes until its image is dropped.
bool Texture2D::CheckReadable() const
{
    if (m_ImageData != nullptr)
        return true;
    if (m_IsReadable)
        LogErrorString(FormatString("Texture '%s' has no data", GetName()), __LINE__, GetInstanceID());
    else
        LogErrorString(NotReadableMessage(), __LINE__, GetInstanceID());
    return false;
}

// Changes level 0 of the CPU image only. Lower levels and the device texture keep their old
// contents until they are rebuilt and uploaded, for example by Apply.
void Texture2D::SetPixel(int imageIndex, int x, int y, const ColorRGBAf& colour)
{
    if (!CheckReadable())
        return;
    ERROR_RETURN_VOID_IF(imageIndex < 0 || imageIndex >= m_ImageCount,
                         FormatString("SetPixel called on an undefined image (valid values are 0 - %d",
                                      m_ImageCount - 1));
    PixelImageView view;
    // The image index was checked above and level 0 exists, so a compressed format is the main
    // reason to fail here; it gets its own message.
    if (!ImageViewForMip(view, imageIndex, 0))
    {
        LogErrorString(IsCompressedTextureFormat(m_TextureFormat) ? kUnsupportedFormat
                                                                   : "Unable to retrieve image reference");
        return;
    }
    int format = m_TextureFormat;
    // Narrower than the test in ImageViewForMip, which lets every uncompressed format through;
    // only these four may be written here.
    ERROR_RETURN_VOID_IF(format != kTexFormatAlpha8 && format != kTexFormatRGB24 && format != kTexFormatRGBA32 &&
                             format != kTexFormatARGB32,
                         kUnsupportedFormat);
    // x and y are passed on unchecked, with a flag that is true for every wrap mode except repeat.
    SetImagePixel(view, x, y, m_TextureSettings.m_WrapMode != kTexWrapRepeat, colour);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, int colourCount, const ColorRGBAf* colours,
                          int level, int imageIndex)
{
    // An empty block returns before the readability check, so it logs nothing even on an
    // unreadable texture. Further down, a bad level is logged while a bad image index is ignored
    // silently.
    if (blockWidth == 0 || blockHeight == 0 || !CheckReadable())
        return;
    ERROR_RETURN_VOID_IF(level < 0 || level >= TextureImageLevelCount(m_Width, m_Height, m_MipMap),
                         "Invalid mip level");
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
        return;
    uint8_t* data = m_ImageData + size_t(imageIndex) * m_CompleteImageSize +
                    MipLevelOffset(m_Width, m_Height, m_TextureFormat, level);
    SetImagePixelBlock(data, LevelSize(m_Width, level), LevelSize(m_Height, level), m_TextureFormat, x, y, blockWidth,
                       blockHeight, colourCount, colours);
}

bool Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight, int level, ColorRGBAf* colours,
                          int imageIndex) const
{
    // An empty block counts as success and leaves the colours untouched, whether or not the
    // texture is readable.
    if (blockWidth == 0 || blockHeight == 0)
        return true;
    if (!CheckReadable())
        return false;
    ERROR_RETURN_IF(level < 0 || level >= TextureImageLevelCount(m_Width, m_Height, m_MipMap), "Invalid mip level",
                    false);
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
        return false;
    const uint8_t* data = m_ImageData + size_t(imageIndex) * m_CompleteImageSize +
                          MipLevelOffset(m_Width, m_Height, m_TextureFormat, level);
    return GetImagePixelBlock(data, LevelSize(m_Width, level), LevelSize(m_Height, level), m_TextureFormat, x, y,
                              blockWidth, blockHeight, colours);
}

// Reads a whole level of image 0, and fails without logging here. The output view wraps the
// caller's array, so the blit converts straight into it.
bool Texture2D::GetPixels32(int level, ColorRGBA32* colours) const
{
    if (m_ImageData == nullptr || level < 0 || level >= TextureImageLevelCount(m_Width, m_Height, m_MipMap))
        return false;
    int width = LevelSize(m_Width, level);
    int height = LevelSize(m_Height, level);
    PixelImageView output(kTexFormatRGBA32, width, height, width * 4, colours);
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        // ImageViewForMip refuses compressed formats, so the level is first decoded into a
        // temporary RGBA32 buffer and then copied as tightly packed rows of width * 4 bytes.
        ImageBuffer decoded;
        if (!DecodeCompressedLevel(level, 0, decoded))
            return false;
        BlitPixelImage(output, PixelImageView(kTexFormatRGBA32, width, height, width * 4, decoded.GetData()), kBlitCopy);
        return true;
    }
    PixelImageView source;
    if (!ImageViewForMip(source, 0, level))
        return false;
    BlitPixelImage(output, source, kBlitCopy);
    return true;
}

void Texture2D::SetPixels32(int level, const ColorRGBA32* colours, int count)
{
    PixelImageView destination;
    // The count must match the level exactly, or nothing is written: level 1 of an 8x8 texture
    // takes 16 colours, not 64. The product is formed in 64 bits so that it cannot overflow.
    if (!ImageViewForMip(destination, 0, level) ||
        int64_t(count) != int64_t(destination.GetWidth()) * destination.GetHeight())
        return;
    int width = destination.GetWidth();
    // The view takes a non-const pointer, hence the cast; the colours serve only as the source of
    // the blit.
    PixelImageView source(kTexFormatRGBA32, width, destination.GetHeight(), width * 4,
                          const_cast<ColorRGBA32*>(colours));
    BlitPixelImage(destination, source, kBlitCopy);
}
