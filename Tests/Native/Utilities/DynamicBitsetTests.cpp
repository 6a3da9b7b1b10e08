#include <gtest/gtest.h>

#include "Runtime/Utilities/DynamicBitset.h"

TEST(DynamicBitsetTest, ResizeKeepsBitsFillsNewOnesAndClearsTheTail)
{
    DynamicBitset bits;
    bits.Resize(40, false);
    EXPECT_EQ(2u, bits.GetWordCount());
    bits[3] = true;
    bits[39] = true;
    EXPECT_TRUE(bits[3]);
    EXPECT_FALSE(bits[4]);

    // Growing with ones: old bits kept, bits 40.. of the old last word and the new words set.
    bits.Resize(70, true);
    EXPECT_EQ(3u, bits.GetWordCount());
    EXPECT_EQ(0x00000008u, bits.GetWords()[0]);
    EXPECT_EQ(0xFFFFFF80u, bits.GetWords()[1]);
    EXPECT_EQ(0x0000003Fu, bits.GetWords()[2]); // bits 64-69 only

    bits[39].Assign(false);
    EXPECT_FALSE(bits.Test(39));

    // Shrinking clears the bits beyond the new count.
    bits.Resize(36, false);
    EXPECT_EQ(2u, bits.GetWordCount());
    EXPECT_EQ(0x00000000u, bits.GetWords()[1]);
    bits.Resize(33, true);
    EXPECT_EQ(0x00000000u, bits.GetWords()[1]);

    bits.Resize(0, true);
    EXPECT_EQ(0u, bits.size());
    EXPECT_EQ(nullptr, bits.GetWords());
    bits.Resize(570, false);
    for (size_t i = 0; i < 570; ++i)
        ASSERT_FALSE(bits.Test(i));
}
