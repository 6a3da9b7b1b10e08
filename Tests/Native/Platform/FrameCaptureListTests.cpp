// The -screenshot option's frame list: numbers from 1, separated by commas, nothing else.
#include <gtest/gtest.h>

#include "Classes/Shell/FrameCaptureList.h"

// Membership is exact: the two numbers do not form a range, so 31 is absent.
TEST(FrameCaptureList, TakesFrameNumbersSeparatedByCommas)
{
    FrameCaptureList list;
    ASSERT_TRUE(list.Parse("30,38"));
    EXPECT_TRUE(list.Contains(30));
    EXPECT_TRUE(list.Contains(38));
    EXPECT_FALSE(list.Contains(31));
    EXPECT_FALSE(list.Contains(0));
}

TEST(FrameCaptureList, RefusesAnythingElseAndKeepsItsList)
{
    FrameCaptureList list;
    ASSERT_TRUE(list.Parse("5"));
    // Texts such as "3," begin with a valid number, so the old list may be replaced only once the
    // whole text has been accepted.
    for (const char* text : { "", "0", "-3", "3,", ",3", "3;4", "3 4", "x", "99999999999" })
    {
        EXPECT_FALSE(list.Parse(text)) << text;
        EXPECT_TRUE(list.Contains(5)) << text;
    }
}
