#pragma once
// Standard-container allocator that allocates under a fixed memory label and alignment.

#include <cstddef>

#include "Runtime/Utilities/MemoryManager.h"

template<class T, MemoryLabel Label = kMemSTL, size_t Alignment = 16>
class LabeledStlAllocator
{
public:
    typedef T value_type;
    typedef size_t size_type;
    typedef ptrdiff_t difference_type;

    template<class U>
    struct rebind { typedef LabeledStlAllocator<U, Label, Alignment> other; };

    LabeledStlAllocator() noexcept = default;
    template<class U>
    LabeledStlAllocator(const LabeledStlAllocator<U, Label, Alignment>&) noexcept {}

    T* allocate(size_t count)
    {
        return static_cast<T*>(LabeledAllocAligned(count * sizeof(T), Alignment, Label, kAllocateOptionNone, __FILE__, __LINE__));
    }
    void deallocate(T* ptr, size_t) noexcept { LabeledFree(ptr, Label); }

    template<class U>
    bool operator==(const LabeledStlAllocator<U, Label, Alignment>&) const noexcept { return true; }
    template<class U>
    bool operator!=(const LabeledStlAllocator<U, Label, Alignment>&) const noexcept { return false; }
};
