// The dynamic font texture on the OpenGL ES 2.0 device: glyphs rendered, packed and read back,
// repacking and growth, synthetic styles and the face search.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/Filters/Misc/SystemFonts.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Fonts/FontTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
const char* const kLimitError = "Failed to generate dynamic font texture, because all the needed characters do not fit "
                                "onto a single texture. Try using less text or a smaller font size.";

// An independent FreeType render of a character, as the font's mode 0 asks for it.
struct DirectGlyph
{
    int width = 0, rows = 0;
    std::vector<uint8_t> pixels; // rows top first, tightly packed
};

// Returns an empty glyph when FreeType fails at any step, so the pixel comparison asserts a
// nonzero area first. The file bytes must outlive the face, since FT_New_Memory_Face does not copy
// them.
DirectGlyph RenderDirectly(const std::vector<uint8_t>& file, uint32_t character, int size)
{
    DirectGlyph glyph;
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0)
        return glyph;
    if (FT_New_Memory_Face(library, file.data(), FT_Long(file.size()), 0, &face) == 0)
    {
        // Sizes are in 1/64 point, and at 72 dpi a point is a pixel: 16 becomes 1024, or 16 pixels
        // per em. A width of 0 means the same as the height.
        FT_Set_Char_Size(face, 0, size * 64, 72, 72);
        if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) == 0)
        {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            glyph.width = int(bitmap.width);
            glyph.rows = int(bitmap.rows);
            // Rows are pitch bytes apart, which may exceed the width, so each row is copied by
            // itself. The copy is needed because the bitmap belongs to the face and goes with it.
            for (int r = 0; r < glyph.rows; ++r)
                glyph.pixels.insert(glyph.pixels.end(), bitmap.buffer + r * bitmap.pitch,
                                    bitmap.buffer + r * bitmap.pitch + glyph.width);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return glyph;
}

// The entry's texel rectangle: origin (x, y) of the reserved area and its stored size.
struct Texels
{
    int x, y, width, height;
};

// uv.height is negative and uv.y marks the far edge, so the origin is found by subtracting the
// height. With a 256 texture, uv.y = 20/256 and uv.height = -12/256 give height 12 and y = 8.
// Rounding absorbs the float error of the division.
Texels TexelsOf(const CharacterInfo& entry, int textureWidth, int textureHeight)
{
    int height = int(std::lround(-entry.uv.height * textureHeight));
    return Texels{int(std::lround(entry.uv.x * textureWidth)), int(std::lround(entry.uv.y * textureHeight)) - height,
                  int(std::lround(entry.uv.width * textureWidth)), height};
}

// Returns the first record with this index whatever its size or style, so it suits fonts asked for
// a single size and style. Null if there is none.
const CharacterInfo* EntryOf(Font& font, int character)
{
    for (const CharacterInfo& entry : font.m_CharacterRects)
        if (int(entry.index) == character)
            return &entry;
    return nullptr;
}

// A global, because the callback is a plain function that receives only the font. SetUp clears it
// for each test.
int gRebuilds = 0;
void CountRebuild(Font&) { ++gRebuilds; }

class DynamicFontTextureTest : public DynamicFontTest
{
protected:
    void SetUp() override
    {
        DynamicFontTest::SetUp();
        gRebuilds = 0;
        SetFontTextureRebuiltCallback(CountRebuild);
    }
    void TearDown() override
    {
        // Detached before the base class tears down, so that nothing done there is counted.
        SetFontTextureRebuiltCallback(nullptr);
        DynamicFontTest::TearDown();
    }
};

