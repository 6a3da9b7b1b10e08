#pragma once
// The memory functions the kit allocates its sample data through (Memory_Initialize).

#include <cstddef>
#include <cstdlib>

namespace AudioKit
{
void* KitAlloc(size_t bytes);
void KitFree(void* block);

// A standard allocator over the kit's memory functions.
template<class T>
struct KitAllocator
{
    using value_type = T;
    KitAllocator() = default;
    template<class U> KitAllocator(const KitAllocator<U>&) {}
    T* allocate(size_t n)
    {
        void* block = KitAlloc(n * sizeof(T));
        if (block == nullptr)
            std::abort();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t) { KitFree(block); }
    template<class U> bool operator==(const KitAllocator<U>&) const { return true; }
    template<class U> bool operator!=(const KitAllocator<U>&) const { return false; }
};
}
