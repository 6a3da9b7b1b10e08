#pragma once
// The image a screenshot is captured into: 8-bit channels, rows bottom first as the framebuffer
// gives them; 4 channels (red, green, blue, alpha) while reading back, 3 after Reformat.

#include <cstdint>
#include <string>
#include <vector>

class ScreenshotImage
{
public:
    ScreenshotImage() = default;
    // False (and an empty image) when the pixels cannot be allocated.
    bool Allocate(int width, int height);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetChannels() const { return m_Channels; }
    uint8_t* GetPixels() { return m_Pixels.data(); }
    const uint8_t* GetRow(int row) const { return m_Pixels.data() + static_cast<size_t>(row) * m_Width * m_Channels; }
    uint8_t* GetRow(int row) { return m_Pixels.data() + static_cast<size_t>(row) * m_Width * m_Channels; }

    // Drops the alpha channel in place.
    void ReformatToRGB();
    // Encodes the image as PNG (top row first) and writes it; false on failure.
    bool SavePNGToFile(const std::string& path) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    int m_Channels = 4;
    std::vector<uint8_t> m_Pixels;
};