TEST_F(DynamicFontTextureTest, TheTextureHoldsWhatFreeTypeRenders)
{
    Font& font = MakeDynamicFont(16);
    const std::u16string text = u"Hag-\u2014W\u00E9";
    ASSERT_TRUE(Request(font, text));
    EXPECT_EQ(text.size(), font.m_CharacterRects.size());
    std::vector<uint8_t> alpha = ReadTextureAlpha(font);
    std::vector<uint8_t> file = ReadDejaVuFile("DejaVuSans.ttf");
    int flippedCount = 0;
    for (char16_t character : text)
    {
        const CharacterInfo* entry = EntryOf(font, character);
        ASSERT_NE(nullptr, entry);
        DirectGlyph direct = RenderDirectly(file, character, 16);
        ASSERT_GT(direct.width * direct.rows, 0);
        // Only a strictly wider glyph is stored turned; a square one stays upright.
        EXPECT_EQ(entry->flipped, direct.width > direct.rows) << int(character);
        Texels texels = TexelsOf(*entry, 256, 256);
        EXPECT_EQ(entry->flipped ? direct.rows : direct.width, texels.width);
        EXPECT_EQ(entry->flipped ? direct.width : direct.rows, texels.height);
        // x and y are taken from the entry itself, so this checks the size alone: the full bitmap
        // width, and the height as a negative number.
        EXPECT_EQ(Rectf(entry->vert.x, entry->vert.y, float(direct.width), -float(direct.rows)), entry->vert);
        int mismatches = 0;
        for (int j = 0; j < direct.rows; ++j)
            for (int i = 0; i < direct.width; ++i)
            {
                // A flipped glyph swaps its axes and reverses both. For one 5 wide and 2 high,
                // pixel (0, 0) lies at row 4, column 1, and pixel (4, 1) at row 0, column 0.
                int row = entry->flipped ? direct.width - 1 - i : j;
                int column = entry->flipped ? direct.rows - 1 - j : i;
                uint8_t stored = alpha[size_t(texels.y + row) * 256 + size_t(texels.x + column)];
                mismatches += std::abs(int(stored) - int(direct.pixels[size_t(j) * size_t(direct.width) + size_t(i)])) > 1;
            }
        EXPECT_EQ(0, mismatches) << int(character);
        flippedCount += entry->flipped;
    }
    EXPECT_GE(flippedCount, 2); // the dashes are wider than tall
}

TEST_F(DynamicFontTextureTest, PaddingAndSpacingReserveRoomAroundAGlyph)
{
    Font& font = objects.Make<Font>(kMemFont);
    Font& reference = MakeDynamicFont(20);
    font.m_CharacterPadding = 1;
    font.m_CharacterSpacing = 1;
    font.m_ConvertCase = kDynamicFontConvertCase;
    font.m_FontData = reference.m_FontData;
    font.m_FontNames = {EngineString("DejaVu Sans")};
    font.m_FontSize = 20;
    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    font.m_Texture = PPtr<Object>(texture.GetInstanceID());
    font.PostLoadAwake(1);
    ASSERT_TRUE(Request(font, u"E"));
    DirectGlyph direct = RenderDirectly(reference.m_FontData.size() ? std::vector<uint8_t>(reference.m_FontData.begin(), reference.m_FontData.end()) : std::vector<uint8_t>(), 'E', 20);
    ASSERT_EQ(1u, font.GetPacker().Placed().size());
    const GlyphRect& placed = font.GetPacker().Placed()[0];
    // Padding of 1 on both sides plus spacing of 1 makes 3 in the packer. The texel rectangle and
    // the quad include the padding but not the spacing, hence 2 below.
    EXPECT_EQ(direct.width + 3, placed.width);
    EXPECT_EQ(direct.rows + 3, placed.height);
    Texels texels = TexelsOf(font.m_CharacterRects[0], 256, 256);
    EXPECT_EQ(direct.width + 2, texels.width);
    EXPECT_EQ(direct.rows + 2, texels.height);
    EXPECT_FLOAT_EQ(float(direct.width + 2), font.m_CharacterRects[0].vert.width);
}

TEST_F(DynamicFontTextureTest, AWordAskedTwiceInAFrameRendersOnce)
{
    Font& font = MakeDynamicFont(16);
    ASSERT_TRUE(Request(font, u"hello"));
    EXPECT_EQ(4u, font.m_CharacterRects.size());
    size_t placed = font.GetPacker().Placed().size();
    ASSERT_TRUE(Request(font, u"hello"));
    EXPECT_EQ(4u, font.m_CharacterRects.size());
    EXPECT_EQ(placed, font.GetPacker().Placed().size());
    EXPECT_EQ(0, gRebuilds);
}

TEST_F(DynamicFontTextureTest, AMissingCharacterIsPackedOnceUntilTheNextReset)
{
    Font& font = MakeDynamicFont(16);
    ASSERT_TRUE(Request(font, u"\u0081"));
    ASSERT_TRUE(Request(font, u"\u0081"));
    ASSERT_EQ(1u, font.m_CharacterRects.size());
    // A character the face lacks still gets a record, with width 0. That record is what lets the
    // second request succeed without packing another cell.
    EXPECT_FLOAT_EQ(0.0f, font.m_CharacterRects[0].width);
    EXPECT_EQ(1u, font.GetPacker().Placed().size());
}

