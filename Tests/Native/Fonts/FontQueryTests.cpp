// Character queries of static and dynamic fonts, the names, legacy pixel scales and kerning.
#include <gtest/gtest.h>

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Fonts/FontTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
const char* const kOverrideError = "Font size and style overrides are only supported for dynamic fonts.";

// The two rectangles are fixed and nonzero, so a test can tell a glyph that was found from the
// zero rectangles given for a missing one. Size 0 and style 0 mark the default entry, the one a
// static font serves.
CharacterInfo Entry(uint32_t index, float width, int size = 0, unsigned style = 0)
{
    CharacterInfo entry;
    entry.index = index;
    entry.width = width;
    entry.size = size;
    entry.style = style;
    entry.uv = Rectf(0.5f, 0.25f, 0.125f, -0.125f);
    entry.vert = Rectf(1.0f, -2.0f, 8.0f, -9.0f);
    return entry;
}

class FontQueryTest : public ::testing::Test
{
protected:
    // A new font on each call, so a test may change it freely. The lookups go through tables built
    // from m_CharacterRects, so RebuildCharacterTables has to follow the assignment. m_Kerning
    // multiplies the widths: 'A' advances 7 * 2 = 14 and character 300 advances 9 * 2 = 18.
    Font& StaticFont()
    {
        Font& font = objects.Make<Font>(kMemFont);
        font.m_FontSize = 12;
        font.m_Kerning = 2.0f;
        font.m_CharacterRects = {Entry('A', 7.0f), Entry(300, 9.0f)};
        font.RebuildCharacterTables();
        return font;
    }
    TestObjects objects;
};

TEST_F(FontQueryTest, SizeEqualToTheFontSizeReadsTheDefaultEntry)
{
    Font& font = StaticFont();
    LogCapture log;
    // Size 12 is the font's own size, so it counts as no override: the default entry answers and
    // nothing is logged.
    EXPECT_FLOAT_EQ(14.0f, font.GetCharacterAdvance('A', 12, 0));
    EXPECT_TRUE(font.HasCharacterInTexture('A', 12, 0));
    EXPECT_EQ(0u, log.Count());

    Font& dynamic = objects.Make<Font>(kMemFont);
    dynamic.m_ConvertCase = kDynamicFontConvertCase;
    dynamic.m_FontSize = 16;
    // A size equal to m_FontSize is stored as 0, so queries for 0 and for 16 both reach this
    // entry, while 17 stays a separate key.
    dynamic.AddCharacterInfoEntry(Rectf(), Rectf(), 5.0f, 'B', false, 16, 0);
    EXPECT_EQ(0, dynamic.m_CharacterRects.back().size);
    EXPECT_TRUE(dynamic.HasCharacterInTexture('B', 0, 0));
    EXPECT_TRUE(dynamic.HasCharacterInTexture('B', 16, 0));
    EXPECT_FALSE(dynamic.HasCharacterInTexture('B', 17, 0));
}

TEST_F(FontQueryTest, CharactersAbove255LiveInTheExtraTable)
{
    Font& font = StaticFont();
    // 300 & 0xFF is 44. That slot has to stay empty, or character 44 would be answered with the
    // glyph of 300.
    EXPECT_EQ(kEmptyCharacterIndex, font.GetDirectTable()[300 & 0xFF].index);
    ASSERT_EQ(1u, font.GetSortedTable().size());
    EXPECT_EQ(300u, font.GetSortedTable()[0].index);
    EXPECT_TRUE(font.HasCharacterInTexture(300, 0, 0));
    EXPECT_FLOAT_EQ(18.0f, font.GetCharacterAdvance(300, 0, 0));
    Rectf vert, uv;
    // Starts true so that the check below passes only if the call writes the flag.
    bool flipped = true;
    font.GetCharacterRects(300, 0, 0, vert, uv, flipped);
    EXPECT_EQ(Rectf(1.0f, -2.0f, 8.0f, -9.0f), vert);
    EXPECT_FALSE(flipped);
    // Missing characters: zero rectangles and advance.
    font.GetCharacterRects(301, 0, 0, vert, uv, flipped);
    // Both rectangles still held the glyph of 300 before this call, so zeros here prove that a
    // miss overwrites its outputs.
    EXPECT_EQ(Rectf(), vert);
    EXPECT_EQ(Rectf(), uv);
    EXPECT_FLOAT_EQ(0.0f, font.GetCharacterAdvance(301, 0, 0));
    EXPECT_FALSE(font.HasCharacterInTexture('B', 0, 0));
}

