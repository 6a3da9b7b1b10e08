// Lathrik core types: name ids, value tables and arrays, masks, and self-relative pointers.
#include <cstring>
#include <vector>
#include <zlib.h>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/SkeletonMask.h"
#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"
#include "Runtime/Animation/Lathrik/ValueArray.h"

using namespace lathrik;

namespace
{
// A value table and its values in one block, as the offset pointers need.
struct ConstantTable
{
    // Holds at most eight values, the size of storage; the longest list used here has seven.
    explicit ConstantTable(std::initializer_list<ValueConstant> values)
    {
        std::copy(values.begin(), values.end(), storage);
        constant.m_Count = static_cast<uint32_t>(values.size());
        // An empty list stores a null pointer next to a count of 0, so a table without values
        // never points at unset storage.
        constant.m_ValueArray.Set(values.size() > 0 ? storage : nullptr);
    }
    ValueConstant storage[8];
    ValueArrayConstant constant;
};

// The second member of ValueConstant is left at 0, and index matters only to tests that read it.
ValueConstant Value(uint32_t id, uint32_t type, uint32_t index = 0) { return ValueConstant{id, 0, type, index}; }

class LathrikCoreTypes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
    // GoogleTest builds a new fixture object for each test, so no test inherits allocations from
    // another.
    TarnuLathrikAllocator allocator{kMemAnimation};
};
}

// Checks the table against zlib as an independent implementation, then pins single entries to
// their positions. The loop alone would still pass if entries were reordered, because a name and
// its id move together.
TEST_F(LathrikCoreTypes, FixedNameIdsAreZlibCrc32OfTheirText)
{
    const FixedName* table = FixedNameTable();
    for (int i = 0; i < kFixedNameCount; ++i)
    {
        // strlen leaves out the terminating zero, so the id covers the characters only.
        const uLong expected = crc32(0L, reinterpret_cast<const Bytef*>(table[i].name), static_cast<uInt>(std::strlen(table[i].name)));
        EXPECT_EQ(expected, table[i].id) << table[i].name;
        EXPECT_EQ(table[i].id, FixedNameId(i));
    }
    EXPECT_STREQ("GravityWeight", table[kGravityWeightName].name);
    EXPECT_STREQ("PositionX", table[kFirstTransformComponentName].name);
    EXPECT_STREQ("ScaleZ", table[kFixedNameCount - 1].name);
    EXPECT_STREQ("LeftFoot.WeightT", table[67].name);
    EXPECT_EQ(0xCBF43926u, Crc32("123456789")) << "the standard check value";
}

// One table mixes the four counted kinds with two types that belong to none of them. The other
// tables must still give a valid array, with zero counts and null value pointers.
TEST_F(LathrikCoreTypes, ValueArraysCountEachKindAndLeaveEmptyKindsNull)
{
    // Types 2 and 9 are skipped: of the seven values, one bool, one int, two floats and one vector
    // are counted.
    ConstantTable mixed({Value(1, kBoolType), Value(2, kFloatType), Value(3, kVectorType), Value(4, kFloatType), Value(5, 2),
                         Value(6, kIntType), Value(7, 9)});
    ValueArray* values = CreateValueArray(mixed.constant, allocator);
    ASSERT_NE(nullptr, values);
    EXPECT_EQ(1u, values->m_BoolCount);
    EXPECT_EQ(1u, values->m_IntCount);
    EXPECT_EQ(2u, values->m_FloatCount);
    EXPECT_EQ(1u, values->m_VectorCount);
    // Nothing was written since creation, so these reads expect new values to start at zero.
    EXPECT_EQ(0.0f, values->m_FloatValues[1]);
    EXPECT_EQ(0.0f, values->m_VectorValues[0].w);
    // float4 values must start on a 16-byte boundary, whatever sizes the bool, int and float
    // values before them take.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(values->m_VectorValues.Get()) % 16);
    DestroyValueArray(values, allocator);

    ConstantTable noValues({});
    ConstantTable onlyTypeTwo({Value(1, 2), Value(2, 2)});
    // Iterates over addresses, so both tables are used in place and not copied.
    for (ConstantTable* empty : {&noValues, &onlyTypeTwo})
    {
        ValueArray* none = CreateValueArray(empty->constant, allocator);
        EXPECT_EQ(0u, none->m_BoolCount + none->m_IntCount + none->m_FloatCount + none->m_VectorCount);
        EXPECT_TRUE(none->m_BoolValues.IsNull() && none->m_IntValues.IsNull() && none->m_FloatValues.IsNull() && none->m_VectorValues.IsNull());
        DestroyValueArray(none, allocator);
    }
    DestroyValueArray(nullptr, allocator);
}

