#pragma once
// The default heap: blocks with the allocation header, statistics and an exact record of live
// block addresses, so that Contains is a lookup. Small requests (below 8 KB at alignment 16)
// come from the small-block cache's slabs and per-thread free lists; the others are C library
// blocks (through the low-level policy) recorded in a bitmap of live addresses. No lock is shared
// by the threads that allocate: the C library heap is thread-safe, the bitmap takes and clears
// bits atomically (and locks only to make or release its nodes), the small-block cache works on
// the calling thread's lists, and the statistics are counted per thread. Overhead counts every
// block's header and the bitmap's nodes; reserved bytes are used plus overhead.

#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/LowLevelAllocator.h"
#include "Runtime/Utilities/PointerBitmap.h"
#include "Runtime/Utilities/ShardedAllocationStatistics.h"
#include "Runtime/Utilities/SmallBlockCache.h"

template<class LLAlloc>
class TarnuDefaultAllocator : public BaseAllocator
{
public:
    explicit TarnuDefaultAllocator(const char* name);
    // Blocks still live (freed late, after the memory manager's shutdown) stay readable: their
    // slabs are then left mapped, as their C library blocks are left allocated.
    ~TarnuDefaultAllocator() override;

    void* Allocate(size_t size, size_t alignment) override;
    void* AllocateZeroed(size_t size, size_t alignment) override;
    // On failure the old block stays valid and owned.
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    // Small blocks straight from the calling thread's list, counted once.
    size_t AllocateBatch(size_t size, size_t alignment, size_t count, void** blocks) override;
    void Deallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    bool DeallocateIfOwned(void* ptr) override;
    // Small blocks only: a C library block that was freed leaves no trace.
    bool IsFreedBlock(const void* ptr) override;
    size_t RequestedSize(const void* ptr) const override;

    // The common cases of Allocate at alignment 16 and of DeallocateIfOwned, inline and without a
    // call for the memory manager's entry points: a small block from (back to) the thread's list
    // counted in its own statistics shard; null (false), changing nothing, when the full path must
    // serve it (a refill, a batch handed on, a peak update, a first use on the thread).
    void* TryAllocateSmall(size_t size)
    {
        // A cache without a thread-list slot has no attached lists, so the size is all to check.
        SmallBlockCache::FreeList* list = size <= SmallBlockCache::kLargestSize ? m_Small.ReadyListFor(size) : nullptr;
        if (list == nullptr || !m_Statistics.TryRegisterAllocation(size, kSmallBlockOverhead))
            return nullptr;
        return m_Small.TakeFrom(*list, size);
    }
    bool TryDeallocateSmall(void* ptr)
    {
        if (m_Small.Classify(ptr) != SmallBlockCache::kLive)
            return false;
        SmallBlockCache::FreeList* list = m_Small.RoomyListOf(ptr);
        if (list == nullptr || !m_Statistics.TryRegisterDeallocation(AllocationHeader::RequestedSize(ptr), kSmallBlockOverhead))
            return false;
        m_Small.PutInto(*list, ptr);
        return true;
    }

    size_t UsedBytes() const override { return m_Statistics.UsedBytes(); }
    size_t UsedAndOverheadBytes() const override { return m_Statistics.UsedBytes() + OverheadBytes(); }
    size_t ReservedBytes() const override { return UsedAndOverheadBytes(); }
    size_t PeakUsedBytes() const override { return m_Statistics.PeakUsedBytes(); }
    uint32_t GetAllocationCount() const override { return uint32_t(m_Statistics.AllocationCount()); }

private:
    // Statistics and the bitmap entry of a block; false when no bitmap node could be had.
    bool RegisterBlock(void* ptr);
    void UnregisterBlock(const void* ptr);
    void DeallocateLarge(void* ptr);
    // DeallocateIfOwned for an address outside the small-block cache, out of line.
    __attribute__((noinline)) bool DeallocateLargeIfOwned(void* ptr);
    // Allocate's body over a raw region of the C library (zero-filled or not).
    void* AllocateFrom(void* raw, size_t size, size_t alignment);
    // Bookkeeping bytes of a block at alignment 16, as AllocationHeader::Overhead counts them.
    static const size_t kSmallBlockOverhead = (size_t(1) << 4) + 11;
    static_assert(kSmallBlockOverhead == ShardedAllocationStatistics::kUsualOverhead, "small blocks are the statistics' usual block");

    // A small block counted in the statistics, or null when the cache has none.
    void* AllocateSmall(size_t size)
    {
        void* ptr = m_Small.Allocate(size);
        if (ptr != nullptr)
            m_Statistics.RegisterAllocation(size, kSmallBlockOverhead);
        return ptr;
    }
    void* ReallocateSmall(void* ptr, size_t size, size_t alignment);
    size_t OverheadBytes() const { return m_Statistics.OverheadBytes() + m_Bitmap.NodeBytes(); }

    PointerBitmap m_Bitmap;
    ShardedAllocationStatistics m_Statistics;
    SmallBlockCache m_Small;
};

extern template class TarnuDefaultAllocator<LowLevelAllocator>;
