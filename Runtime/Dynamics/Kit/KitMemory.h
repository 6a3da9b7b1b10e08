#pragma once
// The kit's memory: the library below and the kit's own objects both allocate through the
// allocator given when the SDK is created.

#include <new>
#include <utility>
#include <vector>

#include "Runtime/Dynamics/Kit/NxFoundation.h"

// Installs the allocator for every later kit allocation (null: the system heap). Blocks keep the
// allocator that made them, so they may be freed after another one is installed.
void SetKitAllocator(NxUserAllocator* allocator);

void* KitAlloc(size_t size);
void KitFree(void* memory);

template<class T, class... Arguments>
T* KitNew(Arguments&&... arguments)
{
    void* memory = ::KitAlloc(sizeof(T));
    return memory != nullptr ? new (memory) T(std::forward<Arguments>(arguments)...) : nullptr;
}

template<class T>
void KitDelete(T* object)
{
    if (object == nullptr)
        return;
    object->~T();
    ::KitFree(object);
}

// Standard containers on the kit's memory.
template<class T>
struct KitStlAllocator
{
    typedef T value_type;
    KitStlAllocator() = default;
    template<class U> KitStlAllocator(const KitStlAllocator<U>&) {}
    T* allocate(size_t count)
    {
        T* memory = static_cast<T*>(::KitAlloc(count * sizeof(T)));
        if (memory == nullptr)
            throw std::bad_alloc();
        return memory;
    }
    void deallocate(T* memory, size_t) { ::KitFree(memory); }
    template<class U> bool operator==(const KitStlAllocator<U>&) const { return true; }
    template<class U> bool operator!=(const KitStlAllocator<U>&) const { return false; }
};

template<class T>
using KitVector = std::vector<T, KitStlAllocator<T>>;
