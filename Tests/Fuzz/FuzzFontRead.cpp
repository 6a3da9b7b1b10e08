// Reads arbitrary bytes as a Font (its character table, kerning, settings, names and embedded font
// data) and runs what loading runs on it (the consistency check, the post-load awake: the lookup
// tables and, for a dynamic font, its embedded face and texture), then the queries of text drawing:
// characters in and out of the tables at sizes and styles, their advances, kerning and the line
// spacing, and for a dynamic font a line of text rendered into its texture. With
// TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seeds there: a static font with
// a character table and kerning, and a dynamic font over a DejaVu face.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FontFuzzing.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Support/SyntheticFont.h"

namespace
{
void WriteSeed(const std::string& path, Font& font)
{
    dynamic_array<uint8_t> bytes(kMemTempOverflow);
    WriteObjectToMemory(font, bytes, 0);
    WriteScratchFile(path, bytes.data(), bytes.size());
}

void WriteSeeds(const std::string& folder)
{
    Font& synthetic = MakeSyntheticFont();
    synthetic.m_KerningValues[{ 'A', 'V' }] = -1.5f;
    synthetic.m_KerningValues[{ 'T', 'o' }] = -0.5f;
    WriteSeed(folder + "/static", synthetic);
    DeleteObject(&synthetic);

    // A dynamic font as written, then with a padding that overflows the cell and with a size whose
    // glyphs no texture holds (findings of longer runs).
    Font* dynamic = static_cast<Font*>(ProduceObjectOfClass(ClassID_Font, 0, kMemFont, CreationModeDefault));
    dynamic->ResetToDefaults();
    dynamic->m_ConvertCase = kDynamicFontConvertCase;
    const std::vector<uint8_t> face = ReadSeedFontFace();
    dynamic->m_FontData.assign(face.begin(), face.end());
    dynamic->m_FontNames.push_back(EngineString("DejaVu Sans"));
    dynamic->m_FontSize = 16;
    dynamic->m_Ascent = 16.0f;
    WriteSeed(folder + "/dynamic", *dynamic);
    dynamic->m_CharacterPadding = 0x7FFFFFF0;
    WriteSeed(folder + "/dynamic-padding", *dynamic);
    dynamic->m_CharacterPadding = 0;
    dynamic->m_FontSize = 24000;
    WriteSeed(folder + "/dynamic-huge", *dynamic);
    DeleteObject(dynamic);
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
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);
    Font* font = static_cast<Font*>(ProduceObjectOfClass(ClassID_Font, 0, kMemFont, CreationModeDefault));
    font->ResetToDefaults();
    ReadObjectFromMemory(*font, data, 0);
    // The texture reference of the data names nothing here: a dynamic font renders into the target's.
    font->m_Texture = PPtr<Object>(FontFuzzTexture().GetInstanceID());
    font->CheckConsistency();
    font->PostLoadAwake(kDidLoadFromDisk);
    RunFontQueries(*font);
    DeleteObject(font);
    return 0;
}
