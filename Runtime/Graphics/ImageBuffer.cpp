#include "Runtime/Graphics/ImageBuffer.h"

#include <utility>

#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Byte count of the pixel memory, or 0 when the size or format cannot make a buffer.
size_t ImageBytes(int width, int height, int format)
{
    if (width <= 0 || height <= 0 || !IsPixelViewTextureFormat(format))
        return 0;
    unsigned long long bytes = (unsigned long long)width * (unsigned long long)height *
                               (unsigned long long)TextureFormatBytesPerPixel(format);
    // Row bytes and offsets are ints throughout the image routines.
    if (bytes > 0x7FFFFFFFull - ImageBufferPadding)
        return 0;
    return size_t(bytes);
}
}

ImageBuffer::ImageBuffer(int width, int height, int format)
{
    size_t bytes = ImageBytes(width, height, format);
    m_Format = format;
    if (bytes == 0)
        return;
    void* data = LabeledCalloc(1, bytes + ImageBufferPadding, 16, kMemTexture, kAllocateOptionReturnNullIfOutOfMemory,
                               __FILE__, __LINE__);
    if (data == nullptr)
        return;
    static_cast<PixelImageView&>(*this) =
        PixelImageView(format, width, height, TextureFormatRowBytes(width, format), data);
}

ImageBuffer::~ImageBuffer()
{
    Release();
}

ImageBuffer::ImageBuffer(ImageBuffer&& other) noexcept : PixelImageView(other)
{
    static_cast<PixelImageView&>(other) = PixelImageView();
}

ImageBuffer& ImageBuffer::operator=(ImageBuffer&& other) noexcept
{
    if (this != &other)
    {
        Release();
        static_cast<PixelImageView&>(*this) = other;
        static_cast<PixelImageView&>(other) = PixelImageView();
    }
    return *this;
}

void ImageBuffer::Release()
{
    LabeledFree(m_Data, kMemTexture);
    m_Data = nullptr;
}

void ImageBuffer::ReformatFrom(const PixelImageView& source, int width, int height, int format, int mode)
{
    ImageBuffer fresh(width, height, format);
    BlitPixelImage(fresh, source, mode);
    *this = std::move(fresh);
}

void ImageBuffer::Reformat(int width, int height, int format, int mode)
{
    if (width != m_Width || height != m_Height || format != m_Format)
        ReformatFrom(*this, width, height, format, mode);
}
