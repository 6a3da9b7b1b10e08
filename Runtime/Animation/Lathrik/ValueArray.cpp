#include "Runtime/Animation/Lathrik/ValueArray.h"

#include <algorithm>
#include <cstring>

namespace lathrik
{
namespace
{
template<class T>
void AllocateZeroed(OffsetPtr<T>& pointer, uint32_t count, size_t alignment, memory::Allocator& allocator)
{
    T* elements = ConstructArray<T>(allocator, count, alignment);
    if (elements != nullptr)
        std::memset(static_cast<void*>(elements), 0, sizeof(T) * count);
    pointer.Set(elements);
}

template<class T>
void CopyValues(const OffsetPtr<T>& source, uint32_t sourceCount, OffsetPtr<T>& destination, uint32_t destinationCount)
{
    const uint32_t count = std::min(sourceCount, destinationCount);
    if (count > 0)
        std::memcpy(static_cast<void*>(destination.Get()), source.Get(), sizeof(T) * count);
}
}

ValueArray* CreateValueArray(const ValueArrayConstant& constant, memory::Allocator& allocator)
{
    ValueArray* values = ConstructObject<ValueArray>(allocator, 4);
    if (values == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < constant.m_Count; ++i)
    {
        switch (constant.m_ValueArray[i].m_Type)
        {
        case kBoolType: ++values->m_BoolCount; break;
        case kIntType: ++values->m_IntCount; break;
        case kFloatType: ++values->m_FloatCount; break;
        case kVectorType: ++values->m_VectorCount; break;
        default: break;
        }
    }
    AllocateZeroed(values->m_BoolValues, values->m_BoolCount, 1, allocator);
    AllocateZeroed(values->m_IntValues, values->m_IntCount, 4, allocator);
    AllocateZeroed(values->m_FloatValues, values->m_FloatCount, 4, allocator);
    AllocateZeroed(values->m_VectorValues, values->m_VectorCount, 16, allocator);
    return values;
}

void DestroyValueArray(ValueArray* values, memory::Allocator& allocator)
{
    if (values == nullptr)
        return;
    DestroyObject(values->m_BoolValues.Get(), allocator);
    DestroyObject(values->m_IntValues.Get(), allocator);
    DestroyObject(values->m_FloatValues.Get(), allocator);
    DestroyObject(values->m_VectorValues.Get(), allocator);
    DestroyObject(values, allocator);
}

void ValueArrayCopy(const ValueArray& source, ValueArray& destination)
{
    const uint32_t bools = std::min(source.m_BoolCount, destination.m_BoolCount);
    for (uint32_t i = 0; i < bools; ++i)
        destination.m_BoolValues[i] = source.m_BoolValues[i] & 1u;
    CopyValues(source.m_IntValues, source.m_IntCount, destination.m_IntValues, destination.m_IntCount);
    CopyValues(source.m_FloatValues, source.m_FloatCount, destination.m_FloatValues, destination.m_FloatCount);
    CopyValues(source.m_VectorValues, source.m_VectorCount, destination.m_VectorValues, destination.m_VectorCount);
}

int FindValueIndex(const ValueArrayConstant* constant, uint32_t id)
{
    if (constant == nullptr)
        return -1;
    for (uint32_t i = 0; i < constant->m_Count; ++i)
        if (constant->m_ValueArray[i].m_ID == id)
            return static_cast<int>(i);
    return -1;
}
}
