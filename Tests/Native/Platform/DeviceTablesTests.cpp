/*
 * Checks the device lookups against fixed expectations: model name to generation, language code to
 * number, model with generation and scale to DPI, and the ordering of version texts. The functions
 * are called directly with no setup, and the table loops print the failing input.
 */
#include <gtest/gtest.h>

#include "Classes/Platform/DeviceTables.h"

// A model's number alone does not decide its generation: iPhone1,3 gives 10001 like iPhone6,1,
// while iPhone1,2 gives 2. Names outside the phone, pod and pad families, empty text and null give
// 0.
TEST(DeviceTables, GenerationsFollowTheModelTableInOrder)
{
    const struct
    {
        const char* model;
        int generation;
    } kCases[] = {
        { "iPhone1,1", 1 },  { "iPhone1,2", 2 },     { "iPhone2,1", 3 },     { "iPhone3,3", 8 },     { "iPhone4,1", 11 },
        { "iPhone5,2", 13 }, { "iPod1,1", 4 },       { "iPod4,1", 9 },       { "iPod5,1", 14 },      { "iPad1,1", 7 },
        { "iPad2,4", 10 },   { "iPad2,5", 15 },      { "iPad3,3", 12 },      { "iPad3,4", 16 },      { "iPhone6,1", 10001 },
        { "iPad4,1", 10002 }, { "iPod7,1", 10003 },  { "iPhone1,3", 10001 }, { "AppleTV2,1", 0 },    { "x86_64", 0 },
        { "", 0 },
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.generation, DeviceGenerationForModel(c.model)) << c.model;
    EXPECT_EQ(0, DeviceGenerationForModel(nullptr));
}

// Case and anything after the second character are ignored, so EN and en_GB.UTF-8 both give 10.
// Unknown, one-character, empty and null codes fall back to 40.
TEST(DeviceTables, LanguageNumbersByTheirFirstTwoCharacters)
{
    const struct
    {
        const char* language;
        int number;
    } kCases[] = {
        { "zh-Hans", 6 }, { "pt-PT", 28 }, { "EN", 10 },   { "en_GB.UTF-8", 10 }, { "af", 0 }, { "hr", 31 }, { "sr", 31 },
        { "iw", 17 },     { "he", 17 },    { "in", 20 },   { "vi", 39 },          { "xx", 40 }, { "e", 40 },  { "", 40 },
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.number, LanguageNumberForCode(c.language)) << c.language;
    EXPECT_EQ(40, LanguageNumberForCode(nullptr));
}

TEST(DeviceTables, DPIByModelGenerationAndScale)
{
    EXPECT_FLOAT_EQ(167.0f, DeviceDPIForModel("iPad2,5", 15, 1.0f)); // the small tablet
    EXPECT_FLOAT_EQ(260.0f, DeviceDPIForModel("iPad3,4", 16, 2.0f));
    EXPECT_FLOAT_EQ(320.0f, DeviceDPIForModel("iPhone4,1", 11, 2.0f));
    EXPECT_FLOAT_EQ(160.0f, DeviceDPIForModel("x86_64", 0, 1.0f));
}

// Parts compare as numbers, so 10 beats 9 although it sorts first as text. A missing part counts
// as 0: 6 equals 6.0, and 5.1 is below 5.1.1.
TEST(DeviceTables, VersionTextsCompareNumerically)
{
    EXPECT_GT(CompareVersionTexts("10.2", "9.3"), 0);
    EXPECT_LT(CompareVersionTexts("5.1", "5.1.1"), 0);
    EXPECT_EQ(0, CompareVersionTexts("6.0", "6"));
    EXPECT_GT(CompareVersionTexts("6.1.0-18-amd64", "6.1"), 0);
    EXPECT_LT(CompareVersionTexts("", "0.1"), 0);
}
