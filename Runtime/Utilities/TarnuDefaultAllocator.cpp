#include "Runtime/Utilities/TarnuDefaultAllocator.h"

#include <cstring>

#include "Runtime/Utilities/AllocationHeader.h"

template<class LLAlloc>
TarnuDefaultAllocator<LLAlloc>::TarnuDefaultAllocator(const char* name) : BaseAllocator(name)
{
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::RegisterBlock(void* ptr)
{
    if (!m_Bitmap.Insert(ptr))
        return false;
    m_Statistics.RegisterAllocation(AllocationHeader::RequestedSize(ptr), AllocationHeader::Overhead(ptr));
    return true;
}

template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::UnregisterBlock(const void* ptr)
{
    m_Bitmap.Erase(ptr);
    m_Statistics.RegisterDeallocation(AllocationHeader::RequestedSize(ptr), AllocationHeader::Overhead(ptr));
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::Allocate(size_t size, size_t alignment)
{
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    return AllocateFrom(LLAlloc::Malloc(AllocationHeader::RawSize(size, alignment)), size, alignment);
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::AllocateZeroed(size_t size, size_t alignment)
{
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    return AllocateFrom(LLAlloc::Calloc(1, AllocationHeader::RawSize(size, alignment)), size, alignment);
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::AllocateFrom(void* raw, size_t size, size_t alignment)
{
    if (raw == nullptr)
        return nullptr;
    void* ptr = AllocationHeader::Write(raw, size, alignment, m_AllocatorIdentifier);
    if (!RegisterBlock(ptr))
    {
        LLAlloc::Free(raw);
        return nullptr;
    }
    return ptr;
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::Reallocate(void* ptr, size_t size, size_t alignment)
{
    if (ptr == nullptr)
        return Allocate(size, alignment);
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    // Unregistered first, so that once the C library may hand the old address out again to
    // another thread, nothing here refers to it any more.
    size_t oldSize = AllocationHeader::RequestedSize(ptr);
    size_t oldPadding = AllocationHeader::PaddingOf(ptr);
    UnregisterBlock(ptr);
    void* raw = LLAlloc::Realloc(AllocationHeader::RawStart(ptr), AllocationHeader::RawSizeForResize(ptr, size, alignment));
    if (raw == nullptr)
    {
        RegisterBlock(ptr);
        return nullptr;
    }
    size_t padding = AllocationHeader::Padding(raw, alignment);
    if (padding != oldPadding)
        memmove(static_cast<char*>(raw) + padding + 8, static_cast<char*>(raw) + oldPadding + 8, oldSize < size ? oldSize : size);
    void* moved = AllocationHeader::Write(raw, size, alignment, m_AllocatorIdentifier);
    // The data now lives only here: when no bitmap node can be had it is still handed back, and
    // a later free of it is refused and logged as a pointer nobody owns.
    RegisterBlock(moved);
    return moved;
}

template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    UnregisterBlock(ptr);
    LLAlloc::Free(AllocationHeader::RawStart(ptr));
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::Contains(const void* ptr)
{
    return m_Bitmap.Contains(ptr);
}

template<class LLAlloc>
size_t TarnuDefaultAllocator<LLAlloc>::RequestedSize(const void* ptr) const
{
    return AllocationHeader::RequestedSize(ptr);
}

template class TarnuDefaultAllocator<LowLevelAllocator>;
