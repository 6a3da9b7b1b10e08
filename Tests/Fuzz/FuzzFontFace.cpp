// Arbitrary bytes handed to FreeType as a font file: as a dynamic font's embedded face (opened on
// awake, then the characters of a line rendered into its texture at sizes and styles and queried),
// and through the glyph renderer the game's scripts import (the bytes as a file of its font folder,
// the face opened, sized from the input's first bytes and glyphs rendered into a column buffer).
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seeds there: a DejaVu
// face whole and cut short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/Plugins/FreeTypeFont.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Fuzz/Support/FontFuzzing.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
const char* const kFaceFile = "face.ttf";

void WriteSeeds(const std::string& folder)
{
    const std::vector<uint8_t> face = ReadSeedFontFace();
    WriteScratchFile(folder + "/whole.ttf", face.data(), face.size());
    WriteScratchFile(folder + "/cut.ttf", face.data(), face.size() / 3);
}

void RunDynamicFont(const uint8_t* bytes, size_t size)
{
    Font* font = static_cast<Font*>(ProduceObjectOfClass(ClassID_Font, 0, kMemFont, CreationModeDefault));
    font->ResetToDefaults();
    font->m_ConvertCase = kDynamicFontConvertCase;
    font->m_FontData.assign(bytes, bytes + size);
    font->m_FontSize = 16;
    font->m_Ascent = 16.0f;
    font->m_Texture = PPtr<Object>(FontFuzzTexture().GetInstanceID());
    font->PostLoadAwake(kDidLoadFromDisk);
    RunFontQueries(*font);
    DeleteObject(font);
}

void RunGlyphRenderer(const uint8_t* bytes, size_t size)
{
    static FreeTypeGlyphRenderer renderer(FuzzScratchFolder());
    static const int started = renderer.InitFreeType();
    if (started != 0 || !WriteScratchFile(FuzzScratchFolder() + "/" + kFaceFile, bytes, size) || renderer.InitFontFace(kFaceFile) != 0)
        return;
    const int width = size > 0 ? bytes[0] % 64 : 12;
    const int height = size > 1 ? bytes[1] % 64 : 12;
    if (renderer.SetFontSize(width, height) != 0)
        return;
    const int stride = 33;
    std::vector<uint8_t> buffer(size_t(stride) * 32);
    for (int code : { int('A'), int('g'), 0xe9, 0x20ac, 0x6f22, 0x1f600 })
    {
        WordInfo info = {};
        renderer.RenderGraph(code, stride, buffer.data(), int(buffer.size()), &info);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    StartFontFuzzing();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    RunDynamicFont(bytes, size);
    RunGlyphRenderer(bytes, size);
    return 0;
}
