#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "Runtime/Utilities/Int32PointerMap.h"

namespace
{
// Random sets, replacements, erasures and clears over a few key patterns (ids two apart as a load
// numbers them, keys crowded into a small range so runs form and wrap around the table, keys of
// any value), checked against a standard map after every step.
TEST(Int32PointerMapTest, AgreesWithAStandardMapThroughGrowthErasureAndClearing)
{
    std::vector<int> targets(64);
    for (int pattern = 0; pattern < 3; ++pattern)
    {
        SCOPED_TRACE(pattern);
        std::mt19937 random(17 + pattern);
        auto key = [&]() -> int32_t {
            if (pattern == 0)
                return 1000 + 2 * int32_t(random() % 3000);
            if (pattern == 1)
                return int32_t(random() % 200) - 100;
            int32_t any = int32_t(random());
            return any == Int32PointerMap<int>::kEmptyKey ? 0 : any;
        };
        Int32PointerMap<int> map(kMemDefault);
        std::unordered_map<int32_t, int*> expected;
        for (int step = 0; step < 20000; ++step)
        {
            const int32_t k = key();
            const unsigned action = random() % 10;
            if (action < 6)
            {
                int* value = &targets[random() % targets.size()];
                ASSERT_TRUE(map.Set(k, value));
                expected[k] = value;
            }
            else if (action < 9)
                ASSERT_EQ(expected.erase(k) != 0, map.Erase(k));
            else if (step % 5000 == 9)
            {
                map.Clear();
                expected.clear();
            }
            ASSERT_EQ(expected.size(), map.size());
            const auto found = expected.find(k);
            ASSERT_EQ(found != expected.end() ? found->second : nullptr, map.Find(k));
        }
        for (const auto& entry : expected)
            ASSERT_EQ(entry.second, map.Find(entry.first));
    }
}

TEST(Int32PointerMapTest, RefusesTheEmptyKeyAndFindsNothingWhenEmpty)
{
    Int32PointerMap<int> map(kMemDefault);
    int value = 0;
    EXPECT_EQ(nullptr, map.Find(5));
    EXPECT_FALSE(map.Erase(5));
    EXPECT_FALSE(map.Set(Int32PointerMap<int>::kEmptyKey, &value));
    EXPECT_EQ(nullptr, map.Find(Int32PointerMap<int>::kEmptyKey));
    EXPECT_EQ(0u, map.size());
}
}
