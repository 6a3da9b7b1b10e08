#include "Runtime/Graphics/ImageOperations.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/Log.h"

namespace
{
int CompressedBlockBytes(int format)
{
    return format == kTexFormatDXT1 || format == kTexFormatETC_RGB4 || format == kTexFormatATC_RGB4 ? 8 : 16;
}

size_t LevelBytes(int width, int height, int depth, int format)
{
    return size_t(width) * height * depth * TextureFormatBytesPerPixel(format);
}

// Each byte of dst becomes the average of itself and the scratch byte.
void AverageInto(uint8_t* dst, const uint8_t* scratch, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        dst[i] = uint8_t((dst[i] + scratch[i]) >> 1);
}
}

void CopyCompressedImageBlocks(int format, const uint8_t* source, int sourceWidth, int sourceHeight,
                               uint8_t* destination, int destinationWidth, int destinationHeight, bool zeroFill)
{
    int blockBytes = CompressedBlockBytes(format);
    size_t sourceRow = size_t(blockBytes) * ((sourceWidth + 3) / 4);
    size_t destinationRow = size_t(blockBytes) * ((destinationWidth + 3) / 4);
    int destinationRows = (destinationHeight + 3) / 4;
    int rows = std::min((sourceHeight + 3) / 4, destinationRows);
    size_t copied = std::min(sourceRow, destinationRow);
    for (int i = 0; i < rows; ++i)
    {
        uint8_t* row = destination + i * destinationRow;
        memcpy(row, source + i * sourceRow, copied);
        if (zeroFill)
            memset(row + copied, 0, destinationRow - copied);
    }
    if (zeroFill && destinationRows > rows)
        memset(destination + rows * destinationRow, 0, (destinationRows - rows) * destinationRow);
}

void PadImageEdges(const PixelImageView& view, int width, int height)
{
    if (view.IsEmpty() || width <= 0 || height <= 0 || width > view.GetWidth() || height > view.GetHeight())
        return;
    const int bpp = TextureFormatBytesPerPixel(view.GetFormat());
    // The last pixel once, then the filled part doubled until the row is full.
    const size_t padBytes = size_t(view.GetWidth() - width) * bpp;
    auto padRow = [&](uint8_t* row) {
        uint8_t* pad = row + size_t(width) * bpp;
        if (padBytes == 0)
            return;
        memcpy(pad, pad - bpp, bpp);
        for (size_t filled = bpp; filled < padBytes;)
        {
            const size_t count = std::min(filled, padBytes - filled);
            memcpy(pad + filled, pad, count);
            filled += count;
        }
    };
    for (int y = 0; y < height; ++y)
        padRow(view.RowPtr(y));
    const uint8_t* lastRow = view.RowPtr(height - 1);
    for (int y = height; y < view.GetHeight(); ++y)
        memcpy(view.RowPtr(y), lastRow, size_t(view.GetWidth()) * bpp);
}

void CreateMipMaps(uint8_t* data, int width, int height, int depth, int format)
{
    if (data == nullptr || !IsPixelViewTextureFormat(format) || width <= 0 || height <= 0 || depth <= 0)
        return;
    const int levels = MipCountForSize(width, height, depth);
    if (!DescribeTextureFormat(format).HasIntegerChannels())
    {
        // The blitter cannot scale float pixels: the later levels are cleared rather than left
        // holding whatever the memory held.
        LogErrorString(kFloatBlitMessage);
        uint8_t* level = data + LevelBytes(width, height, depth, format);
        for (int i = 1; i < levels; ++i)
        {
            width = std::max(1, width / 2), height = std::max(1, height / 2), depth = std::max(1, depth / 2);
            memset(level, 0, LevelBytes(width, height, depth, format));
            level += LevelBytes(width, height, depth, format);
        }
        return;
    }

    // The view of one slice of a level of w x h pixels.
    auto sliceView = [format](uint8_t* level, int w, int h, int index) {
        int rowBytes = TextureFormatRowBytes(w, format);
        return PixelImageView(format, w, h, rowBytes, level + size_t(rowBytes) * h * index);
    };
    ImageBuffer scratch;
    if (depth >= 2)
    {
        scratch = ImageBuffer(std::max(1, width / 2), std::max(1, height / 2), format);
        if (scratch.IsEmpty())
            return;
    }
    uint8_t* current = data;
    for (int i = 0; i + 1 < levels; ++i)
    {
        int nextWidth = std::max(1, width / 2), nextHeight = std::max(1, height / 2), nextDepth = std::max(1, depth / 2);
        uint8_t* next = current + LevelBytes(width, height, depth, format);
        if (depth < 2)
            BlitPixelImage(sliceView(next, nextWidth, nextHeight, 0), sliceView(current, width, height, 0),
                           kBlitScaleFiltered);
        for (int j = 0; depth >= 2 && j < nextDepth; ++j)
        {
            PixelImageView target = sliceView(next, nextWidth, nextHeight, j);
            BlitPixelImage(target, sliceView(current, width, height, 2 * j), kBlitScaleFiltered);
            BlitPixelImage(sliceView(scratch.GetData(), nextWidth, nextHeight, 0),
                           sliceView(current, width, height, 2 * j + 1), kBlitScaleFiltered);
            AverageInto(target.GetData(), scratch.GetData(), LevelBytes(nextWidth, nextHeight, 1, format));
        }
        current = next;
        width = nextWidth, height = nextHeight, depth = nextDepth;
    }
}
