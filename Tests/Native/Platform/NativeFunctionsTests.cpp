// The scripts' native functions: glyphs from DejaVu Sans against FreeType's own rendering, font
// names kept inside the bundle, buffer checks, the device model table and the notice store.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Plugins/FreeTypeFont.h"
#include "Classes/Plugins/PluginMgr.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// The DejaVu fonts must be installed in this folder, or the glyph tests fail in SetUp.
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu";

class GlyphTest : public ::testing::Test
{
protected:
    // The order matters: the library has to exist before a face can be opened, and the size is set
    // on the open face.
    void SetUp() override
    {
        ASSERT_EQ(0, m_Renderer.InitFreeType());
        ASSERT_EQ(0, m_Renderer.InitFontFace("DejaVuSans.ttf"));
        ASSERT_EQ(0, m_Renderer.SetFontSize(0, 24));
    }
    FreeTypeGlyphRenderer m_Renderer{kFontFolder};
};
} // namespace

// The layout the scripts' glyph cache uses: 20 pixels, 64-byte lines of a 4,096-byte buffer.
TEST_F(GlyphTest, LettersMatchFreeTypesBitmapTransposedWithTheBottomByteRepeated)
{
    // The reference comes from a library and face of the test's own, set to the same 20 pixels as
    // the renderer, so nothing is shared between the two renderings.
    FT_Library library;
    FT_Face face;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    ASSERT_EQ(0, FT_New_Face(library, (std::string(kFontFolder) + "/DejaVuSans.ttf").c_str(), 0, &face));
    FT_Set_Pixel_Sizes(face, 20, 20);
    ASSERT_EQ(0, m_Renderer.SetFontSize(20, 20));
    const int stride = 64;
    for (char letter : {'A', 'g'})
    {
        ASSERT_EQ(0, FT_Load_Char(face, letter, FT_LOAD_RENDER));
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int width = bitmap.width, rows = bitmap.rows;
        // The 0xEE filling makes bytes that were not written recognizable.
        std::vector<uint8_t> buffer(4096, 0xEE);
        // The -1 values must be overwritten by the glyph's size, while 77 and 88 stand in the two
        // unused fields and must survive the call.
        WordInfo info = {-1, -1, 77, 88, 0, 0, 0};
        EXPECT_EQ(0, m_Renderer.RenderGraph(letter, stride, buffer.data(), static_cast<int>(buffer.size()), &info));
        EXPECT_EQ(width, info.width) << letter;
        EXPECT_EQ(rows, info.rows) << letter;
        EXPECT_EQ(77, info.unused0);
        EXPECT_EQ(88, info.unused1);
        EXPECT_EQ(static_cast<float>(face->glyph->bitmap_left), info.left) << letter;
        EXPECT_EQ(static_cast<float>(face->glyph->bitmap_top), info.top) << letter;
        // FreeType gives the advance in 1/64 pixel, so the shift by 6 turns 832 into 13 whole
        // pixels.
        EXPECT_EQ(face->glyph->advance.x >> 6, info.advance) << letter;
        int mismatches = 0;
        for (int c = 0; c < width; ++c)
        {
            // Each glyph column becomes one line of the buffer. With a stride of 64, the pixel in
            // column 2 and row 3 is expected at byte 2 * 64 + 3 = 131, while FreeType has it at 3
            // * pitch + 2.
            const uint8_t* line = &buffer[c * stride];
            for (int r = 0; r < rows; ++r)
                mismatches += line[r] != bitmap.buffer[r * bitmap.pitch + c];
            // The byte after the last row repeats the bottom pixel, so a line takes rows + 1
            // bytes.
            mismatches += line[rows] != bitmap.buffer[(rows - 1) * bitmap.pitch + c];
            mismatches += line[rows + 1] != 0xEE; // past the layout: untouched
        }
        EXPECT_EQ(0, mismatches) << letter;
    }
    // The descender reaches below the baseline: more rows than the bearing above it.
    WordInfo g = {};
    std::vector<uint8_t> buffer(4096);
    m_Renderer.RenderGraph('g', stride, buffer.data(), 4096, &g);
    EXPECT_GT(g.rows, g.top);
    // The face is closed first, because FT_Done_FreeType destroys the library's remaining faces
    // and would leave this handle dangling.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// A space has no bitmap but still moves the pen: width and rows become 0 and the advance stays
// positive.
TEST_F(GlyphTest, SpaceGivesZerosAndWritesNothing)
{
    std::vector<uint8_t> buffer(64, 0xEE);
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, m_Renderer.RenderGraph(' ', 16, buffer.data(), static_cast<int>(buffer.size()), &info));
    EXPECT_EQ(0, info.width);
    EXPECT_EQ(0, info.rows);
    EXPECT_GT(info.advance, 0);
    EXPECT_EQ(std::vector<uint8_t>(64, 0xEE), buffer);
}