// Each kind is copied up to the smaller of the two counts. The arrays differ in every kind, so
// both directions meet a kind where one side is longer or has nothing.
TEST_F(LathrikCoreTypes, ValueArrayCopyCopiesTheCommonPrefixBothWays)
{
    ConstantTable small({Value(1, kFloatType), Value(2, kBoolType), Value(3, kVectorType)});
    ConstantTable large({Value(1, kFloatType), Value(2, kFloatType), Value(3, kBoolType), Value(4, kBoolType), Value(5, kIntType)});
    ValueArray* a = CreateValueArray(small.constant, allocator);
    ValueArray* b = CreateValueArray(large.constant, allocator);
    a->m_FloatValues[0] = 1.5f;
    // The copy normalizes bools: 3 has its low bit set and arrives in b as 1.
    a->m_BoolValues[0] = 3; // the low bit is the value
    b->m_FloatValues[0] = 9.0f;
    b->m_FloatValues[1] = 8.0f;
    b->m_BoolValues[1] = 1;
    b->m_IntValues[0] = 42;

    ValueArrayCopy(*a, *b);
    EXPECT_EQ(1.5f, b->m_FloatValues[0]);
    EXPECT_EQ(8.0f, b->m_FloatValues[1]) << "past the source count: unchanged";
    EXPECT_EQ(1, b->m_BoolValues[0]);
    EXPECT_EQ(42, b->m_IntValues[0]);

    // In this direction the source is longer: b has two floats and a has room for one, so only 2.5
    // is copied.
    b->m_FloatValues[0] = 2.5f;
    a->m_VectorValues[0] = float4{1, 2, 3, 4};
    ValueArrayCopy(*b, *a);
    EXPECT_EQ(2.5f, a->m_FloatValues[0]);
    EXPECT_EQ(4.0f, a->m_VectorValues[0].w) << "the source has no vectors";
    DestroyValueArray(a, allocator);
    DestroyValueArray(b, allocator);
}

// Id 20 stands at positions 1 and 2 with different types; the search goes by id alone and returns
// 1. A missing id and a null table both give -1.
TEST_F(LathrikCoreTypes, FindValueIndexTakesTheFirstMatch)
{
    ConstantTable table({Value(10, kFloatType), Value(20, kFloatType), Value(20, kIntType)});
    EXPECT_EQ(1, FindValueIndex(&table.constant, 20));
    EXPECT_EQ(-1, FindValueIndex(&table.constant, 30));
    EXPECT_EQ(-1, FindValueIndex(nullptr, 10));
}

TEST_F(LathrikCoreTypes, SkeletonMasksHoldACopy)
{
    SkeletonMaskElement elements[] = {{3, 0.5f}, {7, 1.0f}};
    SkeletonMask* mask = CreateSkeletonMask(2, elements, allocator);
    // Changed after creation: the mask must keep 1.0, which it could not if it still pointed at
    // the caller's array.
    elements[1].m_Weight = 0.0f;
    ASSERT_EQ(2u, mask->m_Count);
    EXPECT_EQ(7u, mask->m_Data[1].m_Index);
    EXPECT_EQ(1.0f, mask->m_Data[1].m_Weight);
    DestroySkeletonMask(mask, allocator);
    // A count of 0 with a null source still gives a mask object; only its data pointer is null.
    SkeletonMask* empty = CreateSkeletonMask(0, nullptr, allocator);
    EXPECT_TRUE(empty->m_Data.IsNull());
    DestroySkeletonMask(empty, allocator);
    DestroySkeletonMask(nullptr, allocator);
}

// An OffsetPtr keeps a signed 32-bit distance from its own address. A target it cannot reach must
// become null and log one message, not a truncated offset that resolves to some other address.
TEST_F(LathrikCoreTypes, ATargetBeyondTheOffsetRangeIsStoredNull)
{
    static float farAway = 1.0f; // static storage lies far from the heap block
    OffsetPtr<float>* pointer = new OffsetPtr<float>();
    const intptr_t distance = reinterpret_cast<intptr_t>(&farAway) - reinterpret_cast<intptr_t>(pointer);
    // The cast changes any distance that needs more than 32 bits: 4294967312 becomes 16, the two
    // differ and the test goes on. Equality means the target is in reach, so there is nothing to
    // test.
    if (distance == static_cast<int32_t>(distance))
        GTEST_SKIP() << "heap and static data lie close together here";
    // Must exist before Set runs, or the message would not be counted.
    LogCapture log;
    pointer->Set(&farAway);
    EXPECT_TRUE(pointer->IsNull());
    EXPECT_EQ(1u, log.Count());
    delete pointer;
}

// Offsets count from the pointer's own address, so copying the whole block keeps them valid as
// long as pointer and target move together.
TEST_F(LathrikCoreTypes, ABlockOfOffsetPointersResolvesAfterAByteCopy)
{
    struct Block
    {
        ValueArrayConstant table;
        ValueConstant values[2];
        OffsetPtr<ValueConstant> second;
        OffsetPtr<float> none;
    };
    Block* original = new Block();
    original->table.m_Count = 2;
    original->values[1] = Value(77, kFloatType, 5);
    original->table.m_ValueArray.Set(original->values);
    original->second.Set(&original->values[1]);
    original->none.Set(nullptr);

    // A raw byte array has no alignment of its own for Block, which the cast below relies on.
    alignas(Block) unsigned char copy[sizeof(Block)];
    std::memcpy(copy, original, sizeof(Block));
    // Overwrites the old block, so a pointer that still led there would not find id 77.
    std::memset(static_cast<void*>(original), 0xCD, sizeof(Block));
    delete original;
    const Block* moved = reinterpret_cast<const Block*>(copy);
    // Compares addresses, not contents: the pointer has to land inside the copy.
    EXPECT_EQ(&moved->values[0], moved->table.m_ValueArray.Get());
    EXPECT_EQ(77u, moved->second->m_ID);
    EXPECT_EQ(1, FindValueIndex(&moved->table, 77));
    EXPECT_EQ(nullptr, moved->none.Get());
}
