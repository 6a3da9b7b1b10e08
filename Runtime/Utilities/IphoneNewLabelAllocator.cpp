#include "Runtime/Utilities/IphoneNewLabelAllocator.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace
{
const size_t kSystemAlignment = 16;

void* SystemAllocate(size_t size, size_t alignment)
{
    if (alignment <= kSystemAlignment)
        return malloc(size);
    void* ptr = nullptr;
    return posix_memalign(&ptr, alignment, size) == 0 ? ptr : nullptr;
}
}

IphoneNewLabelAllocator::IphoneNewLabelAllocator(const char* name) : BaseAllocator(name)
{
}

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t alignment)
{
    void* ptr = SystemAllocate(size, alignment);
    if (ptr == nullptr)
        return nullptr;
    RecursiveMutex::AutoLock lock(m_Mutex);
    if (!m_Blocks.Insert(ptr))
    {
        free(ptr);
        return nullptr;
    }
    return ptr;
}

void* IphoneNewLabelAllocator::Reallocate(void* ptr, size_t size, size_t alignment)
{
    if (ptr == nullptr)
        return Allocate(size, alignment);
    if (alignment > kSystemAlignment)
    {
        void* moved = Allocate(size, alignment);
        if (moved == nullptr)
            return nullptr;
        size_t old = BlockSize(ptr);
        memcpy(moved, ptr, old < size ? old : size);
        Deallocate(ptr);
        return moved;
    }
    // Held throughout, so that an address the C library frees and hands to another thread is
    // registered for it only after the erase here.
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Blocks.Erase(ptr);
    void* moved = realloc(ptr, size != 0 ? size : 1);
    // When no bitmap node can be had the block is still handed back; a later free of it is
    // refused and logged as a pointer nobody owns.
    m_Blocks.Insert(moved != nullptr ? moved : ptr);
    return moved;
}

void IphoneNewLabelAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        m_Blocks.Erase(ptr);
    }
    free(ptr);
}

bool IphoneNewLabelAllocator::Contains(const void* ptr)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Blocks.Contains(ptr);
}

size_t IphoneNewLabelAllocator::BlockSize(const void* ptr) const
{
    // glibc's malloc_usable_size is the platform's malloc_size.
    return malloc_usable_size(const_cast<void*>(ptr));
}