TEST_F(FontQueryTest, EntriesWithTheEmptyIndexArePositional)
{
    Font& font = objects.Make<Font>(kMemFont);
    // Neither entry names a character, so its place in the array becomes the character: position 0
    // gives width 3 and position 1 gives width 4.
    font.m_CharacterRects = {Entry(kEmptyCharacterIndex, 3.0f), Entry(kEmptyCharacterIndex, 4.0f)};
    font.RebuildCharacterTables();
    EXPECT_FLOAT_EQ(3.0f, font.GetCharacterAdvance(0, 0, 0));
    EXPECT_FLOAT_EQ(4.0f, font.GetCharacterAdvance(1, 0, 0));
}

TEST_F(FontQueryTest, AStaticFontLogsOverridesOnceAndGivesTheDefaultGlyph)
{
    Font& font = StaticFont();
    LogCapture log;
    Rectf vert, uv;
    bool flipped;
    // Style 1 alone is an override, even with size 0. The static font reports it and falls back to
    // the default entry for 'A'.
    font.GetCharacterRects('A', 0, 1, vert, uv, flipped);
    EXPECT_EQ(Rectf(1.0f, -2.0f, 8.0f, -9.0f), vert);
    EXPECT_EQ(1, log.Count(kOverrideError));
    EXPECT_EQ(1u, log.Count());
    // Size 20 differs from the font's 12, so this second call logs again: the message comes once
    // for each query, not once for the font.
    EXPECT_TRUE(font.HasCharacterInTexture('A', 20, 0));
    EXPECT_EQ(2, log.Count(kOverrideError));
}

TEST_F(FontQueryTest, HasCharacterOfDynamicAndStaticFonts)
{
    Font& font = StaticFont();
    EXPECT_TRUE(font.HasCharacter('A'));
    EXPECT_FALSE(font.HasCharacter('Z'));
    // The same font, now dynamic, no longer answers from its entries: codes from 32 up are
    // accepted, though neither 32 nor 0x4E2D has an entry, and 31 is refused.
    font.m_ConvertCase = kDynamicFontConvertCase;
    EXPECT_FALSE(font.HasCharacter(31));
    EXPECT_TRUE(font.HasCharacter(32));
    EXPECT_TRUE(font.HasCharacter(0x4E2D));
}

TEST_F(FontQueryTest, CaseConversionChangesAsciiLettersOnly)
{
    Font& font = objects.Make<Font>(kMemFont);
    font.m_AsciiStartOffset = 32;
    // Mode 1 converts to upper case, 2 to lower case, and 0 and the dynamic mode leave the letter
    // alone; then m_AsciiStartOffset is subtracted. With mode 1, 'a' (97) becomes 'A' (65) and
    // gives index 33.
    struct Case { int convertCase; int character; int index; } cases[] = {
        {1, 'a', 'A' - 32}, {1, 'A', 'A' - 32}, {2, 'Q', 'q' - 32}, {0, 'q', 'q' - 32},
        {2, 0x141, 0x141 - 32}, // its low byte is 'A': it keeps its code
        {1, 0x161, 0x161 - 32}, {kDynamicFontConvertCase, 'a', 'a' - 32},
    };
    for (const Case& c : cases)
    {
        font.m_ConvertCase = c.convertCase;
        EXPECT_EQ(c.index, font.CharacterToIndex(c.character)) << c.convertCase << " " << c.character;
    }
}

TEST_F(FontQueryTest, KerningComparesWholeCharacters)
{
    Font& font = objects.Make<Font>(kMemFont);
    font.m_KerningValues[std::make_pair(uint16_t('A'), uint16_t('V'))] = -1.5f;
    EXPECT_FLOAT_EQ(-1.5f, font.GetKerning('A', 'V'));
    // The low bytes of 0x141 and 0x156 are 'A' and 'V', so a comparison cut to bytes would wrongly
    // give -1.5 here.
    EXPECT_FLOAT_EQ(0.0f, font.GetKerning(0x141, 0x156));
    // The pair is ordered: a value for A then V says nothing about V then A.
    EXPECT_FLOAT_EQ(0.0f, font.GetKerning('V', 'A'));
}

