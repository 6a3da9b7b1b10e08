// Text layouts on a static font of 4-unit characters (line spacing 10): lines, alignment,
// wrapping, tabs, rich text, carets, the mesh's quads and the cache's lifetimes.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SyntheticFont.h"

namespace
{
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment);

int gFrame = 0;
int FakeFrame() { return gFrame; }

UTF16String Text(const char* utf8)
{
    UTF16String text;
    text.FromUTF8(utf8);
    return text;
}

class TextLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { gFrame = 0; }
    void TearDown() override
    {
        cache.Clear();
        DeleteObject(&font);
    }

    CachedTextLayout& Layout(const char* text, int alignment = 0, float wrap = 0.0f, bool rich = false)
    {
        return cache.GetLayout(Text(text), &font, 0, alignment, wrap, 16.0f, 1.0f, rich, true, 0, 0);
    }
    // Top-left corner of character i's quad.
    static Vector2f Corner(const CachedTextLayout& layout, int i)
    {
        const Vector3f p = layout.GetMesh()->GetPositions()[size_t(4 * i)];
        return Vector2f(p.x, p.y);
    }

    Font& font = MakeSyntheticFont();
    TextLayoutCache cache{FakeFrame};
};

void ExpectPoint(const Vector2f& expected, const Vector2f& actual, const std::string& what)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
}

TEST_F(TextLayoutTest, EmptyTextIsOneLineWithOneCaret)
{
    CachedTextLayout& layout = Layout("");
    ASSERT_EQ(1u, layout.GetCarets().size());
    ExpectPoint(Vector2f(0, 0), layout.GetCarets()[0], "caret");
    EXPECT_FLOAT_EQ(10.0f, layout.GetBounds().height);
    EXPECT_FLOAT_EQ(0.0f, layout.GetBounds().width);
    EXPECT_EQ(4u, layout.GetMesh()->GetVertexCount());
}

TEST_F(TextLayoutTest, LinesAndWrapping)
{
    struct Case
    {
        const char* text;
        int alignment;
        float wrap;
        std::vector<Vector2f> corners; // quad corners of the characters, in order
        Rectf bounds;
    } cases[] = {
        // Each line centred on x = 0 on its own.
        {"a\nbb", 1, 0, {{-2, 0}, {2, 0}, {-4, 10}, {0, 10}}, {-4, 0, 8, 20}},
        // Three 4-wide characters at width 10: the break comes before the third.
        {"abc", 0, 10, {{0, 0}, {4, 0}, {0, 10}}, {0, 0, 8, 20}},
        // The word moves whole; the trailing space is not in the right-aligned width (8).
        {"ab cd", 2, 14, {{-8, 0}, {-4, 0}, {0, 0}, {-8, 10}, {-4, 10}}, {-8, 0, 8, 20}},
        // Tabs: 20 -> 32, 32 -> 48.
        {"aaaaa\tb", 0, 0, {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {32, 0}, {32, 0}}, {0, 0, 36, 10}},
        {"aaaaaaaa\tb", 0, 0, {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {20, 0}, {24, 0}, {28, 0}, {48, 0}, {48, 0}}, {0, 0, 52, 10}},
        // A tab whose stop lies beyond the wrap width starts a line at the first stop; the closed
        // line still counts into the widest line.
        {"aaaaaaaaa\tb", 0, 40, {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {16, 0}, {20, 0}, {24, 0}, {28, 0}, {32, 0}, {16, 10}, {16, 10}}, {0, 0, 36, 20}},
    };
    for (const Case& test : cases)
    {
        CachedTextLayout& layout = Layout(test.text, test.alignment, test.wrap);
        for (size_t i = 0; i < test.corners.size(); ++i)
            ExpectPoint(test.corners[i], Corner(layout, int(i)), std::string(test.text) + " char " + std::to_string(i));
        const Rectf& b = layout.GetBounds();
        EXPECT_EQ(test.bounds.x, b.x) << test.text;
        EXPECT_EQ(test.bounds.y, b.y) << test.text;
        EXPECT_EQ(test.bounds.width, b.width) << test.text;
        EXPECT_EQ(test.bounds.height, b.height) << test.text;
    }
}

TEST_F(TextLayoutTest, EveryQuadHasItsIndexPatternAndCorners)
{
    CachedTextLayout& layout = Layout("ab");
    Mesh& mesh = *layout.GetMesh();
    ASSERT_EQ(12u, mesh.GetVertexCount());
    ASSERT_EQ(1, mesh.GetSubMeshCount());
    const uint16_t* indices = mesh.GetSubMeshIndexData(0);
    const uint16_t expected[] = {1, 2, 0, 2, 3, 0, 5, 6, 4, 6, 7, 4};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(expected[i], indices[i]) << i;
    // Top left, top right, bottom right, bottom left of 'b'.
    const Vector2f corners[] = {{4, 0}, {8, 0}, {8, 8}, {4, 8}};
    for (int v = 0; v < 4; ++v)
    {
        const Vector3f p = mesh.GetPositions()[size_t(4 + v)];
        ExpectPoint(corners[v], Vector2f(p.x, p.y), "vertex " + std::to_string(v));
    }
}

