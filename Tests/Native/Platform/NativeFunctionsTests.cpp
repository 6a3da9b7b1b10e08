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
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu";

class GlyphTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_Renderer.InitFreeType());
        ASSERT_EQ(0, m_Renderer.InitFontFace("DejaVuSans.ttf"));
        ASSERT_EQ(0, m_Renderer.SetFontSize(0, 24));
    }
    FreeTypeGlyphRenderer m_Renderer{kFontFolder};
};
} // namespace

TEST_F(GlyphTest, LetterMatchesFreeTypesBitmapTransposedWithTheBottomByteRepeated)
{
    FT_Library library;
    FT_Face face;
    ASSERT_EQ(0, FT_Init_FreeType(&library));
    ASSERT_EQ(0, FT_New_Face(library, (std::string(kFontFolder) + "/DejaVuSans.ttf").c_str(), 0, &face));
    FT_Set_Pixel_Sizes(face, 0, 24);
    ASSERT_EQ(0, FT_Load_Char(face, 'A', FT_LOAD_RENDER));
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = bitmap.width, rows = bitmap.rows, stride = rows + 3;

    std::vector<uint8_t> buffer(width * stride, 0xEE);
    WordInfo info = {-1, -1, 77, 88, 0, 0, 0};
    m_Renderer.RenderGraph('A', stride, buffer.data(), static_cast<int>(buffer.size()), &info);
    EXPECT_EQ(width, info.width);
    EXPECT_EQ(rows, info.rows);
    EXPECT_EQ(77, info.unused0);
    EXPECT_EQ(88, info.unused1);
    EXPECT_EQ(static_cast<float>(face->glyph->bitmap_left), info.left);
    EXPECT_EQ(static_cast<float>(face->glyph->bitmap_top), info.top);
    EXPECT_EQ(face->glyph->advance.x >> 6, info.advance);
    int mismatches = 0;
    for (int c = 0; c < width; ++c)
    {
        const uint8_t* line = &buffer[c * stride];
        for (int r = 0; r < rows; ++r)
            mismatches += line[r] != bitmap.buffer[r * bitmap.pitch + c];
        mismatches += line[rows] != bitmap.buffer[(rows - 1) * bitmap.pitch + c];
        mismatches += line[rows + 1] != 0xEE; // past the layout: untouched
    }
    EXPECT_EQ(0, mismatches);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST_F(GlyphTest, SpaceGivesZerosAndWritesNothing)
{
    std::vector<uint8_t> buffer(64, 0xEE);
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    m_Renderer.RenderGraph(' ', 16, buffer.data(), static_cast<int>(buffer.size()), &info);
    EXPECT_EQ(0, info.width);
    EXPECT_EQ(0, info.rows);
    EXPECT_GT(info.advance, 0);
    EXPECT_EQ(std::vector<uint8_t>(64, 0xEE), buffer);
}

TEST_F(GlyphTest, ShortBufferOrStrideIsRefusedWithoutWriting)
{
    struct Row { int stride; int length; };
    const Row rows[] = {{4, 4096}, {40, 20}};
    for (const Row& row : rows)
    {
        std::vector<uint8_t> buffer(4096, 0xEE);
        WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
        LogCapture log;
        m_Renderer.RenderGraph('A', row.stride, buffer.data(), row.length, &info);
        EXPECT_EQ(-1, info.width);
        EXPECT_EQ(std::vector<uint8_t>(4096, 0xEE), buffer);
        EXPECT_EQ(1u, log.CountContaining("RenderGraph: a "));
    }
}

TEST_F(GlyphTest, FontNamesStayInTheFolder)
{
    LogCapture log;
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace("Missing.ttf"));
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace("../dejavu/DejaVuSans.ttf"));
    EXPECT_EQ(FT_Err_Invalid_Argument, m_Renderer.InitFontFace(""));
    // The face opened before stays current.
    WordInfo info = {-1, -1, 0, 0, 0, 0, 0};
    std::vector<uint8_t> buffer(4096);
    m_Renderer.RenderGraph('A', 40, buffer.data(), static_cast<int>(buffer.size()), &info);
    EXPECT_GT(info.width, 0);
    EXPECT_EQ(0, m_Renderer.InitFontFace("DejaVuSerif.ttf")); // the old face is closed, not leaked
}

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
    StoreCommandLine(1, none);
}

TEST(NativeFunctions, NoticesKeepOnePerIdAndWebViewIsRecorded)
{
    LogCapture log;
    PushMsg(41, 100.0, "first");
    PushMsg(41, 200.0, "second");
    CancelMsg(41);
    ASSERT_EQ(1u, GetPushNotices().count(41));
    const PushNotice& notice = GetPushNotices().at(41);
    EXPECT_EQ(200.0, notice.targetTime);
    EXPECT_EQ("second", notice.message);

    int before = GetVibrationCount();
    IosHitHard();
    EXPECT_EQ(before + 1, GetVibrationCount());

    ShowWebView(100, 50, 200, 80, "https://example.invalid/a");
    ShowWebView(10, 20, 30, 40, "https://example.invalid/b");
    HideWebView();
    const WebViewState& web = GetWebViewState();
    EXPECT_FALSE(web.shown);
    EXPECT_EQ("https://example.invalid/b", web.url);
    EXPECT_EQ(10.0f, web.x);
}
