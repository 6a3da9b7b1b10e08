#include "Runtime/Utilities/DynamicHeapAllocator.h"

#include <cstring>

#include "Runtime/Utilities/AllocationHeader.h"
#include "Runtime/Utilities/BitMath.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/TLSF.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// The raw size rounded up as the heap's search rounds, so that the block found fits exactly.
size_t RoundAsSearch(size_t rawSize)
{
    if (rawSize <= 32)
        return rawSize;
    size_t step = size_t(1) << (Log2Floor(rawSize) - 5);
    return (rawSize + step - 1) & ~(step - 1);
}
}

// Holds the mutex for the scope when the condition is true.
template<class LLAlloc>
class DynamicHeapAllocator<LLAlloc>::HeapLock
{
public:
    HeapLock(RecursiveMutex& mutex, bool lock) : m_Mutex(lock ? &mutex : nullptr)
    {
        if (m_Mutex != nullptr)
            m_Mutex->Lock();
    }
    ~HeapLock()
    {
        if (m_Mutex != nullptr)
            m_Mutex->Unlock();
    }

private:
    RecursiveMutex* m_Mutex;
};

template<class LLAlloc>
DynamicHeapAllocator<LLAlloc>::DynamicHeapAllocator(size_t poolSize, size_t splitSize, bool useLocking, const char* name)
    : BaseAllocator(name), m_SplitSize(splitSize), m_UseLocking(useLocking), m_PoolSize(poolSize), m_LargeAllocations(nullptr)
{
    m_SmallPools.prev = m_SmallPools.next = &m_SmallPools;
    m_LargePools.prev = m_LargePools.next = &m_LargePools;
}

