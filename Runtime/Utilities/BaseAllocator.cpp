#include "Runtime/Utilities/BaseAllocator.h"

#include <atomic>
#include <cstring>

namespace
{
std::atomic<uint32_t> s_NextAllocatorIdentifier{0};
}

BaseAllocator::BaseAllocator(const char* name)
    : m_Name(name), m_AllocatorIdentifier(s_NextAllocatorIdentifier++), m_UsedBytes(0), m_ReservedBytes(0),
      m_OverheadBytes(0), m_PeakUsedBytes(0), m_AllocationCount(0)
{
}

void* BaseAllocator::AllocateZeroed(size_t size, size_t alignment)
{
    void* ptr = Allocate(size, alignment);
    if (ptr != nullptr)
        memset(ptr, 0, size);
    return ptr;
}

bool BaseAllocator::DeallocateIfOwned(void* ptr)
{
    if (!Contains(ptr))
        return false;
    Deallocate(ptr);
    return true;
}

void* BaseAllocator::Reallocate(void*, size_t, size_t)
{
    return nullptr;
}

size_t BaseAllocator::AllocateBatch(size_t size, size_t alignment, size_t count, void** blocks)
{
    size_t made = 0;
    while (made < count && (blocks[made] = Allocate(size, alignment)) != nullptr)
        ++made;
    return made;
}
