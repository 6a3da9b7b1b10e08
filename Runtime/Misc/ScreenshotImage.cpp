#include "Runtime/Misc/ScreenshotImage.h"

#include <png.h>

#include <cstdio>
#include <new>

#include "Runtime/Utilities/File.h"

bool ScreenshotImage::Allocate(int width, int height)
{
    m_Pixels.clear();
    m_Width = m_Height = 0;
    m_Channels = 4;
    if (width <= 0 || height <= 0)
        return false;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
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
    FILE* file = OpenCFile(path, kFileWrite);
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports failures by a long jump back here.
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(m_Width), static_cast<png_uint_32>(m_Height), 8,
                     m_Channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int row = m_Height - 1; row >= 0; --row)
            png_write_row(png, const_cast<png_bytep>(GetRow(row)));
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    bool closed = std::fclose(file) == 0;
    return written && closed;
}
