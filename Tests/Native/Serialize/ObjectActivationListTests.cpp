/*
 * Checks an activation list as a linked list in load order with a lookup by instance id. Both
 * tests hold the lock around the calls they make on the list. Removal is checked through the links
 * as well as through the lookup, since both have to agree.
 */
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/ObjectActivationList.h"

namespace
{
std::vector<int32_t> IDsInOrder(const ObjectActivationList& list)
{
    std::vector<int32_t> ids;
    for (ActivationEntry* entry = list.First(); entry != nullptr; entry = entry->next)
        ids.push_back(entry->instanceID);
    return ids;
}

TEST(ObjectActivationListTest, KeepsLoadOrderAndFindsEntriesThroughRemovalsAndEmptying)
{
    ObjectActivationList list;
    list.Lock();
    for (int32_t id = 2; id <= 4000; id += 2)
        ASSERT_NE(list.Append(id), nullptr);
    ActivationEntry* middle = list.Find(1000);
    ASSERT_NE(middle, nullptr);
    list.Remove(middle);
    list.Remove(list.First());
    EXPECT_EQ(list.Find(1000), nullptr);
    EXPECT_EQ(list.Find(2), nullptr);
    // 2000 even ids from 2 to 4000 went in, and 1000 and 2 were removed.
    EXPECT_EQ(list.Count(), 1998u);
    ASSERT_NE(list.Find(1002), nullptr);
    // With 1000 gone, 1002 must link back to 998.
    EXPECT_EQ(list.Find(1002)->previous->instanceID, 998);
    EXPECT_EQ(IDsInOrder(list).front(), 4);

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Find(4), nullptr);
    // Emptied, the list takes new entries as a new one would; the latest of one id is found.
    ActivationEntry* first = list.Append(-7);
    ActivationEntry* again = list.Append(-7);
    EXPECT_EQ(IDsInOrder(list), (std::vector<int32_t>{ -7, -7 }));
    EXPECT_EQ(list.Find(-7), again);
    EXPECT_NE(first, again);
    list.Unlock();
}

TEST(ObjectActivationListTest, RefusesTheIDsItsMapKeepsForItself)
{
    ObjectActivationList list;
    list.Lock();
    EXPECT_EQ(list.Append(INT32_MIN), nullptr);
    EXPECT_EQ(list.Append(INT32_MIN + 1), nullptr);
    // Looking up a refused id must find nothing, rather than a marker of the map.
    EXPECT_EQ(list.Find(INT32_MIN), nullptr);
    EXPECT_TRUE(list.IsEmpty());
    list.Unlock();
}
} // namespace
