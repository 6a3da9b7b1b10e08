// Rich-text markup: the records of balanced tags, the values of colours and quads, and markup
// that does not balance.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Filters/Misc/RichText.h"

namespace
{
// The length is passed explicitly, in UTF-16 units, so starts and lengths in the records count
// units too.
std::vector<FormatChange> Parse(const std::u16string& text)
{
    std::vector<FormatChange> changes;
    ParseFormatChanges(reinterpret_cast<const uint16_t*>(text.data()), int(text.size()), changes);
    return changes;
}

// The length covers the whole tag with its brackets. The flag bits are 1 bold, 2 italic, 4 colour,
// 8 size, 16 material and 32 quad, with 0x8000 added on the record that closes.
struct Expected
{
    int start, length, flags;
};

struct Case
{
    const char16_t* text;
    std::vector<Expected> records;
};

TEST(RichText, RecordsOfTags)
{
    // In the first row "<b>" takes units 0 to 2 and "bold" 3 to 6, so the closing tag starts at 7
    // with length 4. Tags that do not pair up leave no record at all, and their text stays plain.
    const Case cases[] = {
        {u"<b>bold</b> plain", {{0, 3, 1}, {7, 4, 0x8001}}},
        {u"<B>x</B>", {{0, 3, 1}, {4, 4, 0x8001}}},
        {u"<i><b>x</b></i>", {{0, 3, 2}, {3, 3, 1}, {7, 4, 0x8001}, {11, 4, 0x8002}}},
        {u"a<color=red>x</color>", {{1, 11, 4}, {13, 8, 0x8004}}},
        {u"<size=20>x</size>", {{0, 9, 8}, {10, 7, 0x8008}}},
        {u"<material=2>x</material>", {{0, 12, 16}, {13, 11, 0x8010}}},
        {u"<br>", {}},                    // b matches, r follows
        {u"<b><i>x</b></i>", {}},         // crossed
        {u"<b>x", {}},                    // never closed
        {u"<x>", {}},                     // a tag without style bits counts as closing
        {u"<color=#f00 x", {}},           // left open at the end
        {u"plain <unknown> text", {}},
        {u"\u0142<b>\u4E2D</b>", {{1, 3, 1}, {5, 4, 0x8001}}},
    };
    for (const Case& c : cases)
    {
        std::vector<FormatChange> changes = Parse(c.text);
        // Fatal, because the loop below indexes both lists by the same i. The message narrows each
        // unit to a char, so text beyond ASCII prints garbled.
        ASSERT_EQ(c.records.size(), changes.size()) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        for (size_t i = 0; i < changes.size(); ++i)
        {
            EXPECT_EQ(c.records[i].start, changes[i].start);
            EXPECT_EQ(c.records[i].length, changes[i].length);
            EXPECT_EQ(c.records[i].flags, changes[i].flags);
        }
    }
}

TEST(RichText, ColourValues)
{
    // Short forms double each digit: the 8 in #f008 becomes 0x88, which is 136. Without alpha
    // digits the colour is opaque. Five digits or an unknown name give white. Quotes are removed,
    // and names match whatever their case.
    struct ColourCase
    {
        const char16_t* text;
        ColorRGBA32 colour;
    } cases[] = {
        {u"<color=#f00>x</color>", {255, 0, 0, 255}},
        {u"<color=#f008>x</color>", {255, 0, 0, 136}},
        {u"<color=#102030>x</color>", {0x10, 0x20, 0x30, 255}},
        {u"<color=#10203040>x</color>", {0x10, 0x20, 0x30, 0x40}},
        {u"<color=#12345>x</color>", {255, 255, 255, 255}},
        {u"<color=LightBlue>x</color>", {173, 216, 230, 255}},
        {u"<color='navy'>x</color>", {0, 0, 128, 255}},
        {u"<color=\"teal\">x</color>", {0, 128, 128, 255}},
        {u"<color=nocolour>x</color>", {255, 255, 255, 255}},
    };
    for (const ColourCase& c : cases)
    {
        std::vector<FormatChange> changes = Parse(c.text);
        ASSERT_EQ(2u, changes.size());
        // The opening record carries the value; the second one closes it.
        const ColorRGBA32& got = changes[0].color;
        EXPECT_EQ(c.colour.r, got.r);
        EXPECT_EQ(c.colour.g, got.g);
        EXPECT_EQ(c.colour.b, got.b);
        EXPECT_EQ(c.colour.a, got.a);
    }
}

TEST(RichText, ThreeCharacterValuesWithEqualEndsLoseThem)
{
    // Equal first and last characters are taken for quotes, here the two 1s of "141", so the value
    // read is 4.
    std::vector<FormatChange> changes = Parse(u"<size=141>x</size>");
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(4, changes[0].size);
}

TEST(RichText, AQuadClosesItself)
{
    std::vector<FormatChange> changes = Parse(u"a<quad material=1 size=20 x=0.5 y=0 width=0.5 height=0.5>b");
    ASSERT_EQ(2u, changes.size());
    EXPECT_EQ(1, changes[0].start);
    EXPECT_EQ(56, changes[0].length);
    EXPECT_EQ(32 | 16 | 8, changes[0].flags);
    EXPECT_EQ(1, changes[0].material);
    EXPECT_EQ(20, changes[0].size);
    EXPECT_FLOAT_EQ(0.5f, changes[0].x);
    EXPECT_FLOAT_EQ(0.0f, changes[0].y);
    EXPECT_FLOAT_EQ(0.5f, changes[0].width);
    EXPECT_FLOAT_EQ(0.5f, changes[0].height);
    // There is no closing tag in the text, so the closing record has length 0. It repeats the bits
    // of the opening one, so that the same formats are undone.
    EXPECT_EQ(0x8000 | 32 | 16 | 8, changes[1].flags);
    EXPECT_EQ(0, changes[1].length);

    // A value that is no number reads as 0, a missing width stays at 1, and no size or material
    // bit is set for attributes that are absent.
    std::vector<FormatChange> plain = Parse(u"<quad x=bad>");
    ASSERT_EQ(2u, plain.size());
    EXPECT_EQ(32, plain[0].flags);
    EXPECT_FLOAT_EQ(0.0f, plain[0].x);
    EXPECT_FLOAT_EQ(1.0f, plain[0].width);
}

TEST(RichText, TheFormatStackAppliesAndPops)
{
    std::vector<FormatChange> changes = Parse(u"<b><size=30><color=red>x</color></size></b>");
    ASSERT_EQ(6u, changes.size());
    // The base format is style 2 and size 12. Bold adds its bit to the italic one, 2 | 1 = 3, and
    // does not replace it.
    FormatStack stack(2, 12);
    for (size_t i = 0; i < 3; ++i)
        stack.Apply(changes[i]);
    EXPECT_EQ(3, stack.Top().style);
    EXPECT_EQ(30, stack.Top().size);
    EXPECT_EQ(255, stack.Top().color.r);
    EXPECT_EQ(0, stack.Top().color.g);
    for (size_t i = 3; i < 6; ++i)
        stack.Apply(changes[i]);
    EXPECT_EQ(2, stack.Top().style);
    EXPECT_EQ(12, stack.Top().size);
    // Green tells the base white from red, as both have 255 in their red channel.
    EXPECT_EQ(255, stack.Top().color.g);
}
}