template<class LLAlloc>
DynamicHeapAllocator<LLAlloc>::~DynamicHeapAllocator()
{
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        Pool* lists[2] = {&m_SmallPools, &m_LargePools};
        for (Pool* list : lists)
        {
            while (list->next != list)
                ReleasePool(list->next);
        }
    }
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::Unlink(Pool* pool)
{
    pool->prev->next = pool->next;
    pool->next->prev = pool->prev;
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::PushFront(Pool* list, Pool* pool)
{
    pool->prev = list;
    pool->next = list->next;
    list->next->prev = pool;
    list->next = pool;
}

template<class LLAlloc>
typename DynamicHeapAllocator<LLAlloc>::Pool* DynamicHeapAllocator<LLAlloc>::CreatePool(Pool* list, size_t size)
{
    size_t poolSize = m_PoolSize;
    char* memory = static_cast<char*>(LLAlloc::Malloc(poolSize));
    while (memory == nullptr && poolSize / 2 > 2 * size)
    {
        poolSize /= 2;
        memory = static_cast<char*>(LLAlloc::Malloc(poolSize));
    }
    if (memory == nullptr)
        return nullptr;
    Pool* pool = static_cast<Pool*>(LLAlloc::Malloc(sizeof(Pool)));
    void* heap = pool != nullptr ? tlsf_create(memory, poolSize) : nullptr;
    if (heap == nullptr)
    {
        LLAlloc::Free(pool);
        LLAlloc::Free(memory);
        return nullptr;
    }
    pool->start = memory;
    pool->size = poolSize;
    pool->isPool = true;
    pool->heap = heap;
    pool->blockCount = 0;
    pool->requestedBytes = 0;
    RecursiveMutex::AutoLock lock(m_Mutex);
    if (!m_Regions.Insert(pool))
    {
        tlsf_dispose(heap);
        LLAlloc::Free(pool);
        LLAlloc::Free(memory);
        return nullptr;
    }
    m_ReservedBytes += poolSize;
    PushFront(list, pool);
    return pool;
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::ReleasePool(Pool* pool)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    Unlink(pool);
    m_Regions.Erase(pool);
    m_ReservedBytes -= pool->size;
    tlsf_dispose(pool->heap);
    LLAlloc::Free(pool->start);
    LLAlloc::Free(pool);
}

template<class LLAlloc>
void* DynamicHeapAllocator<LLAlloc>::AllocateFromPools(Pool* list, size_t rawSize, size_t size, Pool** from)
{
    Pool* first = list->next;
    if (first != list)
    {
        if (void* raw = tlsf_allocate(first->heap, rawSize))
        {
            *from = first;
            return raw;
        }
    }
    for (Pool* pool = list->prev; pool != list && pool != first; pool = pool->prev)
    {
        if (void* raw = tlsf_allocate(pool->heap, rawSize))
        {
            RecursiveMutex::AutoLock lock(m_Mutex);
            Unlink(pool);
            PushFront(list, pool);
            *from = pool;
            return raw;
        }
    }
    Pool* fresh = CreatePool(list, size);
    if (fresh == nullptr)
        return nullptr;
    *from = fresh;
    return tlsf_allocate(fresh->heap, rawSize);
}

template<class LLAlloc>
void* DynamicHeapAllocator<LLAlloc>::AllocateLarge(size_t rawSize, size_t size, LargeAllocation** record)
{
    LargeAllocation* large = static_cast<LargeAllocation*>(LLAlloc::Malloc(sizeof(LargeAllocation)));
    void* raw = large != nullptr ? LLAlloc::Malloc(rawSize) : nullptr;
    RecursiveMutex::AutoLock lock(m_Mutex);
    if (raw != nullptr)
    {
        large->start = static_cast<char*>(raw);
        large->size = rawSize;
        large->isPool = false;
        large->requested = size;
    }
    if (raw == nullptr || !m_Regions.Insert(large))
    {
        LLAlloc::Free(raw);
        LLAlloc::Free(large);
        PrintToConsole("DynamicHeapAllocator out of memory - Could not get memory for large allocation");
        return nullptr;
    }
    m_ReservedBytes += size;
    large->prev = nullptr;
    large->next = m_LargeAllocations;
    if (m_LargeAllocations != nullptr)
        m_LargeAllocations->prev = large;
    m_LargeAllocations = large;
    *record = large;
    return raw;
}

template<class LLAlloc>
void* DynamicHeapAllocator<LLAlloc>::Allocate(size_t size, size_t alignment)
{
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    HeapLock lock(m_Mutex, m_UseLocking);
    size_t rawSize = RoundAsSearch(AllocationHeader::RawSize(size, alignment));
    Pool* list = rawSize < m_SplitSize ? &m_SmallPools : &m_LargePools;
    Pool* pool = nullptr;
    LargeAllocation* large = nullptr;
    void* raw = size < m_PoolSize / 4 ? AllocateFromPools(list, rawSize, size, &pool) : nullptr;
    if (raw != nullptr)
    {
        ++pool->blockCount;
        pool->requestedBytes += size;
    }
    else
    {
        // A fresh pool that could not serve the request stays empty: give it back.
        if (pool != nullptr && pool->blockCount == 0)
            ReleasePool(pool);
        raw = AllocateLarge(rawSize, size, &large);
        if (raw == nullptr)
            return nullptr;
    }
    void* ptr = AllocationHeader::Write(raw, size, alignment, m_AllocatorIdentifier);
    RegisterAllocation(size, AllocationHeader::Overhead(ptr));
    if (large != nullptr)
        large->ptr = ptr;
    return ptr;
}

template<class LLAlloc>
typename DynamicHeapAllocator<LLAlloc>::Pool* DynamicHeapAllocator<LLAlloc>::FindPool(const void* raw) const
{
    Region* region = static_cast<Region*>(m_Regions.Find(raw));
    return region != nullptr && region->isPool ? static_cast<Pool*>(region) : nullptr;
}

template<class LLAlloc>
typename DynamicHeapAllocator<LLAlloc>::LargeAllocation* DynamicHeapAllocator<LLAlloc>::FindLarge(const void* raw) const
{
    Region* region = static_cast<Region*>(m_Regions.Find(raw));
    if (region == nullptr || region->isPool || region->start != raw)
        return nullptr;
    return static_cast<LargeAllocation*>(region);
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::ReleaseLarge(LargeAllocation* large)
{
    if (large->prev != nullptr)
        large->prev->next = large->next;
    else
        m_LargeAllocations = large->next;
    if (large->next != nullptr)
        large->next->prev = large->prev;
    m_Regions.Erase(large);
    m_ReservedBytes -= large->requested;
    LLAlloc::Free(large->start);
    LLAlloc::Free(large);
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    HeapLock lock(m_Mutex, m_UseLocking);
    void* raw = AllocationHeader::RawStart(ptr);
    size_t size = AllocationHeader::RequestedSize(ptr);
    if (Pool* pool = FindPool(raw))
    {
        RegisterDeallocation(size, AllocationHeader::Overhead(ptr));
        --pool->blockCount;
        pool->requestedBytes -= size;
        tlsf_release(pool->heap, raw);
        if (pool->blockCount == 0)
            ReleasePool(pool);
        return;
    }
    RecursiveMutex::AutoLock listLock(m_Mutex);
    LargeAllocation* large = FindLarge(raw);
    if (large == nullptr)
    {
        WriteLogEntry("Could not find reallocpointer in LargeAllocationlist", 0, "", 286, kLogModeError, 0, 0);
        return;
    }
    RegisterDeallocation(size, AllocationHeader::Overhead(ptr));
    ReleaseLarge(large);
}

template<class LLAlloc>
void* DynamicHeapAllocator<LLAlloc>::Reallocate(void* ptr, size_t size, size_t alignment)
{
    if (ptr == nullptr)
        return Allocate(size, alignment);
    if (!AllocationHeader::CanDescribe(size, alignment))
        return nullptr;
    HeapLock lock(m_Mutex, m_UseLocking);
    void* raw = AllocationHeader::RawStart(ptr);
    size_t oldSize = AllocationHeader::RequestedSize(ptr);
    if (Pool* pool = FindPool(raw))
    {
        size_t oldPadding = AllocationHeader::PaddingOf(ptr);
        size_t oldOverhead = AllocationHeader::Overhead(ptr);
        char* resized = static_cast<char*>(tlsf_resize(pool->heap, raw, AllocationHeader::RawSizeForResize(ptr, size, alignment)));
        if (resized != nullptr)
        {
            RegisterDeallocation(oldSize, oldOverhead);
            size_t padding = AllocationHeader::Padding(resized, alignment);
            if (padding != oldPadding)
                memmove(resized + padding + 8, resized + oldPadding + 8, oldSize < size ? oldSize : size);
            void* moved = AllocationHeader::Write(resized, size, alignment, m_AllocatorIdentifier);
            RegisterAllocation(size, AllocationHeader::Overhead(moved));
            pool->requestedBytes += size;
            pool->requestedBytes -= oldSize;
            return moved;
        }
    }
    void* moved = Allocate(size, alignment);
    if (moved == nullptr)
        return nullptr;
    memcpy(moved, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return moved;
}

template<class LLAlloc>
bool DynamicHeapAllocator<LLAlloc>::Contains(const void* ptr)
{
    HeapLock lock(m_Mutex, m_UseLocking || !IsMainThread());
    Region* region = static_cast<Region*>(m_Regions.Find(ptr));
    if (region == nullptr)
        return false;
    return region->isPool || static_cast<LargeAllocation*>(region)->ptr == ptr;
}

template<class LLAlloc>
bool DynamicHeapAllocator<LLAlloc>::VerifyHeap()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    int faults = 0;
    Pool* lists[2] = {&m_SmallPools, &m_LargePools};
    for (Pool* list : lists)
        for (Pool* pool = list->next; pool != list; pool = pool->next)
            faults += tlsf_verify(pool->heap);
    return faults == 0;
}

namespace
{
struct BlockCounter
{
    uint32_t* counts;
    int n;
    bool used;
};

void CountBlock(void*, size_t size, int used, void* user)
{
    BlockCounter* counter = static_cast<BlockCounter*>(user);
    if (bool(used) != counter->used || size == 0)
        return;
    int index = Log2Floor(size);
    ++counter->counts[index < counter->n - 1 ? index : counter->n - 1];
}
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::CountBlocks(uint32_t* counts, int n, bool used)
{
    if (n <= 0)
        return;
    BlockCounter counter = {counts, n, used};
    RecursiveMutex::AutoLock lock(m_Mutex);
    Pool* lists[2] = {&m_SmallPools, &m_LargePools};
    for (Pool* list : lists)
        for (Pool* pool = list->next; pool != list; pool = pool->next)
            tlsf_visit_blocks(pool->heap, CountBlock, &counter);
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::CountFreeBlocksBySize(uint32_t* counts, int n)
{
    for (int i = 0; i < n; ++i)
        counts[i] = 0;
    CountBlocks(counts, n, false);
}

template<class LLAlloc>
void DynamicHeapAllocator<LLAlloc>::CountUsedBlocksBySize(uint32_t* counts, int n)
{
    CountBlocks(counts, n, true);
}

template<class LLAlloc>
size_t DynamicHeapAllocator<LLAlloc>::RequestedSize(const void* ptr) const
{
    return AllocationHeader::RequestedSize(ptr);
}

template<class LLAlloc>
int DynamicHeapAllocator<LLAlloc>::GetPoolCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    int count = 0;
    const Pool* lists[2] = {&m_SmallPools, &m_LargePools};
    for (const Pool* list : lists)
        for (const Pool* pool = list->next; pool != list; pool = pool->next)
            ++count;
    return count;
}

template<class LLAlloc>
int DynamicHeapAllocator<LLAlloc>::GetLargeAllocationCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    int count = 0;
    for (const LargeAllocation* large = m_LargeAllocations; large != nullptr; large = large->next)
        ++count;
    return count;
}

template class DynamicHeapAllocator<LowLevelAllocator>;
