// The address map answers from its table alone, so the ranges here are made-up addresses: small
// ones sharing a chunk, one spanning many chunks, one across a leaf of the table, and refusals.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Runtime/Utilities/AddressRangeMap.h"

namespace
{
char* At(uintptr_t address)
{
    return reinterpret_cast<char*>(address);
}

const uintptr_t kChunk = 0x10000;
const uintptr_t kLeaf = uintptr_t(1) << 32;

struct RangeCase
{
    uintptr_t start;
    size_t size;
};

// Three ranges in one chunk (with gaps), one that ends in the next chunk where another starts, one
// of many chunks, and one across the boundary of two leaves of the table.
const RangeCase kRanges[] = {
    {5 * kChunk + 0x100, 0x200},
    {5 * kChunk + 0x380, 0x10},
    {5 * kChunk + 0x400, 0x1000},
    {5 * kChunk + 0x8000, 0xC000},
    {6 * kChunk + 0x4000, 40 * kChunk},
    {3 * kLeaf - 2 * kChunk - 8, 5 * kChunk},
};

class AddressRangeMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const RangeCase& c : kRanges)
            ranges.push_back(AddressRange{At(c.start), c.size, nullptr});
        for (AddressRange& range : ranges)
            ASSERT_TRUE(map.Insert(&range));
    }

    AddressRangeMap map;
    std::vector<AddressRange> ranges;
};

TEST_F(AddressRangeMapTest, FindsTheRangeOfEveryByteAndNothingBetween)
{
    for (AddressRange& range : ranges)
    {
        EXPECT_EQ(&range, map.Find(range.start));
        EXPECT_EQ(&range, map.Find(range.start + range.size / 2));
        EXPECT_EQ(&range, map.Find(range.start + range.size - 1));
    }
    EXPECT_EQ(nullptr, map.Find(ranges[0].start - 1));
    EXPECT_EQ(nullptr, map.Find(ranges[0].start + ranges[0].size));
    EXPECT_EQ(nullptr, map.Find(ranges[2].start + ranges[2].size));
    EXPECT_EQ(nullptr, map.Find(ranges[4].start + ranges[4].size));
    EXPECT_EQ(nullptr, map.Find(At(7 * kLeaf)));
    EXPECT_EQ(nullptr, map.Find(nullptr));
    EXPECT_EQ(nullptr, map.Find(At(uintptr_t(1) << 50)));
}

TEST_F(AddressRangeMapTest, ErasedRangesAreGoneAndTheirNeighboursStay)
{
    map.Erase(&ranges[1]);
    map.Erase(&ranges[3]);
    map.Erase(&ranges[5]);
    EXPECT_EQ(nullptr, map.Find(ranges[1].start));
    EXPECT_EQ(nullptr, map.Find(ranges[3].start + ranges[3].size - 1));
    EXPECT_EQ(nullptr, map.Find(ranges[5].start + ranges[5].size / 2));
    EXPECT_EQ(&ranges[0], map.Find(ranges[0].start));
    EXPECT_EQ(&ranges[2], map.Find(ranges[2].start + 1));
    EXPECT_EQ(&ranges[4], map.Find(ranges[4].start));

    // The memory of an erased range can be registered again by another range.
    AddressRange again{ranges[3].start, 0x20000, nullptr};
    ASSERT_TRUE(map.Insert(&again));
    EXPECT_EQ(&again, map.Find(ranges[3].start + 0x1FFFF));
}

TEST(AddressRangeMapTests, RefusesRangesItCannotHold)
{
    AddressRangeMap map;
    AddressRange empty{At(kChunk), 0, nullptr};
    AddressRange beyond{At((uintptr_t(1) << 48) - 16), 32, nullptr};
    AddressRange wrapping{At(UINTPTR_MAX - 15), 32, nullptr};
    EXPECT_FALSE(map.Insert(&empty));
    EXPECT_FALSE(map.Insert(&beyond));
    EXPECT_FALSE(map.Insert(&wrapping));
    EXPECT_EQ(nullptr, map.Find(beyond.start));
    AddressRange last{At((uintptr_t(1) << 48) - 16), 16, nullptr};
    ASSERT_TRUE(map.Insert(&last));
    EXPECT_EQ(&last, map.Find(At((uintptr_t(1) << 48) - 1)));
}
}
