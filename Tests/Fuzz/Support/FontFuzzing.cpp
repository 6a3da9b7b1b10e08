/*
 * Sends one fixed line of text through a font's lookups at several sizes and styles. The answers
 * are dropped, so a run shows trouble only by failing inside a lookup. StartFontFuzzing installs
 * the device and texture limit before it builds the shared texture, so it has to run before
 * anything else asks for that texture.
 */
#include "Tests/Fuzz/Support/FontFuzzing.h"

#include <fstream>
#include <iterator>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Latin with a descender, an accent, a sign outside Latin-1, a CJK ideograph, a surrogate pair's
// halves and a control character.
const char16_t kLine[] = u"Ag \u00e9\u20ac\u6f22\xd83d\xde00\t~";
// Ten UTF-16 units once the terminator is taken off; the surrogate pair counts as two, so each
// half is queried by itself.
const int kLineLength = int(sizeof(kLine) / sizeof(kLine[0])) - 1;
}

void StartFontFuzzing()
{
    SetCurrentGfxDevice(new RecordingGfxDevice());
    gGraphicsCaps.maxTextureSize = 1024;
    // Called for its side effect: the texture is built here and not during the first input.
    FontFuzzTexture();
}

Texture2D& FontFuzzTexture()
{
    static Texture2D* texture = [] {
        Texture2D* made = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
        RegisterObjectWithNewInstanceID(made);
        made->ResetToDefaults();
        return made;
    }();
    return *texture;
}

std::vector<uint8_t> ReadSeedFontFace()
{
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", std::ios::binary);
    // A file that fails to open reads as ended at once, which gives the empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void RunFontQueries(Font& font)
{
    const int sizes[] = { 0, 9, 31 };
    for (int size : sizes)
        for (unsigned style = 0; style < 4; ++style)
        {
            if (font.IsDynamic())
            {
                std::vector<FormatChange> changes;
                font.RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(kLine), kLineLength, size, style, changes);
            }
            for (int i = 0; i < kLineLength; ++i)
            {
                Rectf vert, uv;
                bool flipped = false;
                font.HasCharacter(kLine[i], size, style);
                font.GetCharacterRects(kLine[i], size, style, vert, uv, flipped);
                font.GetCharacterAdvance(kLine[i], size, style);
                // The first unit has no left neighbour, so ten units give nine pairs.
                if (i > 0)
                    font.GetKerning(uint16_t(kLine[i - 1]), uint16_t(kLine[i]));
            }
            font.GetLineSpacing(size);
        }
}