TEST_F(DynamicFontTextureTest, OverflowRepacksThisFramesGlyphsThenGrows)
{
    Font& font = MakeDynamicFont(64);
    Texture2D& texture = FontTexture(font);
    // About 31 glyphs of this size fit into 256 x 256.
    ASSERT_TRUE(Request(font, u"ABCDEFGHIJKLMNOPQRST"));
    IncrementFontFrameCounter();
    // A, B and C are already there and 13 are new, so 20 + 13 = 33 exceeds the room. The 16 of
    // this frame fit once the older ones are dropped, hence a rebuild at the same size.
    const std::u16string frame = u"ABCabcdefghijklm";
    ASSERT_TRUE(Request(font, frame));
    EXPECT_EQ(1, gRebuilds);
    EXPECT_EQ(256, texture.GetImageWidth());
    EXPECT_EQ(256, texture.GetImageHeight());
    for (char16_t character : frame)
        EXPECT_TRUE(font.HasCharacterInTexture(character, 0, 0)) << char(character);
    EXPECT_FALSE(font.HasCharacterInTexture('J', 0, 0)); // last used in the frame before

    // Still the same frame, so nothing may be dropped: 16 + 23 = 39 glyphs need more room, and the
    // height doubles first.
    ASSERT_TRUE(Request(font, u"nopqrstuvwxyz0123456789"));
    EXPECT_EQ(2, gRebuilds);
    EXPECT_EQ(256, texture.GetImageWidth());
    EXPECT_EQ(512, texture.GetImageHeight());
    // Another 30 glyphs bring the total to 69, past the roughly 62 that 256 x 512 holds, so the
    // width follows.
    ASSERT_TRUE(Request(font, u"DEFGHIJKLMNOPQRSTUVWXYZ%&@#$?!"));
    EXPECT_EQ(3, gRebuilds);
    EXPECT_EQ(512, texture.GetImageWidth());
    EXPECT_EQ(512, texture.GetImageHeight());
    for (char16_t character : std::u16string(u"ABCabcuvw09QRSZ%&@!"))
        EXPECT_TRUE(font.HasCharacterInTexture(character, 0, 0)) << char(character);
}

TEST_F(DynamicFontTextureTest, GrowingPastTheDeviceLimitFails)
{
    gGraphicsCaps.maxTextureSize = 512;
    Font& font = MakeDynamicFont(64);
    // 94 + 64 = 158 glyphs, against about 124 that fit into 512 x 512 at roughly 31 for each 256 x
    // 256.
    std::u16string text;
    for (char16_t c = 0x21; c < 0x7F; ++c)
        text += c;
    for (char16_t c = 0xC0; c < 0x100; ++c)
        text += c;
    LogCapture log;
    EXPECT_FALSE(Request(font, text));
    EXPECT_EQ(1, log.Count(kLimitError));
    EXPECT_EQ(512, font.GetPacker().textureWidth);
    EXPECT_EQ(512, font.GetPacker().textureHeight);
    EXPECT_EQ(512, FontTexture(font).GetImageHeight());
}

// A font read from a file: padding and spacing that make a cell negative or larger than any
// texture fail the request cleanly; a glyph larger than any texture is not rendered (it would take
// seconds), its character packed as a missing one.
TEST_F(DynamicFontTextureTest, CellsAndGlyphsBeyondTheLargestTextureAreRefused)
{
    gGraphicsCaps.maxTextureSize = 512;
    const struct
    {
        // Twice the padding 0x7FFFFFF0 is 4294967264, beyond int, so the cell size can't be
        // computed in plain int arithmetic. 0x40000000 fits an int but far exceeds the limit of
        // 512.
        int padding, spacing;
    } cells[] = {{0x7FFFFFF0, 1}, {-5, 1}, {1, 0x40000000}, {1, -3}};
    for (const auto& cell : cells)
    {
        Font& font = MakeDynamicFont(16);
        font.m_CharacterPadding = cell.padding;
        font.m_CharacterSpacing = cell.spacing;
        LogCapture log;
        EXPECT_FALSE(Request(font, u"E")) << cell.padding << " " << cell.spacing;
        EXPECT_EQ(1, log.Count(kLimitError));
        EXPECT_TRUE(font.GetPacker().Placed().empty());
    }
    Font& font = MakeDynamicFont(16);
    // 513 is one past the limit, 0x3FFFFFFF times 64 overflows an int, and -40 is negative. Each
    // request succeeds with a record of width 0; the size 300 afterwards shows that the same font
    // still renders.
    for (int size : {513, 0x3FFFFFFF, -40})
    {
        ASSERT_TRUE(Request(font, u"W", size)) << size;
        const CharacterInfo* entry = font.FindCharacterInfo(font.CharacterToIndex('W'), size, 0);
        ASSERT_NE(nullptr, entry) << size;
        EXPECT_FLOAT_EQ(0.0f, entry->width);
    }
    ASSERT_TRUE(Request(font, u"W", 300));
    EXPECT_GT(font.FindCharacterInfo(font.CharacterToIndex('W'), 300, 0)->width, 0.0f);
}

