/*
 * Compares two helpers with simple reference results: an index ranking with std::stable_sort, and
 * a growing integer list with the values fed into it. The ranker carries its last order into the
 * next call of the same count, and the list can be cleared and refilled, so reuse is tested as
 * well.
 */
#include "Runtime/Geometry/ChunkedIntArray.h"
#include "Runtime/Geometry/RadixRanker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

TEST(RadixRanker, RanksAscendingStablySignedAndUnsigned)
{
    std::mt19937 random(7);
    for (bool isSigned : {false, true})
    {
        std::vector<uint32_t> keys(5000);
        // Roughly three keys in four fall in -100..99, so 5000 keys hold many duplicates that
        // expose an unstable sort, and negative ones that order differently when read as unsigned.
        for (uint32_t& key : keys)
            key = random() % 4 == 0 ? uint32_t(random()) : uint32_t(int32_t(random() % 200) - 100);
        std::vector<uint32_t> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 0u);
        std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
            return isSigned ? int32_t(keys[a]) < int32_t(keys[b]) : keys[a] < keys[b];
        });
        RadixRanker ranker;
        const uint32_t* ranks = ranker.Sort(keys.data(), uint32_t(keys.size()), isSigned);
        ASSERT_NE(ranks, nullptr);
        EXPECT_EQ(std::vector<uint32_t>(ranks, ranks + keys.size()), expected) << "signed " << isSigned;
    }
}

TEST(RadixRanker, SuccessiveCallsSortByLastKeyThenEarlierOnes)
{
    // (primary, secondary) pairs: sort by secondary first, then by primary.
    const uint32_t primary[] = {2, 1, 2, 1, 0, 2};
    const uint32_t secondary[] = {5, 9, 1, 3, 7, 5};
    RadixRanker ranker;
    ASSERT_NE(ranker.Sort(secondary, 6, false), nullptr);
    // The first call leaves the order 2, 3, 0, 5, 4, 1; ranking that stably by primary gives 4,
    // then 3, 1, then 2, 0, 5.
    const uint32_t* ranks = ranker.Sort(primary, 6, false);
    EXPECT_EQ(std::vector<uint32_t>(ranks, ranks + 6), (std::vector<uint32_t>{4, 3, 1, 2, 0, 5}));
    // A call with another count starts from the identity order again.
    const uint32_t sorted[] = {1, 2, 3};
    ranks = ranker.Sort(sorted, 3, false);
    EXPECT_EQ(std::vector<uint32_t>(ranks, ranks + 3), (std::vector<uint32_t>{0, 1, 2}));
}

TEST(ChunkedIntArray, AppendsAcrossChunksAndFlattens)
{
    ChunkedIntArray array;
    EXPECT_EQ(array.Flatten(), nullptr);
    const uint32_t count = 1024 + 2048 + 5; // into the third chunk
    for (uint32_t i = 0; i < count; ++i)
        ASSERT_TRUE(array.Append(i * 3));
    EXPECT_EQ(array.Size(), count);
    const uint32_t* flat = array.Flatten();
    ASSERT_NE(flat, nullptr);
    for (uint32_t i = 0; i < count; ++i)
        ASSERT_EQ(flat[i], i * 3);
    array.Clear();
    EXPECT_EQ(array.Size(), 0u);
    // Refilling starts at index 0 again, and Flatten must show the new 9 rather than the 0
    // flattened there before.
    array.Append(9);
    EXPECT_EQ(array.Flatten()[0], 9u);
}
