/*
 * Serves a request from the small-block cache when it can and from the C library otherwise, and
 * takes a block back by the same split. For a pointer, Classify picks the route: only addresses
 * outside the cache's slabs go on to the bitmap and the C library. A large block comes in through
 * AllocateFrom, which writes the header before RegisterBlock reads it, and leaves through
 * DeallocateLarge. The statistics are reduced by the size found in the header, so the header must
 * stay intact while the block lives.
 */
#include "Runtime/Utilities/TarnuDefaultAllocator.h"

#include <cstring>

#include "Runtime/Utilities/AllocationHeader.h"

template<class LLAlloc>
TarnuDefaultAllocator<LLAlloc>::TarnuDefaultAllocator(const char* name) : BaseAllocator(name), m_Small(m_AllocatorIdentifier)
{
}

template<class LLAlloc>
TarnuDefaultAllocator<LLAlloc>::~TarnuDefaultAllocator()
{
    if (m_Statistics.AllocationCount() != 0)
        m_Small.KeepSegmentsMapped();
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::RegisterBlock(void* ptr)
{
    // The bitmap comes first: when it has no node, nothing has been counted and there is nothing
    // to undo.
    if (!m_Bitmap.Insert(ptr))
        return false;
    m_Statistics.RegisterAllocation(AllocationHeader::RequestedSize(ptr), AllocationHeader::Overhead(ptr));
    return true;
}

// Reads the header, so it must run while the raw memory is still allocated.
template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::UnregisterBlock(const void* ptr)
{
    m_Bitmap.Erase(ptr);
    m_Statistics.RegisterDeallocation(AllocationHeader::RequestedSize(ptr), AllocationHeader::Overhead(ptr));
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::Allocate(size_t size, size_t alignment)
{
    if (m_Small.Serves(size, alignment))
    {
        // When the cache has no block to give, the request falls through to the C library path.
        if (void* ptr = AllocateSmall(size))
            return ptr;
    }
    // Asked before RawSize, so that a request the header cannot describe never reaches the C
    // library.
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    return AllocateFrom(LLAlloc::Malloc(AllocationHeader::RawSize(size, alignment)), size, alignment);
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::AllocateZeroed(size_t size, size_t alignment)
{
    if (m_Small.Serves(size, alignment))
    {
        // A slot may hold an earlier block's data, so the requested bytes are cleared here; the
        // large path gets its zeros from Calloc.
        if (void* ptr = AllocateSmall(size))
            return memset(ptr, 0, size);
    }
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    return AllocateFrom(LLAlloc::Calloc(1, AllocationHeader::RawSize(size, alignment)), size, alignment);
}

template<class LLAlloc>
size_t TarnuDefaultAllocator<LLAlloc>::AllocateBatch(size_t size, size_t alignment, size_t count, void** blocks)
{
    if (!m_Small.Serves(size, alignment))
        return BaseAllocator::AllocateBatch(size, alignment, count, blocks);
    // The cache may make fewer blocks than asked for; only those made are counted and reported.
    const size_t made = m_Small.AllocateBatch(size, count, blocks);
    m_Statistics.RegisterAllocations(made, size, kSmallBlockOverhead);
    return made;
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::AllocateFrom(void* raw, size_t size, size_t alignment)
{
    if (raw == nullptr)
        return nullptr;
    void* ptr = AllocationHeader::Write(raw, size, alignment, m_AllocatorIdentifier);
    // An unregistered block would be refused by Contains and DeallocateIfOwned, so the raw region
    // is given back instead.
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
    switch (m_Small.Classify(ptr))
    {
    case SmallBlockCache::kLive:
        return ReallocateSmall(ptr, size, alignment);
    case SmallBlockCache::kNotLive:
    case SmallBlockCache::kFreed:
        return nullptr;
    case SmallBlockCache::kOutside:
        break;
    }
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    // Unregistered first, so that once the C library may hand the old address out again to
    // another thread, nothing here refers to it any more.
    size_t oldSize = AllocationHeader::RequestedSize(ptr);
    // Read now because Realloc may release the old block together with its header.
    size_t oldPadding = AllocationHeader::PaddingOf(ptr);
    UnregisterBlock(ptr);
    void* raw = LLAlloc::Realloc(AllocationHeader::RawStart(ptr), AllocationHeader::RawSizeForResize(ptr, size, alignment));
    if (raw == nullptr)
    {
        // A failed Realloc leaves the old block and its header in place, so it can be registered
        // again from them.
        RegisterBlock(ptr);
        return nullptr;
    }
    size_t padding = AllocationHeader::Padding(raw, alignment);
    // Realloc keeps bytes at their offset from the raw start, but the padding the alignment needs
    // depends on the new address. If it goes from 8 to 24, the data moves from raw + 16 to raw +
    // 32. This precedes Write, whose header could land on data still at the old offset.
    if (padding != oldPadding)
        memmove(static_cast<char*>(raw) + padding + 8, static_cast<char*>(raw) + oldPadding + 8, oldSize < size ? oldSize : size);
    void* moved = AllocationHeader::Write(raw, size, alignment, m_AllocatorIdentifier);
    // The data now lives only here: when no bitmap node can be had it is still handed back, and
    // a later free of it is refused and logged as a pointer nobody owns.
    RegisterBlock(moved);
    return moved;
}

template<class LLAlloc>
void* TarnuDefaultAllocator<LLAlloc>::ReallocateSmall(void* ptr, size_t size, size_t alignment)
{
    const size_t oldSize = AllocationHeader::RequestedSize(ptr);
    if (alignment == SmallBlockCache::kAlignment && size <= SmallBlockCache::CapacityOf(ptr))
    {
        // Resized within its slot.
        m_Statistics.RegisterDeallocation(oldSize, kSmallBlockOverhead);
        // The old size leaves the statistics before the new one enters, so used bytes never hold
        // both: 100 to 120 peaks at 120 for this block, not 220.
        AllocationHeader::WriteAligned16(static_cast<char*>(ptr) - 16, size, m_AllocatorIdentifier);
        m_Statistics.RegisterAllocation(size, kSmallBlockOverhead);
        return ptr;
    }
    // The old block is released only after the copy, so a failed allocation leaves it untouched.
    // The new block may come from either source.
    void* moved = Allocate(size, alignment);
    if (moved == nullptr)
        return nullptr;
    memcpy(moved, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return moved;
}

template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::Deallocate(void* ptr)
{
    // An outside address is freed without a bitmap lookup, so it must be a live block of this
    // heap; DeallocateIfOwned is the checked form.
    if (ptr != nullptr && m_Small.Classify(ptr) == SmallBlockCache::kOutside)
        DeallocateLarge(ptr);
    else if (ptr != nullptr)
        DeallocateIfOwned(ptr); // a small block already free is never listed twice
}

template<class LLAlloc>
void TarnuDefaultAllocator<LLAlloc>::DeallocateLarge(void* ptr)
{
    // Erased before Free: afterwards another thread may receive the same address, and its new
    // entry would be the one erased.
    UnregisterBlock(ptr);
    LLAlloc::Free(AllocationHeader::RawStart(ptr));
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::DeallocateIfOwned(void* ptr)
{
    switch (m_Small.Classify(ptr))
    {
    case SmallBlockCache::kLive:
        m_Statistics.RegisterDeallocation(AllocationHeader::RequestedSize(ptr), kSmallBlockOverhead);
        m_Small.Deallocate(ptr);
        return true;
    case SmallBlockCache::kNotLive:
    case SmallBlockCache::kFreed:
        return false;
    case SmallBlockCache::kOutside:
        break;
    }
    return DeallocateLargeIfOwned(ptr);
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::DeallocateLargeIfOwned(void* ptr)
{
    // The header of an address is read only once the bitmap has confirmed the block.
    if (!m_Bitmap.Contains(ptr))
        return false;
    DeallocateLarge(ptr);
    return true;
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::Contains(const void* ptr)
{
    switch (m_Small.Classify(ptr))
    {
    case SmallBlockCache::kLive:
        return true;
    case SmallBlockCache::kNotLive:
    case SmallBlockCache::kFreed:
        return false;
    case SmallBlockCache::kOutside:
        break;
    }
    return m_Bitmap.Contains(ptr);
}

template<class LLAlloc>
bool TarnuDefaultAllocator<LLAlloc>::IsFreedBlock(const void* ptr)
{
    return m_Small.Classify(ptr) == SmallBlockCache::kFreed;
}

template<class LLAlloc>
size_t TarnuDefaultAllocator<LLAlloc>::RequestedSize(const void* ptr) const
{
    return AllocationHeader::RequestedSize(ptr);
}

// The member bodies are visible only in this source, so another low-level policy needs its own
// instantiation here.
template class TarnuDefaultAllocator<LowLevelAllocator>;