class IsolatedSystemFontsTest : public DynamicFontTextureTest
{
protected:
    // The system registry over an empty folder, so that only embedded faces serve.
    void SetUp() override
    {
        DynamicFontTextureTest::SetUp();
        m_Folders = GetFontFolders();
        // The old folders are saved first for TearDown. m_Empty is a member, so the folder is
        // still there when TearDown points the registry away from it.
        SetFontFolders({m_Empty.Path()});
        RebuildSystemFontRegistry();
    }
    void TearDown() override
    {
        SetFontFolders(m_Folders);
        RebuildSystemFontRegistry();
        DynamicFontTextureTest::TearDown();
    }

private:
    TempFolder m_Empty;
    std::vector<std::string> m_Folders;
};

TEST_F(IsolatedSystemFontsTest, SyntheticBoldWidensAndItalicShears)
{
    Font& font = MakeDynamicFont(32);
    ASSERT_TRUE(Request(font, u"M", 0, 0));
    ASSERT_TRUE(Request(font, u"M", 0, kFontStyleBold));
    ASSERT_TRUE(Request(font, u"l", 0, 0));
    ASSERT_TRUE(Request(font, u"l", 0, kFontStyleItalic));
    Rectf vert, uv, boldVert, boldUV;
    bool flipped;
    font.GetCharacterRects('M', 0, 0, vert, uv, flipped);
    font.GetCharacterRects('M', 0, kFontStyleBold, boldVert, boldUV, flipped);
    // Widths are whole pixels, so the ratio is only near 1.25. The advance is exact: scaled by
    // 1.25 and rounded to nearest, 28 would give 35.
    EXPECT_NEAR(1.25f, boldVert.width / vert.width, 0.08f);
    EXPECT_FLOAT_EQ(std::floor(font.GetCharacterAdvance('M', 0, 0) * 1.25f + 0.5f),
                    font.GetCharacterAdvance('M', 0, kFontStyleBold));
    font.GetCharacterRects('l', 0, 0, vert, uv, flipped);
    font.GetCharacterRects('l', 0, kFontStyleItalic, boldVert, boldUV, flipped);
    // The shear adds about a fifth of the height, less 2 pixels for rounding: a glyph 24 high must
    // be more than 2.8 wider. vert.height is negative, hence fabs.
    EXPECT_GT(boldVert.width, vert.width + 0.2f * std::fabs(vert.height) - 2.0f);
}

TEST_F(IsolatedSystemFontsTest, ARegularRequestFindsABoldEmbeddedFace)
{
    Font& font = MakeDynamicFont(32, "DejaVuSans-Bold.ttf");
    FT_Face bold = nullptr, regular = nullptr;
    ASSERT_TRUE(font.GetFaceCache().Find(FontRef{"DejaVu Sans", kFontStyleBold}, bold));
    // The cache holds a separate face for each of the two styles, so the pointers differ, though
    // the width below shows that the regular one also draws from the bold file.
    ASSERT_TRUE(font.GetFaceCache().Find(FontRef{"DejaVu Sans", 0}, regular));
    EXPECT_NE(nullptr, regular);
    EXPECT_NE(bold, regular);
    ASSERT_TRUE(Request(font, u"M"));
    DirectGlyph direct = RenderDirectly(ReadDejaVuFile("DejaVuSans-Bold.ttf"), 'M', 32);
    Rectf vert, uv;
    bool flipped;
    font.GetCharacterRects('M', 0, 0, vert, uv, flipped);
    EXPECT_FLOAT_EQ(float(direct.width), vert.width); // no synthetic emboldening
}

