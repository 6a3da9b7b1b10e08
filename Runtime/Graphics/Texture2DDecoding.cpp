// Picture bytes into a Texture2D: JPEG first, then PNG, else a built-in placeholder picture;
// and what both decoders share: the pixel budget and the destination level of the texture.

#include <atomic>
#include <cstring>

#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
std::atomic<int64_t> gPixelBudget{ kDefaultDecodedImagePixelBudget };

// 8 x 8 RGB24, a red question mark on white, rows as stored (row 0 first).
void FillPlaceholder(uint8_t* pixels)
{
    static const char* const kRows[8] = { "...RR...", "...RR...", "........", "...RR...",
                                          "....RR..", ".RR..RR.", ".RR..RR.", "..RRRR.." };
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            bool red = kRows[y][x] == 'R';
            uint8_t* p = pixels + (y * 8 + x) * 3;
            p[0] = 255;
            p[1] = p[2] = red ? 0 : 255;
        }
    }
}
}

bool Texture2D::DecodeImageFromMemory(Texture2D& texture, const uint8_t* data, size_t size, bool,
                                      bool makeNoLongerReadable)
{
    // No device this engine drives compresses on load, so a compression request is ignored.
    bool decoded = LoadJPEGIntoTexture(texture, data, size) || LoadPNGIntoTexture(texture, data, size);
    if (!decoded)
    {
        if (!texture.InitImage(8, 8, kTexFormatRGB24, 0, 1))
            return false;
        FillPlaceholder(texture.GetImageData());
    }
    if (makeNoLongerReadable)
        texture.MakeNoLongerReadable();
    texture.RebuildMipsAndUpload();
    return decoded;
}

void SetDecodedImagePixelBudget(int64_t pixels)
{
    gPixelBudget = pixels;
}

int64_t DecodedImagePixelBudget()
{
    return gPixelBudget;
}

bool CheckDecodedImageSize(uint32_t width, uint32_t height)
{
    int64_t pixels = int64_t(width) * int64_t(height);
    ERROR_RETURN_IF(pixels > gPixelBudget,
                    FormatString("Picture of %ux%u pixels exceeds the decoded picture budget of %lld pixels", width,
                                 height, (long long)gPixelBudget.load()),
                    false);
    return true;
}

bool PrepareDecodeDestination(Texture2D& texture, int width, int height, int format, PixelImageView& view)
{
    if (!texture.HasImageData() || texture.GetImageWidth() != width || texture.GetImageHeight() != height ||
        texture.GetTextureFormat() != format)
    {
        if (!texture.InitImage(width, height, format, texture.HasMipLevels() ? kTexture2DMipMaps : 0, 1))
            return false;
    }
    return texture.ImageViewForMip(view, 0, 0) && view.GetWidth() == width && view.GetHeight() == height &&
           view.GetFormat() == format;
}
