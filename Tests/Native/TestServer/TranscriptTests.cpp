// The servers' transcript file: client text cannot end a line, the file is rotated past its size,
// and lines reach the file when flushed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Tests/Native/Support/TempFolder.h"
#include "Tools/ServerKit/Printable.h"
#include "Tools/ServerKit/Transcript.h"

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

TEST(Printable, ControlCharactersBecomeEscapes)
{
    struct Case
    {
        std::string text, printed;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"two\nlines", "two\\nlines"},
        {"cr\r tab\t", "cr\\r tab\\t"},
        {std::string("nul\0bell\a del\x7f", 14), "nul\\x00bell\\x07 del\\x7f"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // UTF-8 stays as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(serverkit::Printable(c.text), c.printed) << c.printed;
}

TEST(Transcript, EscapesItsLinesAndRotatesPastItsSize)
{
    TempFolder folder;
    std::string path = folder.Path() + "/transcript.txt";
    serverkit::Transcript transcript(false, 100);
    ASSERT_TRUE(transcript.Open(path));
    transcript.Write("conn=1 name \"eve\n2 conn=1 forged\"");
    transcript.Flush();
    EXPECT_EQ(ReadFile(path), "1 conn=1 name \"eve\\n2 conn=1 forged\"\n");

    // Past 100 bytes the file starts over; the last one is kept beside it, the numbers go on.
    for (int i = 0; i < 4; ++i)
        transcript.Write("conn=2 a line of some thirty bytes");
    transcript.Flush();
    EXPECT_EQ(ReadFile(path + ".1"), "3 conn=2 a line of some thirty bytes\n4 conn=2 a line of some thirty bytes\n");
    EXPECT_EQ(ReadFile(path), "5 conn=2 a line of some thirty bytes\n");
}