// A short stride keeps stride - 1 rows, a short buffer the columns it holds, and nothing is written
// past either.
TEST_F(GlyphTest, GlyphsLargerThanTheLayoutAreCutToIt)
{
    // The uncut glyph is measured first, so the expectations below follow from its real size and
    // do not depend on the font's exact shape.
    std::vector<uint8_t> whole(4096);
    WordInfo full = {};
    ASSERT_EQ(0, m_Renderer.RenderGraph('A', 64, whole.data(), 4096, &full));
    const int W = full.width, R = full.rows;
    ASSERT_GT(W, 3);
    ASSERT_GT(R, 5);
    struct Row { int stride; int length; int width; int rows; };
    // Stride 5 leaves 4 rows, as one byte per line goes to the repeated bottom pixel. Three lines
    // of R + 1 bytes hold 3 columns. A buffer of R bytes is shorter than one line, and a stride of
    // 1 has no room for a row, so both give 0 x 0.
    const Row rows[] = {{5, 4096, W, 4}, {R + 1, (R + 1) * 3, 3, R}, {R + 1, R, 0, 0}, {1, 4096, 0, 0}};
    for (const Row& row : rows)
    {
        std::vector<uint8_t> buffer(4096, 0xEE);
        WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
        LogCapture log;
        EXPECT_EQ(0, m_Renderer.RenderGraph('A', row.stride, buffer.data(), row.length, &info));
        EXPECT_EQ(row.width, info.width) << row.stride << " " << row.length;
        EXPECT_EQ(row.rows, info.rows) << row.stride << " " << row.length;
        // Cutting affects the bitmap only; the advance stays that of the whole glyph, so text
        // spacing does not change.
        EXPECT_EQ(full.advance, info.advance);
        // The vector is larger than the length passed in, so a write past that length lands in the
        // marked bytes and is seen here.
        for (int i = row.length; i < 4096; ++i)
            ASSERT_EQ(0xEE, buffer[i]) << "byte " << i;
        for (int c = 0; c < row.width && row.rows + 1 < row.stride; ++c)
            ASSERT_EQ(0xEE, buffer[c * row.stride + row.rows + 1]) << "column " << c;
        EXPECT_EQ(1u, log.CountContaining("glyph is cut to"));
    }
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    LogCapture log;
    // A null buffer is refused before the info is filled in, so the width keeps its -1.
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.RenderGraph('A', 64, nullptr, 4096, &info));
    EXPECT_EQ(-1, info.width);
}

TEST_F(GlyphTest, MissingFaceIsReportedByTheResult)
{
    FreeTypeGlyphRenderer bare{kFontFolder};
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    std::vector<uint8_t> buffer(4096);
    EXPECT_EQ(FT_Err_Invalid_Face_Handle, bare.RenderGraph('A', 64, buffer.data(), 4096, &info));
    EXPECT_EQ(-1, info.width);
}

TEST_F(GlyphTest, FontNamesStayInTheFolder)
{
    LogCapture log;
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace("Missing.ttf"));
    // This path leads back to a font that exists in the same folder, so the refusal is due to the
    // name and not to a missing file.
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace("../dejavu/DejaVuSans.ttf"));
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace(""));
    // The face opened before stays current.
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    std::vector<uint8_t> buffer(4096);
    m_Renderer.RenderGraph('A', 40, buffer.data(), static_cast<int>(buffer.size()), &info);
    EXPECT_GT(info.width, 0);
    EXPECT_EQ(0, m_Renderer.InitFontFace("DejaVuSerif.ttf")); // the old face is closed, not leaked
}

// These codes are numbered apart from the device generations: iPad2,5 is 17 here but 15 as a
// generation. Models outside the table give 0.
TEST(NativeFunctions, MachineNameTableAndTheDeviceModelOption)
{
    struct Row { const char* model; int code; };
    const Row rows[] = {{"iPod1,1", 1}, {"iPhone5,1", 13}, {"iPhone5,3", 13}, {"iPad3,4", 16}, {"iPad2,5", 17},
                        {"iPhone6,2", 14}, {"iPad4,5", 19}, {"iPad5,1", 0}, {"x86_64", 0}, {"", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.code, MachineCodeForModel(row.model)) << row.model;
    static const char* const argv[] = {"tarnu", "-device-model", "iPad4,2"};
    StoreCommandLine(3, argv);
    EXPECT_EQ(18, machineName());
    static const char* const none[] = {"tarnu"};
    // Stores a command line without the option, so later tests do not run as an iPad4,2.
    StoreCommandLine(1, none);
}

TEST(NativeFunctions, NoticesKeepOnePerIdAndWebViewIsRecorded)
{
    LogCapture log;
    PushMsg(41, 100.0, "first");
    PushMsg(41, 200.0, "second");
    // The record stays in the store after the cancel, and it is the second push that it holds,
    // since the same id replaces the first.
    CancelMsg(41);
    ASSERT_EQ(1u, GetPushNotices().count(41));
    const PushNotice& notice = GetPushNotices().at(41);
    EXPECT_EQ(200.0, notice.targetTime);
    EXPECT_EQ("second", notice.message);

    // The counter runs for the whole program, so only its increase is checked.
    int before = GetVibrationCount();
    IosHitHard();
    EXPECT_EQ(before + 1, GetVibrationCount());

    ShowWebView(100, 50, 200, 80, "https://example.invalid/a");
    ShowWebView(10, 20, 30, 40, "https://example.invalid/b");
    // Hiding clears only the shown flag; the address and rectangle of the last ShowWebView remain
    // readable.
    HideWebView();
    const WebViewState& web = GetWebViewState();
    EXPECT_FALSE(web.shown);
    EXPECT_EQ("https://example.invalid/b", web.url);
    EXPECT_EQ(10.0f, web.x);
}
