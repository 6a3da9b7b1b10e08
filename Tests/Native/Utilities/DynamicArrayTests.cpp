// dynamic_array: growth by doubling, external memory that is never freed or grown in place,
// reserve, shrinking, insert and erase.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Utilities/dynamic_array.h"

// Checks a growable int array through its size, capacity and data pointer, and compares whole
// contents by building a std::vector from begin() and end(). Exact capacities are expected, so a
// change of growth or shrink policy shows up here even when the elements stay right. Pointer
// comparisons tell whether storage was kept, copied or handed over. Each test builds its own
// arrays and needs nothing from the others.
TEST(DynamicArray, AppendingToAFullArrayDoublesTheCapacity)
{
    dynamic_array<int> array;
    EXPECT_EQ(kMemDynamicArray, array.get_memory_label());
    std::vector<size_t> capacities;
    for (int i = 0; i < 9; ++i)
    {
        array.push_back(i);
        capacities.push_back(array.capacity());
    }
    // One entry per append: the fifth finds 4 of 4 slots used and moves to 8, the ninth finds 8 of
    // 8 used and moves to 16.
    EXPECT_EQ((std::vector<size_t>{ 1, 2, 4, 4, 8, 8, 8, 8, 16 }), capacities);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(i, array[i]);

    array.push_back(array[0]); // an element of the array itself, while it grows
    EXPECT_EQ(0, array.back());
}

TEST(DynamicArray, ReserveAndShrink)
{
    dynamic_array<int> array(kMemSerializationTemp);
    array.reserve(100);
    EXPECT_EQ(100u, array.capacity());
    EXPECT_EQ(0u, array.size());
    array.reserve(10); // never shrinks
    EXPECT_EQ(100u, array.capacity());
    array.resize_initialized(3, 7);
    array.shrink_to_fit();
    EXPECT_EQ(3u, array.capacity());
    EXPECT_EQ((std::vector<int>{ 7, 7, 7 }), std::vector<int>(array.begin(), array.end()));
    // clear() leaves size 0, so the shrink that follows has nothing to keep and must end with a
    // null data pointer.
    array.clear();
    array.shrink_to_fit();
    EXPECT_EQ(0u, array.capacity());
    EXPECT_EQ(nullptr, array.data());
}

TEST(DynamicArray, ExternalMemoryIsCopiedWhenGrownAndNeverFreed)
{
    int external[3] = { 1, 2, 3 };
    {
        dynamic_array<int> array;
        array.assign_external(external, external + 3);
        EXPECT_FALSE(array.owns_data());
        EXPECT_EQ(external, array.data());
        array.shrink_to_fit(); // leaves external memory alone
        EXPECT_EQ(external, array.data());
        array[0] = 10; // writes go to the external memory until it grows
        array.push_back(4);
        EXPECT_TRUE(array.owns_data());
        EXPECT_NE(external, array.data());
        EXPECT_EQ((std::vector<int>{ 10, 2, 3, 4 }), std::vector<int>(array.begin(), array.end()));
        // The array has its own copy by now, so external[1] must still be 2 below.
        array[1] = 20;
    }
    EXPECT_EQ(10, external[0]);
    EXPECT_EQ(2, external[1]);
}

TEST(DynamicArray, InsertEraseCopyAndMove)
{
    dynamic_array<int> array;
    const int values[] = { 1, 2, 5 };
    array.assign(values, values + 3);
    const int middle[] = { 3, 4 };
    array.insert(array.begin() + 2, middle, middle + 2);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4, 5 }), std::vector<int>(array.begin(), array.end()));
    // The argument refers to a slot that the insertion itself shifts. The result is 5 1 2 3 4 5,
    // and erasing indices 1 and 2 leaves 5 3 4 5.
    array.insert(array.begin(), array[4]); // from inside the array
    array.erase(array.begin() + 1, array.begin() + 3);
    EXPECT_EQ((std::vector<int>{ 5, 3, 4, 5 }), std::vector<int>(array.begin(), array.end()));

    // Empty ranges change nothing, also in an array without storage.
    dynamic_array<int> none;
    none.insert(none.begin(), nullptr, nullptr);
    none.erase(none.begin(), none.end());
    array.insert(array.end(), middle, middle);
    EXPECT_EQ(0u, none.size());
    EXPECT_EQ(4u, array.size());

    dynamic_array<int> copy(array);
    EXPECT_NE(array.data(), copy.data());
    EXPECT_EQ(std::vector<int>(array.begin(), array.end()), std::vector<int>(copy.begin(), copy.end()));
    const int* data = copy.data();
    // Moving hands over the buffer itself, so the address is unchanged; the emptied source can
    // still be assigned to.
    dynamic_array<int> moved(std::move(copy));
    EXPECT_EQ(data, moved.data());
    EXPECT_EQ(0u, copy.size());
    copy = moved;
    EXPECT_EQ(4u, copy.size());
}
