#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "Runtime/Utilities/UTF8.h"

namespace
{
struct Converted
{
    bool ok;
    std::vector<uint16_t> units;
};

Converted Convert(const std::string& bytes)
{
    std::vector<uint16_t> buffer(bytes.size() + 1);
    size_t written = 99;
    bool ok = UTF8ToUTF16(bytes.data(), bytes.size(), buffer.data(), written);
    buffer.resize(written);
    return {ok, buffer};
}

int RawResult(const std::string& bytes, bool lenient, size_t room)
{
    std::vector<uint16_t> buffer(room + 1);
    const uint8_t* source = reinterpret_cast<const uint8_t*>(bytes.data());
    uint16_t* target = buffer.data();
    return ConvertUTF8ToUTF16(source, source + bytes.size(), target, buffer.data() + room, lenient);
}
}

TEST(UTF8ToUTF16, CasesOfTheEncoding)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool ok;
        std::vector<uint16_t> units;
    } cases[] = {
        {"ascii", "abc", true, {0x61, 0x62, 0x63}},
        {"empty", "", true, {}},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", true, {0xE9, 0x20AC}},
        {"four bytes to a pair", "\xF0\x9F\x98\x80", true, {0xD83D, 0xDE00}},
        {"highest code point", "\xF4\x8F\xBF\xBF", true, {0xDBFF, 0xDFFF}},
        {"encoded surrogate", "a\xED\xA0\x80", true, {0x61, 0xFFFD}},
        {"overlong lead C0", "\xC0\x80", false, {}},
        {"overlong three bytes", "\xE0\x80\x80", false, {}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", true, {0xFFFD}},
        {"illegal lead F5", "\xF5\x80\x80\x80", false, {}},
        {"stray continuation", "\x80", false, {}},
        {"bad third byte", "\xE2\x82\x41", false, {}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", false, {}},
        {"cut three-byte character", std::string("x\xE2\x82"), true, {0x78}},
    };
    for (const Case& c : cases)
    {
        Converted result = Convert(c.bytes);
        EXPECT_EQ(result.ok, c.ok) << c.name;
        EXPECT_EQ(result.units, c.units) << c.name;
    }
    EXPECT_EQ(RawResult("\xE2\x82", false, 4), kUTF8SourceExhausted);
    EXPECT_EQ(RawResult("abc", false, 3), kUTF8ConversionOK);
    EXPECT_EQ(RawResult("\xF0\x9F\x98\x80", false, 1), kUTF8TargetExhausted);
    EXPECT_EQ(RawResult("\xC0\x80", true, 4), kUTF8SourceIllegal);
    EXPECT_EQ(RawResult("\xED\xA0\x80", false, 4), kUTF8SourceIllegal);
}

TEST(UTF8ToUTF16, EveryCodePointMatchesIconv)
{
    // All scalar values, encoded by iconv, converted back and compared unit by unit.
    std::vector<uint32_t> codePoints;
    for (uint32_t c = 1; c <= 0x10FFFF; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            codePoints.push_back(c);
    iconv_t toUTF8 = iconv_open("UTF-8", "UTF-32LE");
    iconv_t toUTF16 = iconv_open("UTF-16LE", "UTF-32LE");
    ASSERT_NE(toUTF8, (iconv_t)-1);
    ASSERT_NE(toUTF16, (iconv_t)-1);
    auto run = [](iconv_t cd, const std::vector<uint32_t>& in, size_t outBytes) {
        std::string out(outBytes, '\0');
        char* inPointer = reinterpret_cast<char*>(const_cast<uint32_t*>(in.data()));
        size_t inLeft = in.size() * 4;
        char* outPointer = &out[0];
        size_t outLeft = out.size();
        EXPECT_NE(iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft), size_t(-1));
        out.resize(out.size() - outLeft);
        return out;
    };
    std::string utf8 = run(toUTF8, codePoints, codePoints.size() * 4);
    std::string utf16 = run(toUTF16, codePoints, codePoints.size() * 4);
    iconv_close(toUTF8);
    iconv_close(toUTF16);

    dynamic_array<uint16_t> units;
    ASSERT_TRUE(UTF8ToUTF16Array(utf8, units));
    ASSERT_EQ(units.size() * 2, utf16.size());
    EXPECT_EQ(std::memcmp(units.data(), utf16.data(), utf16.size()), 0);
}