TEST_F(TextLayoutTest, RichTextQuadsAndTagCarets)
{
    LogCapture log; // bold on a static font is reported by the font
    CachedTextLayout& quad = Layout("a<quad material=1 x=0 y=0 width=1 height=1>b", 0, 0, true);
    Mesh& mesh = *quad.GetMesh();
    ASSERT_EQ(2, mesh.GetSubMeshCount());
    EXPECT_EQ(6u, mesh.GetSubMesh(1).indexCount);
    // The image is the ascent (8) square at the pen; 'b' follows it.
    const int quadEnd = int(std::string("a<quad material=1 x=0 y=0 width=1 height=1>").size());
    ExpectPoint(Vector2f(4, 0), Corner(quad, quadEnd - 1), "image");
    ExpectPoint(Vector2f(12, 0), Corner(quad, quadEnd), "b");

    CachedTextLayout& bold = Layout("a<b>c</b>", 0, 0, true);
    const std::vector<Vector2f>& carets = bold.GetCarets();
    for (int i : {1, 2, 3, 5, 6, 7, 8})
        ExpectPoint(Vector2f(0, 0), carets[size_t(i)], "caret inside a tag " + std::to_string(i));
    ExpectPoint(Vector2f(4, 0), carets[4], "caret after the tag");
    ExpectPoint(Vector2f(8, 0), carets[9], "caret at the end");
}

TEST_F(TextLayoutTest, CaretIndexAtPoints)
{
    CachedTextLayout& layout = Layout("ab\ncd");
    const Rectf rect(0, 0, 100, 100);
    struct Case { Vector2f point; int index; } cases[] = {
        {{-5, 12}, 3},   // left of the second line: its first index
        {{100, 100}, 5}, // below the last line: the last index
        {{5, 2}, 1},
        {{7, 2}, 2},
        {{1, 15}, 3},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.index, layout.GetCursorIndexAtPosition(rect, test.point)) << test.point.x << ", " << test.point.y;
    ExpectPoint(Vector2f(14, 30), layout.GetCursorPosition(Rectf(10, 20, 0, 0), 4), "caret 4 in a rectangle");
    ExpectPoint(Vector2f(18, 30), layout.GetCursorPosition(Rectf(10, 20, 0, 0), 99), "caret clamped to the end");
}

TEST_F(TextLayoutTest, AnchorPointsInARectangle)
{
    const Rectf rect(10, 20, 100, 50);
    struct Case { int anchor; Vector2f offset; } cases[] = {
        {0, {10, 20}}, {1, {60, 20}}, {2, {110, 20}}, {4, {60, 40}}, {8, {110, 60}},
    };
    for (const Case& test : cases)
    {
        CachedTextLayout& layout = cache.GetLayout(Text("a"), &font, test.anchor, 3, 0, 16, 1, false, true, 0, 0);
        ExpectPoint(test.offset, layout.GetTextOffset(rect), "anchor " + std::to_string(test.anchor));
        EXPECT_EQ(test.anchor % 3, layout.GetSettings().alignment);
    }
}

TEST_F(TextLayoutTest, CacheReuseAndLifetimes)
{
    gFrame = 3;
    CachedTextLayout* fresh = &Layout("fresh");
    EXPECT_EQ(0, fresh->GetLastUsedFrame());
    EXPECT_EQ(fresh, &Layout("fresh"));
    EXPECT_EQ(3, fresh->GetLastUsedFrame());
    // Anchor 9 matches any anchor; another alignment is another layout.
    EXPECT_EQ(fresh, &cache.GetLayout(Text("fresh"), &font, 9, 0, 0, 16, 1, false, true, 0, 0));
    EXPECT_NE(fresh, &Layout("fresh", 1));
    EXPECT_EQ(2u, cache.GetEntries().size());

    gFrame = 8;
    cache.CollectGarbage(); // 8 - 3 < 6 keeps it; the centred one, never used again, goes (8 - 0)
    ASSERT_EQ(1u, cache.GetEntries().size());
    EXPECT_EQ(fresh, cache.GetEntries()[0].get());
    gFrame = 9;
    cache.CollectGarbage();
    EXPECT_TRUE(cache.GetEntries().empty());
}

TEST_F(TextLayoutTest, ClearWhileInUseOnlyMarksStale)
{
    CachedTextLayout& held = Layout("held");
    {
        TextLayoutUseScope inUse(cache);
        cache.Clear();
        EXPECT_EQ(1u, cache.GetEntries().size());
        EXPECT_TRUE(held.IsStale());
        EXPECT_EQ(4, held.GetText().Length()); // still readable
        EXPECT_NE(&held, &Layout("held"));    // a stale layout matches nothing
    }
    cache.CollectGarbage();
    ASSERT_EQ(1u, cache.GetEntries().size());
    EXPECT_FALSE(cache.GetEntries()[0]->IsStale());
}

TEST_F(TextLayoutTest, OverridesOnAStaticFontAreDroppedWithAWarning)
{
    LogCapture log;
    CachedTextLayout& layout = cache.GetLayout(Text("a"), &font, 0, 0, 0, 16, 1, false, true, 20, 1);
    EXPECT_EQ(0, layout.GetSettings().fontSize);
    EXPECT_EQ(1, log.Count("Font size and style overrides are only supported for dynamic fonts."));
    cache.GetLayout(Text("a"), &font, 0, 0, 0, 16, 1, false, true, 20, 1);
    EXPECT_EQ(1, log.Count("Font size and style overrides are only supported for dynamic fonts."));
}
}
