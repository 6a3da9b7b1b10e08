#pragma once
// The interface through which the memory manager serves a memory label, with the statistics that
// every allocator keeps (used bytes are the sum of the requested sizes of the live blocks).

#include <cstddef>
#include <cstdint>

class BaseAllocator
{
public:
    explicit BaseAllocator(const char* name);
    virtual ~BaseAllocator() {}

    virtual void* Allocate(size_t size, size_t alignment) = 0;
    // A block of zero bytes; allocators over the C library take it zero-filled from there, so that
    // large blocks are not written out at once.
    virtual void* AllocateZeroed(size_t size, size_t alignment);
    virtual void* Reallocate(void* ptr, size_t size, size_t alignment);
    // Up to count blocks of one size into blocks; the number made (fewer when memory ran out).
    virtual size_t AllocateBatch(size_t size, size_t alignment, size_t count, void** blocks);
    virtual void Deallocate(void* ptr) = 0;
    // True when ptr is a live block of this allocator.
    virtual bool Contains(const void* ptr) = 0;
    // Contains, then Deallocate when it holds; allocators that can answer both at once override it.
    virtual bool DeallocateIfOwned(void* ptr);
    // True when ptr is where a block of this allocator started that is free now (freed a second time).
    virtual bool IsFreedBlock(const void* ptr) { (void)ptr; return false; }
    virtual bool IsUsableOnThisThread() const { return true; }
    virtual bool VerifyHeap() { return true; }

    virtual size_t UsedBytes() const { return m_UsedBytes; }
    virtual size_t UsedAndOverheadBytes() const { return m_UsedBytes + m_OverheadBytes; }
    virtual size_t ReservedBytes() const { return m_ReservedBytes; }
    virtual size_t PeakUsedBytes() const { return m_PeakUsedBytes; }
    // Histograms of block counts by floor(log2(block size)), the last counter taking the rest.
    virtual void CountFreeBlocksBySize(uint32_t* counts, int n) { (void)counts; (void)n; }
    virtual void CountUsedBlocksBySize(uint32_t* counts, int n) { (void)counts; (void)n; }
    // The size requested for a block (0 when the allocator keeps none).
    virtual size_t RequestedSize(const void* ptr) const { (void)ptr; return 0; }
    virtual void* BlockRecordOf(const void* ptr) { (void)ptr; return nullptr; }
    virtual bool IsActive() const { return true; }
    virtual const char* GetName() const { return m_Name; }
    // Gives the calling thread its own allocator (thread-forwarding allocators only).
    virtual void AssignThreadAllocator(BaseAllocator* allocator) { (void)allocator; }

    virtual uint32_t GetAllocationCount() const { return m_AllocationCount; }

    uint32_t GetAllocatorIdentifier() const { return m_AllocatorIdentifier; }

protected:
    void RegisterAllocation(size_t size, size_t overhead)
    {
        m_UsedBytes += size;
        m_OverheadBytes += overhead;
        if (m_UsedBytes > m_PeakUsedBytes)
            m_PeakUsedBytes = m_UsedBytes;
        ++m_AllocationCount;
    }
    void RegisterDeallocation(size_t size, size_t overhead)
    {
        m_UsedBytes -= size;
        m_OverheadBytes -= overhead;
        --m_AllocationCount;
    }

    const char* m_Name;
    uint32_t m_AllocatorIdentifier;
    size_t m_UsedBytes;
    size_t m_ReservedBytes;
    size_t m_OverheadBytes;
    size_t m_PeakUsedBytes;
    uint32_t m_AllocationCount;
};
