#pragma once
// The memory manager: maps every memory label to one allocator, gives each thread its own
// temporary stack allocator, keeps the frees that other threads may not perform for the main
// thread, and reports running out of memory. It and the allocators it makes itself live in one
// static arena, so that it never allocates its own bookkeeping from an allocator it manages.
// Reach it through GetMemorySystem (MemoryManager.h).

#include <atomic>
#include <cstddef>
#include <string>

#include "Runtime/Utilities/DeferredFreeQueue.h"
#include "Runtime/Utilities/MemoryLabels.h"
#include "Runtime/Utilities/TarnuDefaultAllocator.h"

class BaseAllocator;
class StackAllocator;
class TLSAllocator;

class MemorySystem
{
public:
    // Every label is served by the fallback heap until InitializeAllocators.
    MemorySystem();
    MemorySystem(const MemorySystem&) = delete;
    MemorySystem& operator=(const MemorySystem&) = delete;

    // Builds the six registered allocators and the routing table (once, on the main thread).
    void InitializeAllocators();
    // Thread start: on the main thread the allocators are set up first; every thread gets its
    // 64 KB temporary stack allocator.
    void ThreadInitialize();
    // Thread end: a thread's temporary allocator is deleted; on the main thread this is shutdown
    // (all labels back to the fallback heap, later frees of unknown pointers ignored).
    void ThreadCleanup();

    // A small block of a named label that a default heap serves is made (freed) inline, without
    // the routing, when the heap's common case serves it; every other request takes the routed path.
    void* Allocate(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
    {
        void* ptr = alignment <= 16 ? TryAllocateSmall(size, label) : nullptr;
        return ptr != nullptr ? ptr : AllocateRouted(false, size, alignment, label, options, file, line);
    }
    void Deallocate(void* ptr, MemoryLabel label)
    {
        if (!TryDeallocateSmall(ptr, label))
            DeallocateRouted(ptr, label);
    }
    // The inline parts: a block at alignment 16 (null when the routed path must serve it), a free
    // (false when the routed path must perform it).
    void* TryAllocateSmall(size_t size, MemoryLabel label)
    {
        TarnuDefaultAllocator<LowLevelAllocator>* heap = SmallBlockHeapOf(label);
        return heap != nullptr ? heap->TryAllocateSmall(size) : nullptr;
    }
    bool TryDeallocateSmall(void* ptr, MemoryLabel label)
    {
        TarnuDefaultAllocator<LowLevelAllocator>* heap = SmallBlockHeapOf(label);
        return heap != nullptr && heap->TryDeallocateSmall(ptr);
    }
    // The routed paths (Allocate of zero-filled blocks too), out of line.
    void* AllocateRouted(bool zeroed, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);
    void DeallocateRouted(void* ptr, MemoryLabel label);
    // Up to count blocks of one size under the label, the label's allocator found once; the number
    // made, without a report when it falls short (the caller allocates the rest one by one).
    // Temporary labels are not batched: 0.
    size_t AllocateBatch(size_t size, size_t alignment, MemoryLabel label, size_t count, void** blocks);
    // The same for a block of zero bytes.
    void* AllocateZeroed(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);
    void* Reallocate(void* ptr, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line);

    // The allocator serving a label on the calling thread (a temporary label on a thread without a
    // temporary allocator is served by the allocator of "Default"); null above 172.
    BaseAllocator* GetAllocatorForLabel(MemoryLabel label) const;
    // The first registered allocator usable on this thread that holds ptr, else the fallback when it
    // holds it, else null.
    BaseAllocator* FindOwningAllocator(const void* ptr) const;
    // Frees ptr (freed under label) through whichever allocator owns it. A pointer nobody owns is
    // never handed to the C library: it is logged once with the label and left alone (silently
    // after shutdown).
    void DeallocateAnywhere(void* ptr, MemoryLabel label);

    size_t QueryTempAllocatorUsage() const;
    size_t GetTotalUsedBytes() const;
    size_t GetProfilerLabelUsedBytes() const;
    void ReleaseDeferredFreeQueue();
    // Called around the liveness walk of unused-asset collection; nothing to do.
    void BeginLivenessWalkHook() {}
    void EndLivenessWalkHook() {}
    // Appends the used, peak and reserved bytes of every registered allocator.
    void PrintMemoryOverview(std::string& text) const;
    // Writes the out-of-memory report to the console and the log.
    void OutOfMemoryError(size_t size, size_t alignment, MemoryLabel label, int line, const char* file) const;

    bool IsInitialized() const { return m_Initialized; }
    bool IsShutDown() const { return m_ShutDown; }
    int GetRegisteredAllocatorCount() const { return m_RegisteredCount; }
    BaseAllocator* GetRegisteredAllocator(int index) const { return m_Registered[index]; }
    BaseAllocator* GetFallbackAllocator() const { return m_Fallback; }
    DeferredFreeQueue* GetDeferredFreeQueue() const { return m_DeferredFreeQueue; }

    static const size_t kTempAllocatorBlockSize = 65536;
    static const int kMaxRegisteredAllocators = 16;
    static const int kMaxThreadTempAllocators = 128;

private:
    void RegisterAllocator(BaseAllocator* allocator);
    // The default heap of a named label while no deferred frees wait (so that none is due for a
    // flush); null for every other label and before the allocators are set up or after shutdown.
    TarnuDefaultAllocator<LowLevelAllocator>* SmallBlockHeapOf(MemoryLabel label) const
    {
        if (uint32_t(label) >= uint32_t(kNamedMemoryLabelCount))
            return nullptr;
        TarnuDefaultAllocator<LowLevelAllocator>* heap = m_SmallBlockHeaps[label];
        return heap != nullptr && !m_DeferredFreeQueue->IsPending() ? heap : nullptr;
    }
    // The main thread flushes the queue before using an allocator other than the thread-temp one.
    void FlushDeferredFreesIfDue(const BaseAllocator* allocator);
    // Frees a pointer that the label's allocator does not hold: at once on the main thread or when
    // the fallback holds it, else through the queue.
    void DeallocateForeign(void* ptr, MemoryLabel label);
    void RefuseUnownedPointer(const void* ptr, MemoryLabel label) const;

    TLSAllocator* m_ThreadTempAllocator;
    BaseAllocator* m_Fallback;
    BaseAllocator* m_Registered[kMaxRegisteredAllocators];
    int m_RegisteredCount;
    std::atomic<StackAllocator*> m_ThreadTempStacks[kMaxThreadTempAllocators];
    // The block of each recorded stack, so that any thread can tell whose temporary memory a
    // pointer is without touching a stack that its thread may be deleting.
    std::atomic<const char*> m_ThreadTempBlocks[kMaxThreadTempAllocators];
    bool m_Initialized;
    bool m_ShutDown;
    DeferredFreeQueue* m_DeferredFreeQueue;
    BaseAllocator* m_LabelAllocators[kMemLabelCount];
    // Filled once the queue exists (so the inline path never finds it missing), emptied first at
    // shutdown.
    TarnuDefaultAllocator<LowLevelAllocator>* m_SmallBlockHeaps[kNamedMemoryLabelCount];
};
