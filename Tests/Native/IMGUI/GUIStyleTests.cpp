// GUI styles: which state shows, where image and text go, the sizes content needs, and the clip
// texture matrix.
#include <gtest/gtest.h>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Tests/Native/Support/SyntheticFont.h"
#include "Tests/Native/Support/TestObjects.h"

namespace
{
enum { kNormal, kHover, kActive, kFocused, kOnNormal, kOnHover, kOnActive, kOnFocused };

class GUIStyleTest : public ::testing::Test
{
protected:
    void SetUp() override { style.m_Font = font.GetInstanceID(); }
    void TearDown() override
    {
        GetGUIGlobalState().m_Enabled = true;
        GetTextLayoutCache().Clear();
        DeleteObject(&font);
    }
    void GiveBackground(int state) { style.m_States[state].m_Background = objects.Make<Texture2D>(kMemTexture).GetInstanceID(); }
    int StateIndex(bool hover, bool active, bool on, bool focus) const
    {
        return int(&style.GetStyleState(hover, active, on, focus) - style.m_States);
    }
    GUIContent Content(const char* text)
    {
        GUIContent content;
        content.m_Text.FromUTF8(text);
        return content;
    }

    TestObjects objects;
    Font& font = MakeSyntheticFont();
    GUIStyle style;
};

TEST_F(GUIStyleTest, TheStateThatShows)
{
    // Without backgrounds every state falls to normal: a hover text colour is never used alone.
    EXPECT_EQ(kNormal, StateIndex(true, true, true, true));
    for (int state : {kNormal, kHover, kActive, kOnNormal, kOnHover, kOnFocused})
        GiveBackground(state);
    struct Case { bool hover, active, on, focus, enabled; int expected; } cases[] = {
        {false, false, false, false, true, kNormal},
        {true, false, false, false, true, kHover},
        {true, true, false, false, true, kActive},
        {false, true, false, false, true, kNormal},  // active needs hover
        {false, false, false, true, true, kHover},   // focused has no background: the hover state
        {true, false, false, true, true, kHover},
        {false, false, true, true, true, kOnFocused},
        {true, true, true, false, true, kOnHover},   // on-active has no background
        {true, false, false, false, false, kNormal}, // disabled
        {true, false, true, false, false, kOnNormal},
    };
    for (const Case& test : cases)
    {
        GetGUIGlobalState().m_Enabled = test.enabled;
        EXPECT_EQ(test.expected, StateIndex(test.hover, test.active, test.on, test.focus))
            << test.hover << test.active << test.on << test.focus << test.enabled;
    }
}

TEST_F(GUIStyleTest, ContentRectangles)
{
    // Image above text, alignment 4: the image keeps its size, the content is 60 x 30, 20 from
    // the left edge, and the image 10 into the content.
    GUIContentRects above = CalcContentRects(Rectf(0, 0, 100, 100), Vector2f(40, 20), Vector2f(60, 10), kImageAbove, 4, Vector2f(0, 0));
    EXPECT_EQ(60, above.contentSize.x);
    EXPECT_EQ(30, above.contentSize.y);
    EXPECT_EQ(20, above.text.x);
    EXPECT_EQ(55, above.text.y);
    EXPECT_EQ(30, above.image.x);
    EXPECT_EQ(35, above.image.y);
    EXPECT_EQ(40, above.image.width);
    // Beside the text, a too tall image shrinks to the area's height; the text starts 1 after it.
    GUIContentRects left = CalcContentRects(Rectf(0, 0, 100, 10), Vector2f(40, 20), Vector2f(30, 10), kImageLeft, 0, Vector2f(2, 0));
    EXPECT_EQ(20, left.image.width);
    EXPECT_EQ(10, left.image.height);
    EXPECT_EQ(2, left.image.x);
    EXPECT_EQ(23, left.text.x);
    // Text only: no image; no text: no text rectangle.
    EXPECT_FALSE(CalcContentRects(Rectf(0, 0, 10, 10), Vector2f(4, 4), Vector2f(5, 5), kTextOnly, 0, Vector2f()).hasImage);
    EXPECT_FALSE(CalcContentRects(Rectf(0, 0, 10, 10), Vector2f(4, 4), Vector2f(0, 0), kImageLeft, 0, Vector2f()).hasText);
}

TEST_F(GUIStyleTest, MeasuringContent)
{
    style.m_Offsets[2] = RectOffset{4, 4, 4, 4}; // padding
    Vector2f empty = style.CalcSize(GUIContent());
    EXPECT_EQ(8, empty.x);
    EXPECT_EQ(10 + 8, empty.y);
    Vector2f text = style.CalcSize(Content("abc"));
    EXPECT_EQ(12 + 8, text.x);
    EXPECT_EQ(10 + 8, text.y);
    style.m_FixedWidth = 50;
    style.m_FixedHeight = 7;
    EXPECT_EQ(50, style.CalcSize(Content("abc")).x);
    EXPECT_EQ(7, style.CalcHeight(Content("abc"), 10));
    style.m_FixedWidth = style.m_FixedHeight = 0;
    style.m_Offsets[2] = RectOffset();

    float minWidth = 0, maxWidth = 0;
    style.m_WordWrap = 1;
    style.CalcMinMaxWidth(Content(std::string(25, 'a').c_str()), minWidth, maxWidth); // 100 wide
    EXPECT_EQ(32, minWidth);
    EXPECT_EQ(100, maxWidth);
    style.CalcMinMaxWidth(Content("aaaaa"), minWidth, maxWidth); // 20 wide
    EXPECT_EQ(20, minWidth);
    EXPECT_EQ(20, maxWidth);
    // Word wrap at width 10 gives two lines of "aaaa a".
    EXPECT_EQ(20, style.CalcHeight(Content("aa aa"), 10));
    style.m_ImagePosition = kImageOnly;
    EXPECT_EQ(0, style.CalcHeight(Content("aa aa"), 10)); // the text does not count
    EXPECT_EQ(10, style.GetLineHeight());
}

TEST_F(GUIStyleTest, CursorPositionsThroughTheStyle)
{
    style.m_Offsets[2] = RectOffset{3, 0, 2, 0};
    style.m_ContentOffset = Vector2f(1, 1);
    const GUIContent content = Content("ab\ncd");
    const Rectf rect(10, 10, 100, 50);
    const Vector2f p = style.GetCursorPixelPosition(rect, content, 4);
    EXPECT_EQ(10 + 3 + 4 + 1, p.x);
    EXPECT_EQ(10 + 2 + 10 + 1, p.y);
    EXPECT_EQ(4, style.GetCursorStringIndex(rect, content, p));
}

TEST_F(GUIStyleTest, ClipTextureMatrixRowsAndPixels)
{
    const Matrix4x4f m = MakeGUIClipTextureMatrix(Rectf(10, 20, 100, 50));
    const float expected[4][4] = {{0.00875f, 0, 0, 0.0625f - 0.0875f}, {0, 0.0175f, 0, 0.0625f - 0.35f}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(expected[row][column], m.Get(row, column), 1e-6f) << row << column;
    EXPECT_TRUE(std::isinf(MakeGUIClipTextureMatrix(Rectf(0, 0, 0, 10)).Get(0, 0)));

    Texture2D& texture = objects.Make<Texture2D>(kMemTexture);
    unsigned char pixel = 1;
    struct Case { int x, y; unsigned char value; } cases[] = {{0, 5, 0}, {15, 5, 0}, {5, 0, 0}, {5, 15, 0}, {1, 1, 255}, {14, 14, 255}};
    for (const Case& test : cases)
    {
        GUIClipTexturePixel(texture, &pixel, test.x, test.y, 16, 16);
        EXPECT_EQ(test.value, pixel) << test.x << ", " << test.y;
    }
}
}
