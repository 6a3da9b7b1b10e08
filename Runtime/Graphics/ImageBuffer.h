#pragma once
// An image view that owns its pixel memory: rows of width x bytes per pixel, plus ImageBufferPadding
// spare bytes, 16-byte aligned and zero-filled.

#include <string>

#include "Runtime/Graphics/PixelImageView.h"

class ImageBuffer : public PixelImageView
{
public:
    ImageBuffer() = default;
    // Allocates nothing for an invalid size or a format outside the pixel-view set.
    ImageBuffer(int width, int height, int format);
    ~ImageBuffer();
    ImageBuffer(ImageBuffer&& other) noexcept;
    ImageBuffer& operator=(ImageBuffer&& other) noexcept;
    ImageBuffer(const ImageBuffer&) = delete;
    ImageBuffer& operator=(const ImageBuffer&) = delete;

    // A new buffer of the given size and format with the source blitted into it in the mode; the
    // old memory is freed after the blit, so the source may be this buffer itself.
    void ReformatFrom(const PixelImageView& source, int width, int height, int format, int mode);
    // ReformatFrom with itself as the source, when the size or format differ.
    void Reformat(int width, int height, int format, int mode);

    // Encodes the image as PNG (EncodeImageAsPNG) and writes the file; false, writing nothing,
    // when the encoding fails.
    static bool SavePNGToFile(const PixelImageView& image, const std::string& path);

private:
    void Release();
};