TEST_F(DynamicFontTextureTest, ABoldSuffixIsRetriedAsTheBoldStyle)
{
    Font& font = objects.Make<Font>(kMemFont);
    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    font.m_ConvertCase = kDynamicFontConvertCase;
    // No font data is embedded, so the face comes from the system registry, and the folders are
    // therefore left in place. The full name is expected to resolve as family DejaVu Sans in the
    // bold style.
    font.m_FontNames = {EngineString("DejaVu Sans Bold")};
    font.m_FontSize = 24;
    font.m_Texture = PPtr<Object>(texture.GetInstanceID());
    font.PostLoadAwake(1);
    ASSERT_TRUE(Request(font, u"M"));
    FT_Face face = nullptr;
    ASSERT_TRUE(font.GetFaceCache().Find(FontRef{"DejaVu Sans", kFontStyleBold}, face));
    ASSERT_NE(nullptr, face);
    EXPECT_TRUE(face->style_flags & FT_STYLE_FLAG_BOLD);
    DirectGlyph direct = RenderDirectly(ReadDejaVuFile("DejaVuSans-Bold.ttf"), 'M', 24);
    EXPECT_FLOAT_EQ(float(direct.width), font.m_CharacterRects[0].vert.width);
}

TEST_F(DynamicFontTextureTest, RichTextSizesAndStylesAreRequested)
{
    Font& font = MakeDynamicFont(16);
    std::u16string text = u"a<size=30>b</size><b>c</b>";
    std::vector<FormatChange> changes;
    ParseFormatChanges(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), changes);
    ASSERT_TRUE(font.RequestCharactersInTexture(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), 0,
                                                0, changes));
    // The tags are consumed as format changes: only a, b and c leave a record, each under the size
    // and style in force at its position.
    EXPECT_EQ(3u, font.m_CharacterRects.size());
    EXPECT_TRUE(font.HasCharacterInTexture('a', 0, 0));
    EXPECT_TRUE(font.HasCharacterInTexture('b', 30, 0));
    EXPECT_TRUE(font.HasCharacterInTexture('c', 0, kFontStyleBold));
    EXPECT_FALSE(font.HasCharacterInTexture('<', 0, 0));
}

TEST_F(DynamicFontTextureTest, NewNamesRebuildTheTexture)
{
    Font& font = MakeDynamicFont(16);
    ASSERT_TRUE(Request(font, u"abc"));
    std::vector<EngineString> names = font.m_FontNames;
    // An equal list changes nothing; the longer one below discards the records and reports one
    // rebuild.
    font.SetFontNames(names);
    EXPECT_EQ(3u, font.m_CharacterRects.size());
    EXPECT_EQ(0, gRebuilds);
    names.push_back(EngineString("DejaVu Serif"));
    font.SetFontNames(names);
    EXPECT_EQ(0u, font.m_CharacterRects.size());
    EXPECT_EQ(1, gRebuilds);
}

TEST_F(DynamicFontTextureTest, ReadingALiveFontAgainClosesItsFacesFirst)
{
    Font& font = MakeDynamicFont(16);
    ASSERT_TRUE(Request(font, u"x"));
    EXPECT_GT(font.GetFaceCache().Size(), 0u);
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    font.WriteSerialized(write);
    ASSERT_TRUE(write.Finish());
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer read;
    read.SetReader(reader, 0, bytes.size());
    // Reading replaces the font data. FreeType does not copy the bytes of a memory face, so a face
    // left open over the old data would point at replaced storage; the count of 0 below shows that
    // ReadSerialized closed them.
    font.ReadSerialized(read);
    EXPECT_EQ(bytes.size(), read.Finish());
    EXPECT_EQ(0u, font.GetFaceCache().Size());
    font.PostLoadAwake(1);
    ASSERT_TRUE(Request(font, u"xyz"));
    EXPECT_FLOAT_EQ(font.GetCharacterAdvance('x', 0, 0), EntryOf(font, 'x')->width);
}

TEST_F(DynamicFontTextureTest, ThroughTheCPUImageGlyphsLandInThePixelImage)
{
    gGraphicsCaps.updatesTexturesThroughCPUImage = true;
    Font& font = MakeDynamicFont(16);
    ASSERT_TRUE(Request(font, u"W"));
    Texture2D& texture = FontTexture(font);
    ASSERT_TRUE(texture.HasImageData());
    EXPECT_TRUE(texture.IsReadable());
    std::vector<uint8_t> alpha = ReadTextureAlpha(font);
    EXPECT_TRUE(std::equal(alpha.begin(), alpha.end(), texture.GetImageData()));
    Texels texels = TexelsOf(font.m_CharacterRects[0], 256, 256);
    int ink = 0;
    for (int y = 0; y < texels.height; ++y)
        for (int x = 0; x < texels.width; ++x)
            ink += alpha[size_t(texels.y + y) * 256 + size_t(texels.x + x)] > 128;
    // Two blank images would also compare equal above, so this makes sure that the W left visible
    // texels.
    EXPECT_GT(ink, 20);
}
}
