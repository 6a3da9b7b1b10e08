// UTF16String's conversion and copies, and the Event record's command name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/IMGUI/Event.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/UTF16String.h"

namespace
{
// A null text with length 0 gives an empty vector, so strings without a buffer can be compared
// too.
std::vector<uint16_t> Units(const UTF16String& text)
{
    return std::vector<uint16_t>(text.Text(), text.Text() + text.Length());
}

TEST(UTF16String, FromUTF8)
{
    // A sequence cut off at the end keeps what came before it, but a wrong byte inside the text
    // empties the whole result: 0x28 cannot continue 0xC3, so even the 'a' is lost. The four-byte
    // sequence is U+1F600, which needs a surrogate pair.
    struct Case
    {
        const char* utf8;
        std::vector<uint16_t> units;
    } cases[] = {
        {"\xC3\xA9", {0x00E9}},
        {"a\xF0\x9F\x98\x80", {'a', 0xD83D, 0xDE00}},
        {"ab\xE4\xB8", {'a', 'b'}},           // cut off at the end
        {"a\xC3\x28xyz", {}},                  // ill-formed
    };
    for (const Case& c : cases)
    {
        UTF16String text;
        text.FromUTF8(c.utf8);
        EXPECT_EQ(c.units, Units(text)) << c.utf8;
        EXPECT_TRUE(text.OwnsBuffer());
    }
    UTF16String empty;
    // Unlike the ill-formed case above, which still owns a buffer, an empty input allocates none.
    empty.FromUTF8("");
    EXPECT_EQ(nullptr, empty.Text());
    EXPECT_FALSE(empty.OwnsBuffer());
    EXPECT_EQ(nullptr, empty.ToManagedString());
}

TEST(UTF16String, CopiesOwnTheirBuffer)
{
    UTF16String source;
    source.FromUTF8("copy");
    UTF16String copy(source);
    EXPECT_NE(source.Text(), copy.Text());
    EXPECT_EQ(Units(source), Units(copy));
    UTF16String assigned;
    assigned.FromUTF8("old text");
    // The target already owns a buffer, so this covers replacing old text as well as copying.
    assigned = source;
    EXPECT_EQ(Units(source), Units(assigned));
    assigned = UTF16String();
    EXPECT_EQ(0, assigned.Length());
    EXPECT_FALSE(assigned.OwnsBuffer());

    GUIContent content;
    content.m_Text = source;
    GUIContent contentCopy = content;
    EXPECT_EQ(Units(source), Units(contentCopy.m_Text));
    EXPECT_EQ(0, contentCopy.m_Image);
}

TEST(Event, FreshAndCopied)
{
    Event fresh;
    EXPECT_EQ(11, fresh.type);
    EXPECT_EQ(0.0f, fresh.mousePosition.x);
    EXPECT_EQ(0.0f, fresh.mousePosition.y);
    EXPECT_EQ(nullptr, fresh.GetCommandName());

    Event* source = new Event;
    source->type = kEventRepaint;
    source->keycode = 13;
    source->SetCommandName("Copy");
    Event copy(*source);
    Event assigned;
    assigned.SetCommandName("Old");
    assigned = *source;
    // Deleted before the checks, so the names read below have to be the copies' own.
    delete source;
    EXPECT_STREQ("Copy", copy.GetCommandName());
    EXPECT_STREQ("Copy", assigned.GetCommandName());
    EXPECT_EQ(13, copy.keycode);
    EXPECT_EQ(kEventRepaint, assigned.type);
    // Assigning from an event without a command name clears the old name.
    assigned = fresh;
    EXPECT_EQ(nullptr, assigned.GetCommandName());
}
}
