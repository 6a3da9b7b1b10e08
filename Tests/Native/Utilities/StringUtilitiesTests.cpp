/*
 * Pins down the exact results of the string helpers with literal inputs: formatting, ASCII case,
 * number and version parsing, splitting, replacing and UUID text. Tables hold the parsing and
 * replacing cases, and a failing row prints its text. Several rows fix what happens at the edges,
 * such as empty input, trailing separators and characters that end a number.
 */
#include <gtest/gtest.h>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/StringUtilities.h"
#include "Runtime/Utilities/UUID.h"

TEST(StringUtilitiesTest, FormatStringCutsAt10239Characters)
{
    EXPECT_EQ("7 abc", FormatString("%d %s", 7, "abc"));
    std::string longText(12000, 'q');
    std::string formatted = FormatString("%s", longText.c_str());
    EXPECT_EQ(10239u, formatted.size());
    EXPECT_EQ(longText.substr(0, 10239), formatted);
}

TEST(StringUtilitiesTest, CaseHandlingIsAsciiOnly)
{
    EXPECT_EQ(0, CompareIgnoringCase("Cvs", "cvs"));
    // Letters are compared after folding case: by raw bytes "B" (66) would come before "a" (97).
    EXPECT_LT(CompareIgnoringCase("a", "B"), 0);
    EXPECT_GT(CompareIgnoringCase("abc", "ab"), 0);
    EXPECT_EQ('z', AsciiToLower('Z'));
    // "[" directly follows "Z" in ASCII, so it catches a range check that reaches one too far.
    EXPECT_EQ('[', AsciiToLower('['));
    EXPECT_EQ(static_cast<char>(0xC4), AsciiToUpper(static_cast<char>(0xC4)));
    EXPECT_EQ("library/tarnu default resources", ToLowerCopy("Library/Tarnu Default Resources"));
    EXPECT_TRUE(HasPrefix("TarnuEngine.Debug", "TarnuEngine."));
    EXPECT_FALSE(HasPrefix("Tarnu", "TarnuEngine"));
}

TEST(StringUtilitiesTest, ParseSimpleFloat)
{
    struct Case
    {
        const char* text;
        float value;
        int consumed;
    };
    // The count covers the sign and a trailing dot, so "+3." consumes 3. Exponents are not read:
    // "1e5" stops after one character with the value 1. Text without a number gives 0 and consumes
    // nothing.
    const Case cases[] = {
        {"-12.5x", -12.5f, 5}, {"1e5", 1.0f, 1}, {"+3.", 3.0f, 3}, {".25", 0.25f, 3}, {"x", 0.0f, 0}, {"007", 7.0f, 3},
    };
    for (const Case& c : cases)
    {
        // Starts at -1, a count no case expects, so a call that leaves it unwritten fails.
        int consumed = -1;
        EXPECT_FLOAT_EQ(c.value, ParseSimpleFloat(c.text, &consumed)) << c.text;
        EXPECT_EQ(c.consumed, consumed) << c.text;
    }
    EXPECT_FLOAT_EQ(2.5f, ParseSimpleFloat("2.5", nullptr));
}

TEST(StringUtilitiesTest, NumbersAndHex)
{
    EXPECT_EQ("-42", IntToDecimalString(-42));
    // The value does not fit in 32 bits.
    EXPECT_EQ(123456789012L, ParseLong("123456789012"));
    uint8_t upper[2], lower[2];
    // The count is in bytes, each taking two hex digits.
    ParseHexBytes("FF80", 2, upper);
    ParseHexBytes("ff80", 2, lower);
    EXPECT_EQ(255, upper[0]);
    EXPECT_EQ(128, upper[1]);
    EXPECT_EQ(0, memcmp(upper, lower, 2));
    EXPECT_EQ("abcdef", ConcatStrings("abc", "def"));
}

TEST(StringUtilitiesTest, ParseNumericVersion)
{
    struct Case
    {
        const char* text;
        uint32_t packed;
    };
    // Decimal digits are stored as hex digits: two for the first number, one each for the second
    // and third, one for the letter and three for the last number. "2.6.4b12" becomes 02, 6, 4, 6,
    // 012. The letter digit is 2 for d, 4 for a, 6 for b, 8 for f, r or no letter, and 0 for the
    // unknown q. Empty text gives plain 0.
    const Case cases[] = {
        {"2.6.4f1", 0x02648001u}, {"3.5", 0x03508000u}, {"2.6.4b12", 0x02646012u}, {"", 0u},
        {"19.1", 0x19108000u},    {"10.2.1a3", 0x10214003u}, {"4d", 0x04002000u},
        {"3.", 0x03008000u},       {"2.6.4r123", 0x02648123u}, {"5.0.0q9", 0x05000009u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.packed, ParseNumericVersion(c.text)) << c.text;
}

TEST(StringUtilitiesTest, SplitAndReplace)
{
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), SplitString(std::string("a,,b,"), ','));
    // 8 is the length of the text. Empty pieces are dropped at the start, in the middle and at the
    // end.
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), SplitString(",one,two", 8, ','));
    EXPECT_TRUE(SplitString(std::string(",,,"), ',').empty());

    struct Case
    {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* result;
    };
    // Inserted text is not searched again, otherwise replacing "a" by "aa" would never end. An
    // empty search text changes nothing.
    const Case cases[] = {
        {"aa", "a", "aa", "aaaa"},
        {"gl_FragColor = x; gl_FragColor.a", "gl_FragColor", "c", "c = x; c.a"},
        {"abc", "", "z", "abc"},
        {"xyx", "x", "", "y"},
    };
    for (const Case& c : cases)
    {
        std::string text = c.text;
        ReplaceAllOccurrences(text, c.oldText, c.newText);
        EXPECT_EQ(c.result, text) << c.text;
    }
}

TEST(StringUtilitiesTest, UUIDHexPutsTheLowNibbleFirst)
{
    // The words keep their order, but each is written from its lowest hex digit up: 0x0000000F
    // becomes "f0000000".
    const uint32_t words[4] = {0x12345678u, 0x0000000Fu, 0xA0000000u, 0xFFFFFFFFu};
    EXPECT_EQ("87654321f00000000000000affffffff", UUIDToHexString(words));

    uint32_t a[4], b[4];
    GenerateUUIDBytes(reinterpret_cast<uint8_t*>(a));
    GenerateUUIDBytes(reinterpret_cast<uint8_t*>(b));
    EXPECT_NE(UUIDToHexString(a), UUIDToHexString(b));
}
