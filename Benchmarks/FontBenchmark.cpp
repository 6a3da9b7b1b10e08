// Dynamic font glyphs: rendering and packing a frame's worth of new characters into the font
// texture, beside FreeType rendering the same glyphs into nothing (the floor the texture work adds
// to), and the per-frame request of characters that are already there.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::vector<char> FontFile()
{
    std::ifstream file(kFontFile, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

RecordingGfxDevice& Device()
{
    static RecordingGfxDevice* device = nullptr;
    if (device == nullptr)
    {
        StartEngineClasses();
        FinishEngineClasses();
        device = new RecordingGfxDevice();
        SetCurrentGfxDevice(device);
        gGraphicsCaps.maxTextureSize = 4096;
    }
    return *device;
}

// Printable ASCII and Latin-1: 190 characters.
std::vector<uint16_t> Characters()
{
    std::vector<uint16_t> characters;
    for (uint16_t c = 0x21; c < 0x7F; ++c)
        characters.push_back(c);
    for (uint16_t c = 0xA1; c < 0x100; ++c)
        characters.push_back(c);
    return characters;
}

Font& MakeFont(int size, bool throughImage)
{
    Device();
    gGraphicsCaps.updatesTexturesThroughCPUImage = throughImage;
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    Font* font = static_cast<Font*>(ProduceObjectHelper<Font>(kMemFont, CreationModeDefault));
    RegisterObjectWithNewInstanceID(font);
    std::vector<char> file = FontFile();
    font->m_ConvertCase = kDynamicFontConvertCase;
    font->m_FontData.assign(file.begin(), file.end());
    font->m_FontNames.push_back(EngineString("DejaVu Sans"));
    font->m_FontSize = size;
    font->m_Ascent = float(size);
    font->m_Texture = PPtr<Object>(texture->GetInstanceID());
    font->PostLoadAwake(1);
    return *font;
}

void BM_RenderAndPackNewGlyphs(benchmark::State& state)
{
    Font& font = MakeFont(int(state.range(0)), state.range(1) != 0);
    std::vector<uint16_t> characters = Characters();
    std::vector<FormatChange> none;
    for (auto _ : state)
    {
        font.ResetCachedTexture();
        font.RequestCharactersInTexture(characters.data(), int(characters.size()), 0, 0, none);
        Device().ClearCalls();
        Device().ClearUploads();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(characters.size()));
}
BENCHMARK(BM_RenderAndPackNewGlyphs)->ArgNames({"size", "cpuImage"})->Args({16, 0})->Args({16, 1})->Args({32, 0});

void BM_FreeTypeRenderOnly(benchmark::State& state)
{
    FT_Library library;
    FT_Init_FreeType(&library);
    std::vector<char> file = FontFile();
    FT_Face face;
    FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), FT_Long(file.size()), 0, &face);
    FT_Set_Char_Size(face, 0, FT_F26Dot6(state.range(0)) * 64, 72, 72);
    std::vector<uint16_t> characters = Characters();
    for (auto _ : state)
        for (uint16_t c : characters)
        {
            FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_RENDER);
            benchmark::DoNotOptimize(face->glyph->bitmap.buffer);
        }
    state.SetItemsProcessed(state.iterations() * int64_t(characters.size()));
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeRenderOnly)->ArgName("size")->Arg(16)->Arg(32);

void BM_RequestCharactersAlreadyInTexture(benchmark::State& state)
{
    Font& font = MakeFont(16, false);
    std::vector<uint16_t> characters = Characters();
    std::vector<FormatChange> none;
    font.RequestCharactersInTexture(characters.data(), int(characters.size()), 0, 0, none);
    for (auto _ : state)
        benchmark::DoNotOptimize(font.RequestCharactersInTexture(characters.data(), int(characters.size()), 0, 0, none));
    state.SetItemsProcessed(state.iterations() * int64_t(characters.size()));
}
BENCHMARK(BM_RequestCharactersAlreadyInTexture);
}

BENCHMARK_MAIN();
