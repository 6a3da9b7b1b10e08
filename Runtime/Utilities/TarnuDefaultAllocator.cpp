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
    RecursiveMutex::AutoLock lock(m_Mutex);
    size_t nodeBytes = m_Bitmap.NodeBytes();
    if (!m_Bitmap.Insert(ptr))
        return false;
    size_t size = AllocationHeader::RequestedSize(ptr);
    size_t overhead = AllocationHeader::Overhead(ptr) + m_Bitmap.NodeBytes() - nodeBytes;
    RegisterAllocation(size, overhead);
    m_ReservedBytes += size + overhead;
    return true;
}

template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::UnregisterBlock(const void* ptr, size_t size, size_t blockOverhead)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    size_t nodeBytes = m_Bitmap.NodeBytes();
    m_Bitmap.Erase(ptr);
    size_t overhead = blockOverhead + nodeBytes - m_Bitmap.NodeBytes();
    RegisterDeallocation(size, overhead);
    m_ReservedBytes -= size + overhead;
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::Allocate(size_t size, size_t alignment)
{
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    void* raw = LLAlloc::Malloc(AllocationHeader::RawSize(size, alignment));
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
    // Held throughout, so that the old address cannot be handed out and registered by another
    // thread before its bit is cleared here.
    RecursiveMutex::AutoLock lock(m_Mutex);
    size_t oldSize = AllocationHeader::RequestedSize(ptr);
    size_t oldPadding = AllocationHeader::PaddingOf(ptr);
    size_t oldOverhead = AllocationHeader::Overhead(ptr);
    void* raw = LLAlloc::Realloc(AllocationHeader::RawStart(ptr), AllocationHeader::RawSizeForResize(ptr, size, alignment));
    if (raw == nullptr)
        return nullptr;
    UnregisterBlock(ptr, oldSize, oldOverhead);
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
    UnregisterBlock(ptr, AllocationHeader::RequestedSize(ptr), AllocationHeader::Overhead(ptr));
    LLAlloc::Free(AllocationHeader::RawStart(ptr));
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::Contains(const void* ptr)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Bitmap.Contains(ptr);
}

template<class LLAlloc>
size_t TarnuDefaultAllocator<LLAlloc>::RequestedSize(const void* ptr) const
{
    return AllocationHeader::RequestedSize(ptr);
}

template class TarnuDefaultAllocator<LowLevelAllocator>;
