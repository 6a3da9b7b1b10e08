#pragma once
// A non-owning view of pixel memory in one texture format, and the blit of one view into another.

#include <cstdint>

#include "Runtime/Graphics/PixelFormat.h"

class PixelImageView
{
public:
    PixelImageView() = default;
    // The data stays null unless it is non-null, the size positive and the format a pixel-view
    // format (1-8, 13, 37).
    PixelImageView(int format, int width, int height, int rowBytes, void* data);

    // The sub-rectangle clipped to the source; empty when nothing is left.
    static PixelImageView SubRect(const PixelImageView& source, int x, int y, int width, int height);

    int GetFormat() const { return m_Format; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetRowBytes() const { return m_RowBytes; }
    uint8_t* GetData() const { return m_Data; }
    bool IsEmpty() const { return m_Data == nullptr; }
    uint8_t* RowPtr(int y) const { return m_Data + y * m_RowBytes; }

protected:
    int m_Format = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_RowBytes = 0;
    uint8_t* m_Data = nullptr;
};

// The blitter's descriptor of a texture format; seven zero words for a format without one.
PixelFormatDesc DescribeTextureFormat(int format);

// Copies source into destination through the blitter: mode 0 copies the overlapping area (with
// format conversion), mode 2 scales to the destination size with filtering. Empty views: nothing.
void BlitPixelImage(const PixelImageView& destination, const PixelImageView& source, int mode);
