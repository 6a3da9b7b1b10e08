#pragma once
// What the font tests share: the engine's classes started once, DejaVu's files, and a fixture
// with the OpenGL ES 2.0 device on a 256 x 256 headless context and a dynamic font over
// DejaVu Sans with its own Alpha8 texture.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"
#include "Tests/Native/Support/TestObjects.h"

class Texture2D;

const char* const kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
std::vector<uint8_t> ReadDejaVuFile(const std::string& name);

class DynamicFontTest : public ::testing::Test
{
protected:
    enum { kSurfaceSize = 256 };

    void SetUp() override;
    void TearDown() override;

    // A dynamic font at the size over the embedded DejaVu file, awoken (face open, texture reset).
    Font& MakeDynamicFont(int fontSize, const char* file = "DejaVuSans.ttf");
    Texture2D& FontTexture(Font& font);
    bool Request(Font& font, const std::u16string& text, int size = 0, unsigned style = 0);
    // The texture's alpha read back from GL, rows bottom first.
    std::vector<uint8_t> ReadTextureAlpha(Font& font);

    TestObjects objects;
    HeadlessGfxDeviceFactory factory{kSurfaceSize, kSurfaceSize};

private:
    GraphicsCaps m_SavedCaps;
};