TEST_F(FontQueryTest, LineSpacingScalesWithTheSize)
{
    Font& font = objects.Make<Font>(kMemFont);
    font.m_LineSpacing = 10.0f;
    // With no font size set there is nothing to scale by, so the spacing comes back as it is. With
    // m_FontSize 12 it is 10 * 24 / 12 = 20, and size 0 stands for the font's own size.
    EXPECT_FLOAT_EQ(10.0f, font.GetLineSpacing(24));
    font.m_FontSize = 12;
    EXPECT_FLOAT_EQ(20.0f, font.GetLineSpacing(24));
    EXPECT_FLOAT_EQ(10.0f, font.GetLineSpacing(0));
}

TEST_F(FontQueryTest, NamesOfStaticAndNamelessFonts)
{
    Font& font = StaticFont();
    font.m_FontNames = {EngineString("Mine")};
    {
        LogCapture log;
        // The setter refuses a static font: it logs, and the old list stays in place.
        font.SetFontNames({EngineString("Other")});
        EXPECT_EQ(1, log.Count("Font.names can only be set for dynamic fonts."));
        ASSERT_EQ(1u, font.m_FontNames.size());
        EXPECT_STREQ("Mine", font.m_FontNames[0].c_str());
    }
    Font& nameless = objects.Make<Font>(kMemFont);
    nameless.m_ConvertCase = kDynamicFontConvertCase;
    LogCapture log;
    // Awaking a dynamic font with an empty name list logs the error and puts in "Arial", so the
    // list is not left empty.
    nameless.PostLoadAwake(1);
    EXPECT_EQ(1, log.Count("Font does not contain font names!"));
    ASSERT_EQ(1u, nameless.m_FontNames.size());
    EXPECT_STREQ("Arial", nameless.m_FontNames[0].c_str());
}

TEST_F(FontQueryTest, LegacyPixelScaleIsConvertedByTheTextureHeight)
{
    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    ASSERT_TRUE(texture.InitImage(64, 128, kTexFormatAlpha8, 0, 1));
    Font& font = objects.Make<Font>(kMemFont);
    font.m_Texture = PPtr<Object>(texture.GetInstanceID());
    // A negative scale marks the legacy form, a size in pixels. Divided by the texture height it
    // becomes 64 / 128 = 0.5, while the width and line spacing grow by the inverse, 128 / 64 = 2.
    // The stored vert rectangle is replaced by one that starts at the origin.
    font.m_PixelScale = -64.0f;
    font.m_LineSpacing = 3.0f;
    font.m_CharacterRects = {Entry('A', 2.0f)};
    font.CheckConsistency();
    EXPECT_FLOAT_EQ(0.5f, font.m_PixelScale);
    EXPECT_EQ(Rectf(0.0f, 0.0f, 2.0f, -2.0f), font.m_CharacterRects[0].vert);
    EXPECT_FLOAT_EQ(4.0f, font.m_CharacterRects[0].width);
    EXPECT_FLOAT_EQ(6.0f, font.m_LineSpacing);

    Font& untextured = objects.Make<Font>(kMemFont);
    untextured.m_PixelScale = -5.0f;
    untextured.m_LineSpacing = 3.0f;
    // With no texture there is no height to divide by, so the scale becomes 1 and the line spacing
    // is left alone.
    untextured.CheckConsistency();
    EXPECT_FLOAT_EQ(1.0f, untextured.m_PixelScale);
    EXPECT_FLOAT_EQ(3.0f, untextured.m_LineSpacing);
    untextured.CheckConsistency(); // not legacy any more: unchanged
    EXPECT_FLOAT_EQ(1.0f, untextured.m_PixelScale);

    // Without a texture of its own, the material's main texture gives the height.
    Tarnu::Material& material = objects.Make<Tarnu::Material>(kMemShader);
    material.GetSavedProperties().m_TexEnvs[FastPropertyName("_MainTex")].m_Texture = PPtr<Texture>(texture.GetInstanceID());
    Font& materialOnly = objects.Make<Font>(kMemFont);
    materialOnly.m_DefaultMaterial = PPtr<Object>(material.GetInstanceID());
    materialOnly.m_PixelScale = -32.0f;
    materialOnly.CheckConsistency();
    // 32 / 128, from the height of the texture that the material holds.
    EXPECT_FLOAT_EQ(0.25f, materialOnly.m_PixelScale);
}
}
