#pragma once
// Standard-container allocator that allocates under a fixed memory label and alignment.

#include <cstddef>
#include <cstdint>
#include <new>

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

    // Never null, as the containers expect: a failed allocation (or a count whose size overflows)
    // writes the out-of-memory report and throws std::bad_alloc.
    T* allocate(size_t count)
    {
        size_t bytes = count <= max_size() ? count * sizeof(T) : SIZE_MAX;
        void* block = LabeledAllocAligned(bytes, Alignment, Label, kAllocateOptionNone, __FILE__, __LINE__);
        if (block == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* ptr, size_t) noexcept { LabeledFree(ptr, Label); }
    size_t max_size() const noexcept { return SIZE_MAX / sizeof(T); }

    template<class U>
    bool operator==(const LabeledStlAllocator<U, Label, Alignment>&) const noexcept { return true; }
    template<class U>
    bool operator!=(const LabeledStlAllocator<U, Label, Alignment>&) const noexcept { return false; }
};
