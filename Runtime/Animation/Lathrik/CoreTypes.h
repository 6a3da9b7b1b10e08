#pragma once
// The value types and conventions every Lathrik structure uses: float4, xform, the self-relative
// OffsetPtr, and the construct operations that obtain structures and arrays from an Allocator.
// Structures are plain and live in movable blocks: an OffsetPtr stores the distance from itself to
// its target, so a block copied elsewhere as a whole still resolves.

#include <cstddef>
#include <cstdint>
#include <new>

#include "Runtime/Animation/Lathrik/Allocator.h"

namespace lathrik
{
// Logs that a pointer target lies beyond an int32 offset (the pointer is then stored null).
void ReportOffsetOutOfRange();

struct alignas(16) float4
{
    float x, y, z, w;
};
static_assert(sizeof(float4) == 16, "float4 is four floats");

// Translation (w 0), rotation quaternion and scale; constructed as the identity.
struct xform
{
    float4 t = {0.0f, 0.0f, 0.0f, 0.0f};
    float4 q = {0.0f, 0.0f, 0.0f, 1.0f};
    float4 s = {1.0f, 1.0f, 1.0f, 1.0f};
};
static_assert(sizeof(xform) == 48, "xform is t, q and s");

// 8 bytes: an int32 byte offset from this field to the target (0 = null) and a word kept as the
// blob writer leaves it. The target is recomputed on every access.
template<class T>
class OffsetPtr
{
public:
    OffsetPtr() = default;
    // Copying one pointer to another place would change its target: blocks move only as wholes.
    OffsetPtr(const OffsetPtr&) = delete;
    OffsetPtr& operator=(const OffsetPtr&) = delete;

    // The target must lie within 2 GB of this field (in practice: the same block or chain); one
    // farther away cannot be stored and leaves the pointer null, with a logged error.
    void Set(T* target)
    {
        const intptr_t distance = target != nullptr ? reinterpret_cast<intptr_t>(target) - reinterpret_cast<intptr_t>(this) : 0;
        if (distance != static_cast<int32_t>(distance))
        {
            ReportOffsetOutOfRange();
            m_Offset = 0;
            return;
        }
        m_Offset = static_cast<int32_t>(distance);
    }
    T* Get() const
    {
        if (m_Offset == 0)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<intptr_t>(this) + m_Offset);
    }
    bool IsNull() const { return m_Offset == 0; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T& operator[](size_t i) const { return Get()[i]; }

private:
    int32_t m_Offset = 0;
    uint32_t m_Unused = 0;
};
static_assert(sizeof(OffsetPtr<float>) == 8, "an OffsetPtr is an int32 offset and 4 unused bytes");

// Alignment 16 for anything holding a float4 or xform, 1 for bools, 4 otherwise.
template<class T> constexpr size_t kDefaultAlignment = alignof(T) >= 16 ? 16 : (sizeof(T) == 1 ? 1 : 4);

// The alignment a construct operation uses: the one asked for, raised to the type's own (a
// structure holding pointers needs 8, where the layouts name 4).
template<class T> constexpr size_t StorageAlignment(size_t requested) { return requested > alignof(T) ? requested : alignof(T); }

// One element, default-constructed (the types' own defaults); null when the allocator has none.
template<class T>
T* ConstructObject(memory::Allocator& allocator, size_t alignment = kDefaultAlignment<T>)
{
    alignment = StorageAlignment<T>(alignment);
    allocator.AccountAllocation(sizeof(T), 1, alignment, "unknow", nullptr, 0);
    void* memory = allocator.Allocate(sizeof(T), alignment);
    return memory != nullptr ? new (memory) T : nullptr;
}

// count elements default-constructed: plain scalars and float4 stay uninitialised, structures take
// their defaults. Count 0 returns null without calling the allocator.
template<class T>
T* ConstructArray(memory::Allocator& allocator, size_t count, size_t alignment = kDefaultAlignment<T>)
{
    if (count == 0)
        return nullptr;
    alignment = StorageAlignment<T>(alignment);
    allocator.AccountAllocation(sizeof(T) * count, count, alignment, "unknow", nullptr, 0);
    void* memory = allocator.Allocate(sizeof(T) * count, alignment);
    if (memory == nullptr)
        return nullptr;
    T* elements = static_cast<T*>(memory);
    for (size_t i = 0; i < count; ++i)
        new (elements + i) T;
    return elements;
}

// Frees what a construct operation made; null is ignored. Lathrik structures are trivially
// destructible, so nothing else runs.
template<class T>
void DestroyObject(T* object, memory::Allocator& allocator)
{
    if (object != nullptr)
        allocator.Deallocate(object);
}
}
