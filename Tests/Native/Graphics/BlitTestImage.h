#pragma once
// A small image in memory for blitter tests: pixels of one layout at a given pitch.

#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/Graphics/PixelBlit.h"

struct BlitTestImage
{
    PixelFormatDesc format;
    int width, height, pitch;
    std::vector<uint8_t> bytes;

    // Pitch 0: tightly packed rows. Every byte starts as fillByte.
    BlitTestImage(const PixelFormatDesc& desc, int w, int h, int rowPitch = 0, uint8_t fillByte = 0xCD)
        : format(desc), width(w), height(h), pitch(rowPitch ? rowPitch : w * desc.BytesPerPixel()),
          bytes(size_t(pitch) * h, fillByte) {}

    BlitterImage View() { return BlitterImage{ width, height, pitch, format, bytes.data() }; }

    uint32_t Get(int x, int y) const
    {
        uint32_t v = 0;
        memcpy(&v, bytes.data() + y * pitch + x * format.BytesPerPixel(), format.BytesPerPixel());
        return v;
    }
    void Set(int x, int y, uint32_t v) { memcpy(bytes.data() + y * pitch + x * format.BytesPerPixel(), &v, format.BytesPerPixel()); }
    void SetRow(int y, std::initializer_list<uint32_t> values)
    {
        int x = 0;
        for (uint32_t v : values)
            Set(x++, y, v);
    }
};
