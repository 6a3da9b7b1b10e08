#pragma once
// Named values: the read-only table of a clip's or controller's values (ValueArrayConstant of
// ValueConstant) and the runtime ValueArray holding their bool, int, float and vector storage.

#include <cstdint>

#include "Runtime/Animation/Lathrik/CoreTypes.h"

namespace lathrik
{
// Kinds of value with storage in a ValueArray; 2 and codes above 4 have none.
enum ValueType : uint32_t
{
    kVectorType = 0,
    kFloatType = 1,
    kIntType = 3,
    kBoolType = 4
};

struct ValueConstant
{
    uint32_t m_ID = 0;     // CRC-32 of the value's name (node path for transform curves)
    uint32_t m_TypeID = 0; // CRC-32 naming the value's kind
    uint32_t m_Type = 6;   // ValueType; a new constant is (0, 0, 6, 0) until read
    uint32_t m_Index = 0;  // position in the ValueArray array of its type
};
static_assert(sizeof(ValueConstant) == 16, "ValueConstant is four words");

struct ValueArrayConstant
{
    uint32_t m_Count = 0;
    OffsetPtr<ValueConstant> m_ValueArray;
};
static_assert(offsetof(ValueArrayConstant, m_ValueArray) == 4, "the array pointer follows its count");

struct ValueArray
{
    uint32_t m_BoolCount = 0;
    OffsetPtr<uint8_t> m_BoolValues;
    uint32_t m_IntCount = 0;
    OffsetPtr<int32_t> m_IntValues;
    uint32_t m_FloatCount = 0;
    OffsetPtr<float> m_FloatValues;
    uint32_t m_VectorCount = 0;
    OffsetPtr<float4> m_VectorValues;
};
static_assert(sizeof(ValueArray) == 48 && offsetof(ValueArray, m_IntCount) == 12 && offsetof(ValueArray, m_FloatCount) == 24 &&
                  offsetof(ValueArray, m_VectorCount) == 36,
              "each count word is followed by its 8-byte array pointer");

// One zeroed array per kind, sized by the constant's values of that kind.
ValueArray* CreateValueArray(const ValueArrayConstant& constant, memory::Allocator& allocator);
// Frees the four arrays, then the structure; null is ignored.
void DestroyValueArray(ValueArray* values, memory::Allocator& allocator);
// Copies the first min(source, destination) values of each kind; the rest keep their values.
void ValueArrayCopy(const ValueArray& source, ValueArray& destination);
// Index of the first value with the id, or -1 (also for a null constant).
int FindValueIndex(const ValueArrayConstant* constant, uint32_t id);
}
