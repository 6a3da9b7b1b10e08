/*
 * Keeps a capture's pixels in one tightly packed block that is sized first, filled through its
 * pointers, optionally squeezed to three channels and then encoded. The channel count sets both
 * the row stride and the format given to the encoder.
 */
#include "Runtime/Misc/Player/ScreenshotImage.h"

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/TextureFormat.h"

bool ScreenshotImage::Allocate(int width, int height)
{
    m_Pixels.clear();
    m_Width = m_Height = 0;
    m_Channels = 4;
    if (width <= 0 || height <= 0)
        return false;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // The size is recorded only after the new block exists, so an exception from resize leaves the
    // image empty.
    std::vector<uint8_t> pixels;
    pixels.resize(bytes);
    m_Pixels.swap(pixels);
    m_Width = width;
    m_Height = height;
    return true;
}

void ScreenshotImage::ReformatToRGB()
{
    if (m_Channels != 4)
        return;
    size_t count = static_cast<size_t>(m_Width) * m_Height;
    // Going upwards is what makes the in-place copy work, because a write never passes the bytes
    // still to be read: pixel 2 reads bytes 8 to 10 and writes 6 to 8.
    for (size_t i = 0; i < count; ++i)
    {
        m_Pixels[i * 3 + 0] = m_Pixels[i * 4 + 0];
        m_Pixels[i * 3 + 1] = m_Pixels[i * 4 + 1];
        m_Pixels[i * 3 + 2] = m_Pixels[i * 4 + 2];
    }
    m_Pixels.resize(count * 3);
    m_Channels = 3;
}

bool ScreenshotImage::SavePNGToFile(const std::string& path) const
{
    if (m_Width <= 0 || m_Height <= 0)
        return false;
    PixelImageView view(m_Channels == 4 ? kTexFormatRGBA32 : kTexFormatRGB24, m_Width, m_Height, m_Width * m_Channels,
                        const_cast<uint8_t*>(m_Pixels.data()));
    return ImageBuffer::SavePNGToFile(view, path);
}
