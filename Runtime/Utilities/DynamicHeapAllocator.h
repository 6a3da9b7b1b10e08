#pragma once
// Pools of system memory, each managed by a TLSF heap, plus a list of large blocks for requests of
// at least a quarter of the pool size (or that no pool can serve). Blocks carry the allocation
// header. A pool whose last block is freed goes back to the system at once. Every pool and large
// block is registered in an address map, so that a free or Contains finds its owner in constant
// time however many pools there are.

#include "Runtime/Utilities/AddressRangeMap.h"
#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/LowLevelAllocator.h"
#include "Runtime/Utilities/Mutex.h"

template<class LLAlloc>
class DynamicHeapAllocator : public BaseAllocator
{
public:
    // Requests whose raw size is below splitSize use the small-pool list. With useLocking every
    // operation holds the mutex; without it only list changes do (and Contains off the main thread).
    DynamicHeapAllocator(size_t poolSize, size_t splitSize, bool useLocking, const char* name);
    ~DynamicHeapAllocator() override;
    DynamicHeapAllocator(const DynamicHeapAllocator&) = delete;
    DynamicHeapAllocator& operator=(const DynamicHeapAllocator&) = delete;

    void* Allocate(size_t size, size_t alignment) override;
    void* Reallocate(void* ptr, size_t size, size_t alignment) override;
    void Deallocate(void* ptr) override;
    // Anywhere in a pool's memory, or exactly a large block.
    bool Contains(const void* ptr) override;
    // True when every pool's heap verifies clean.
    bool VerifyHeap() override;
    void CountFreeBlocksBySize(uint32_t* counts, int n) override;
    void CountUsedBlocksBySize(uint32_t* counts, int n) override;
    size_t RequestedSize(const void* ptr) const override;

    int GetPoolCount() const;
    int GetLargeAllocationCount() const;

private:
    // What the address map holds: a pool's memory or a large block's raw region.
    struct Region : AddressRange
    {
        bool isPool;
    };
    struct Pool : Region
    {
        Pool* prev;
        Pool* next;
        void* heap;
        size_t blockCount;
        size_t requestedBytes;
    };
    struct LargeAllocation : Region
    {
        LargeAllocation* next;
        LargeAllocation* prev;
        void* ptr;
        size_t requested;
    };
    class HeapLock;

    static void Unlink(Pool* pool);
    static void PushFront(Pool* list, Pool* pool);
    void* AllocateFromPools(Pool* list, size_t rawSize, size_t size, Pool** from);
    Pool* CreatePool(Pool* list, size_t size);
    void ReleasePool(Pool* pool);
    void* AllocateLarge(size_t rawSize, size_t size, LargeAllocation** record);
    Pool* FindPool(const void* raw) const;
    LargeAllocation* FindLarge(const void* raw) const;
    void ReleaseLarge(LargeAllocation* large);
    void CountBlocks(uint32_t* counts, int n, bool used);

    size_t m_SplitSize;
    Pool m_SmallPools;
    Pool m_LargePools;
    mutable RecursiveMutex m_Mutex;
    bool m_UseLocking;
    size_t m_PoolSize;
    LargeAllocation* m_LargeAllocations;
    AddressRangeMap m_Regions;
};

extern template class DynamicHeapAllocator<LowLevelAllocator>;
