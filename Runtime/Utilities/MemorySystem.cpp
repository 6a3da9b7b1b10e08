/*
 * Routes each allocation, resize and free to the allocator that serves its label, and builds those
 * allocators in a static arena. Until the main thread's ThreadInitialize fills the routing table,
 * and again after its ThreadCleanup, all labels lead to the fallback heap. Temporary labels go
 * straight to the calling thread's stack when it has one; other requests look up the table. A free
 * that misses the label's allocator searches for the owner, and a worker thread queues such a free
 * unless the fallback heap holds the block. The main thread empties that queue on its next routed
 * request to an allocator other than the thread-temp one.
 */
#include "Runtime/Utilities/MemorySystem.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "Runtime/Utilities/DeferredFreeQueue.h"
#include "Runtime/Utilities/DynamicHeapAllocator.h"
#include "Runtime/Utilities/IphoneNewLabelAllocator.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/StackAllocator.h"
#include "Runtime/Utilities/TLSAllocator.h"
#include "Runtime/Utilities/TarnuDefaultAllocator.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
typedef TarnuDefaultAllocator<LowLevelAllocator> DefaultAllocator;
typedef DynamicHeapAllocator<LowLevelAllocator> FallbackAllocator;

const size_t kFallbackPoolSize = 1048576;
const size_t kOutOfMemoryReportCapacity = 30720;

// The static arena that holds the manager and every object it makes itself, by bump pointer.
// Slots start on cache lines: the allocators keep per-thread counters a line apart.
constexpr size_t kArenaAlignment = 64;
// Rounds up to a multiple of 64: 1 gives 64, 64 stays 64, 65 gives 128.
constexpr size_t ArenaSlot(size_t bytes) { return (bytes + kArenaAlignment - 1) & ~(kArenaAlignment - 1); }
// The sum has one term for each object NewInArena builds, with four default heaps: default, game
// object, gfx and profiler. An object added there needs its term here.
constexpr size_t kArenaSize = ArenaSlot(sizeof(MemorySystem)) + ArenaSlot(sizeof(FallbackAllocator)) +
                              ArenaSlot(sizeof(TLSAllocator)) + 4 * ArenaSlot(sizeof(DefaultAllocator)) +
                              ArenaSlot(sizeof(IphoneNewLabelAllocator)) + ArenaSlot(sizeof(DeferredFreeQueue));
alignas(kArenaAlignment) unsigned char s_Arena[kArenaSize];
size_t s_ArenaUsed = 0;

template<class T, class... Args>
T* NewInArena(Args&&... args)
{
    static_assert(alignof(T) <= kArenaAlignment, "arena slots are aligned to cache lines only");
    void* at = s_Arena + s_ArenaUsed;
    // The slot is claimed before the constructor runs because constructors nest: MemorySystem's
    // own constructor takes the next slot for the fallback heap. Advancing afterwards would place
    // that heap on top of the manager.
    s_ArenaUsed += ArenaSlot(sizeof(T));
    return new (at) T(std::forward<Args>(args)...);
}

// A text built in caller-provided memory, so that reports can be made when no memory is left.
class FixedText
{
public:
    FixedText(char* buffer, size_t capacity) : m_Buffer(buffer), m_Capacity(capacity), m_Length(0) { m_Buffer[0] = 0; }
    void Append(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list args;
        va_start(args, format);
        int written = vsnprintf(m_Buffer + m_Length, m_Capacity - m_Length, format, args);
        va_end(args);
        // vsnprintf returns the length the whole text would have needed, so the length is clamped
        // when the text was cut. With capacity 10, length 6 and 8 more characters, 14 does not fit
        // and the length becomes 9, the index of the terminator. Later appends then have room for
        // the terminator alone.
        if (written > 0)
            m_Length = m_Length + size_t(written) < m_Capacity ? m_Length + size_t(written) : m_Capacity - 1;
    }
    const char* c_str() const { return m_Buffer; }

private:
    char* m_Buffer;
    size_t m_Capacity;
    size_t m_Length;
};

void AppendMemoryOverview(const MemorySystem& memory, FixedText& text)
{
    text.Append("Memory overview\n\n");
    // The fallback heap is not registered, so it does not appear in the list.
    for (int i = 0; i < memory.GetRegisteredAllocatorCount(); ++i)
    {
        BaseAllocator* a = memory.GetRegisteredAllocator(i);
        text.Append("\n[ %s ] used: %zuB | peak: %zuB | reserved: %zuB \n", a->GetName(), a->UsedBytes(), a->PeakUsedBytes(), a->ReservedBytes());
    }
}

size_t RoundAlignment(size_t alignment)
{
    // The result is a multiple of 16 and at least 16: 0 and 8 give 16, 17 gives 32, and 64 stays
    // 64.
    return alignment == 0 ? 16 : ((alignment - 1) | 15) + 1;
}

// Set while a thread writes the out-of-memory report, so that a failure inside it stays quiet.
thread_local bool t_ReportingOutOfMemory = false;

// The calling thread's temporary stack while the manager runs: temporary labels go straight to it
// instead of through the routing table and the thread-forwarding allocator.
__attribute__((tls_model("initial-exec"))) thread_local StackAllocator* t_TempStack = nullptr;

bool IsTemporaryLabel(MemoryLabel label)
{
    return label >= kMemLabelSeperator && label < kMemLabelCount;
}
}

std::atomic<MemorySystem*> MemoryManagerInstance::g_Built{nullptr};

MemorySystem& MemoryManagerInstance::Build()
{
    // The static's initialisation runs once even when several threads arrive together; the others
    // wait for it. The release store then lets a thread that loads the pointer with acquire order
    // see a fully constructed manager.
    static MemorySystem* s_MemorySystem = NewInArena<MemorySystem>();
    g_Built.store(s_MemorySystem, std::memory_order_release);
    return *s_MemorySystem;
}

MemorySystem::MemorySystem()
    : m_ThreadTempAllocator(nullptr), m_Fallback(NewInArena<FallbackAllocator>(kFallbackPoolSize, 0, true, "ALLOC_FALLBACK")),
      m_Registered(), m_RegisteredCount(0), m_ThreadTempStacks(), m_ThreadTempBlocks(), m_Initialized(false), m_ShutDown(false), m_DeferredFreeQueue(nullptr), m_SmallBlockHeaps()
{
    // Filling the table here makes labels usable before InitializeAllocators has run.
    for (BaseAllocator*& a : m_LabelAllocators)
        a = m_Fallback;
}

void MemorySystem::RegisterAllocator(BaseAllocator* allocator)
{
    m_Registered[m_RegisteredCount++] = allocator;
}

void MemorySystem::InitializeAllocators()
{
    if (m_Initialized)
        return;
    m_ThreadTempAllocator = NewInArena<TLSAllocator>("ALLOC_TEMP_THREAD");
    RegisterAllocator(m_ThreadTempAllocator);
    DefaultAllocator* defaultAllocator = NewInArena<DefaultAllocator>("ALLOC_DEFAULT");
    RegisterAllocator(defaultAllocator);
    // The default heap is the starting point for the named labels. The assignments further down
    // override single entries, so they must stay after this loop.
    for (int label = 0; label < kNamedMemoryLabelCount; ++label)
        m_LabelAllocators[label] = defaultAllocator;
    for (int label = kMemLabelSeperator; label < kMemLabelCount; ++label)
        m_LabelAllocators[label] = m_ThreadTempAllocator;
    // The fallback heap is not registered and ThreadCleanup does not destroy it, so blocks under
    // this label outlive shutdown.
    m_LabelAllocators[kMemStaticString] = m_Fallback;

    BaseAllocator* newDelete = NewInArena<IphoneNewLabelAllocator>("IOS new_delete");
    RegisterAllocator(newDelete);
    m_LabelAllocators[kMemNewDelete] = newDelete;

    DefaultAllocator* gameObject = NewInArena<DefaultAllocator>("ALLOC_GAMEOBJECT");
    RegisterAllocator(gameObject);
    m_LabelAllocators[kMemBaseObject] = gameObject;

    DefaultAllocator* gfx = NewInArena<DefaultAllocator>("ALLOC_GFX");
    RegisterAllocator(gfx);
    for (MemoryLabel label : {kMemDynamicGeometry, kMemVertexData, kMemImmediateGeometry, kMemGeometry, kMemBatchedGeometry, kMemTexture})
        m_LabelAllocators[label] = gfx;

    DefaultAllocator* profiler = NewInArena<DefaultAllocator>("ALLOC_PROFILER");
    RegisterAllocator(profiler);
    for (MemoryLabel label : {kMemProfiler, kMemMemoryProfiler, kMemMemoryProfilerString})
        m_LabelAllocators[label] = profiler;

    m_Initialized = true;
    m_DeferredFreeQueue = NewInArena<DeferredFreeQueue>();
    // Built from the finished routing table: a label gets an inline heap only if one of the four
    // default heaps still serves it. Labels moved to another allocator keep null and take the
    // routed path.
    for (DefaultAllocator* heap : {defaultAllocator, gameObject, gfx, profiler})
        for (int label = 0; label < kNamedMemoryLabelCount; ++label)
            if (m_LabelAllocators[label] == heap)
                m_SmallBlockHeaps[label] = heap;
}

void MemorySystem::ThreadInitialize()
{
    if (IsMainThread() && !m_Initialized)
        InitializeAllocators();
    // A thread that starts before the setup or after shutdown gets no stack. Its temporary labels
    // are then served through the routing table.
    if (!m_Initialized || m_ShutDown)
        return;
    TLSAllocator::EnsureThreadTable();
    if (m_ThreadTempAllocator->IsUsableOnThisThread())
    {
        // A repeated call on a thread that already has its stack only refreshes the cached
        // pointer.
        t_TempStack = static_cast<StackAllocator*>(m_ThreadTempAllocator->GetThreadAllocator());
        return;
    }
    StackAllocator* stack = new StackAllocator(kTempAllocatorBlockSize, "ALLOC_TEMP_THREAD");
    m_ThreadTempAllocator->AssignThreadAllocator(stack);
    // The assignment is read back, so the cached pointer is set only when the thread table really
    // holds this stack and both routes lead to the same one.
    if (m_ThreadTempAllocator->GetThreadAllocator() == stack)
        t_TempStack = stack;
    // The exchange claims the first empty slot atomically, so two starting threads cannot take the
    // same one. The record serves the usage total and the refusal message; the stack works without
    // it when all 128 slots are taken.
    for (int i = 0; i < kMaxThreadTempAllocators; ++i)
    {
        StackAllocator* empty = nullptr;
        if (m_ThreadTempStacks[i].compare_exchange_strong(empty, stack))
        {
            m_ThreadTempBlocks[i].store(stack->GetBlock());
            break;
        }
    }
}

void MemorySystem::ThreadCleanup()
{
    if (m_ShutDown)
        return;
    if (!IsMainThread())
    {
        if (!m_Initialized)
            return;
        StackAllocator* stack = static_cast<StackAllocator*>(m_ThreadTempAllocator->GetThreadAllocator());
        for (int i = 0; i < kMaxThreadTempAllocators && stack != nullptr; ++i)
        {
            if (m_ThreadTempStacks[i].load() == stack)
            {
                // The block is cleared before the slot is given up. In the other order a starting
                // thread could claim the slot and store its block, only to have it overwritten
                // with null here.
                m_ThreadTempBlocks[i].store(nullptr);
                m_ThreadTempStacks[i].store(nullptr);
                break;
            }
        }
        // Cleared before the stack is deleted, so that requests made during the deletion no longer
        // take the shortcut to it.
        t_TempStack = nullptr;
        TLSAllocator::ReleaseThreadTable();
        delete stack;
        return;
    }

    // From here on the main thread shuts the manager down. The inline heaps go first because
    // SmallBlockHeapOf reads the queue without a null check whenever it finds a heap.
    t_TempStack = nullptr;
    for (DefaultAllocator*& heap : m_SmallBlockHeaps)
        heap = nullptr;

    if (m_DeferredFreeQueue != nullptr)
    {
        // The waiting frees are performed while the allocators that own the blocks are still
        // registered and alive.
        m_DeferredFreeQueue->Flush(*this);
        m_DeferredFreeQueue->Release();
        DeferredFreeQueue* queue = m_DeferredFreeQueue;
        // The member is cleared before the destructor runs, so that a free made during it is
        // performed directly instead of being pushed to a dying queue.
        m_DeferredFreeQueue = nullptr;
        queue->~DeferredFreeQueue();
    }
    // Registration and routing are withdrawn before the first destructor, so allocations and frees
    // made by the destructors reach the fallback heap and not an allocator already destroyed. The
    // destructors are called explicitly because the objects lie in the arena and have no memory to
    // give back.
    int count = m_RegisteredCount;
    m_RegisteredCount = 0;
    for (BaseAllocator*& a : m_LabelAllocators)
        a = m_Fallback;
    for (int i = 0; i < count; ++i)
        m_Registered[i]->~BaseAllocator();
    m_ShutDown = true;
}

BaseAllocator* MemorySystem::GetAllocatorForLabel(MemoryLabel label) const
{
    if (label < 0 || label >= kMemLabelCount)
        return nullptr;
    BaseAllocator* a = m_LabelAllocators[label];
    // Before setup and after shutdown the table holds the fallback heap, so this test fails and
    // the thread-temp allocator is not touched while missing or destroyed.
    if (a == m_ThreadTempAllocator && label != kMemDefault && !m_ThreadTempAllocator->IsUsableOnThisThread())
        return m_LabelAllocators[kMemDefault];
    return a;
}

void MemorySystem::FlushDeferredFreesIfDue(const BaseAllocator* allocator)
{
    if (allocator != m_ThreadTempAllocator && m_DeferredFreeQueue != nullptr && m_DeferredFreeQueue->IsPending() && IsMainThread())
        m_DeferredFreeQueue->Flush(*this);
}

void* MemorySystem::AllocateZeroed(size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    return AllocateRouted(true, size, alignment, label, options, file, line);
}

void* MemorySystem::AllocateRouted(bool zeroed, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    if (IsTemporaryLabel(label) && t_TempStack != nullptr && !m_ShutDown)
    {
        alignment = RoundAlignment(alignment);
        // The thread's own block is tried first, then the general stack allocation. The qualified
        // name calls StackAllocator's version directly, without virtual dispatch.
        void* ptr = t_TempStack->AllocateInBlock(size, alignment);
        if (ptr == nullptr)
            ptr = t_TempStack->StackAllocator::Allocate(size, alignment);
        if (ptr == nullptr && !(options & kAllocateOptionReturnNullIfOutOfMemory))
            OutOfMemoryError(size, alignment, label, line, file);
        if (ptr != nullptr && zeroed)
            memset(ptr, 0, size);
        return ptr;
    }
    BaseAllocator* a = GetAllocatorForLabel(label);
    if (a != nullptr)
        FlushDeferredFreesIfDue(a);
    alignment = RoundAlignment(alignment);
    // A label outside the table has no allocator and ends like a failed allocation: null, with a
    // report unless the options ask for a quiet null.
    void* ptr = a == nullptr ? nullptr : zeroed ? a->AllocateZeroed(size, alignment) : a->Allocate(size, alignment);
    if (ptr == nullptr && !(options & kAllocateOptionReturnNullIfOutOfMemory))
        OutOfMemoryError(size, alignment, label, line, file);
    return ptr;
}

size_t MemorySystem::AllocateBatch(size_t size, size_t alignment, MemoryLabel label, size_t count, void** blocks)
{
    if (IsTemporaryLabel(label))
        return 0;
    BaseAllocator* a = GetAllocatorForLabel(label);
    if (a == nullptr)
        return 0;
    FlushDeferredFreesIfDue(a);
    return a->AllocateBatch(size, RoundAlignment(alignment), count, blocks);
}

void* MemorySystem::Reallocate(void* ptr, size_t size, size_t alignment, MemoryLabel label, int options, const char* file, int line)
{
    if (ptr == nullptr)
        return Allocate(size, alignment, label, options, file, line);
    BaseAllocator* a = GetAllocatorForLabel(label);
    if (a != nullptr)
        FlushDeferredFreesIfDue(a);
    alignment = RoundAlignment(alignment);
    // The label's allocator resizes its own block. On failure the report is made here, since no
    // nested Allocate does it.
    if (a != nullptr && a->Contains(ptr))
    {
        void* resized = a->Reallocate(ptr, size, alignment);
        if (resized == nullptr && !(options & kAllocateOptionReturnNullIfOutOfMemory))
            OutOfMemoryError(size, alignment, label, line, file);
        return resized;
    }
    // The block belongs elsewhere: move it under this label. Its old owner gives its size; a
    // pointer nobody owns cannot be moved and is refused.
    BaseAllocator* owner = FindOwningAllocator(ptr);
    if (owner == nullptr)
    {
        RefuseUnownedPointer(ptr, label);
        return nullptr;
    }
    size_t oldSize = owner->RequestedSize(ptr);
    // The new block is made before the old one is freed, so the contents can be copied and a
    // failure leaves the old block intact. The smaller size is copied: 100 bytes resized to 40
    // copy 40, resized to 200 copy 100.
    void* moved = Allocate(size, alignment, label, options, file, line);
    if (moved == nullptr)
        return nullptr;
    if (size != 0)
        memcpy(moved, ptr, oldSize < size ? oldSize : size);
    DeallocateForeign(ptr, label);
    return moved;
}

void MemorySystem::DeallocateRouted(void* ptr, MemoryLabel label)
{
    if (ptr == nullptr)
        return;
    // The label alone does not prove that the block lies in this stack: it may have been made
    // while the thread had none. Other pointers therefore continue to the routed search.
    if (IsTemporaryLabel(label) && t_TempStack != nullptr && !m_ShutDown && t_TempStack->ContainsInBlock(ptr))
    {
        if (!t_TempStack->DeallocateTopInBlock(ptr))
            t_TempStack->StackAllocator::Deallocate(ptr);
        return;
    }
    BaseAllocator* a = GetAllocatorForLabel(label);
    if (a != nullptr)
        FlushDeferredFreesIfDue(a);
    if (a != nullptr && a->DeallocateIfOwned(ptr))
        return;
    DeallocateForeign(ptr, label);
}

void MemorySystem::DeallocateForeign(void* ptr, MemoryLabel label)
{
    // The fallback heap's blocks are freed at once on any thread; other foreign blocks from a
    // worker wait for the main thread. While the queue is pending SmallBlockHeapOf returns null,
    // which steers the main thread's small requests to the routed path and so to the flush.
    if (m_DeferredFreeQueue == nullptr || IsMainThread() || m_Fallback->Contains(ptr))
        DeallocateAnywhere(ptr, label);
    else
        m_DeferredFreeQueue->Push(ptr, label);
}

BaseAllocator* MemorySystem::FindOwningAllocator(const void* ptr) const
{
    for (int i = 0; i < m_RegisteredCount; ++i)
        if (m_Registered[i]->IsUsableOnThisThread() && m_Registered[i]->Contains(ptr))
            return m_Registered[i];
    return m_Fallback->Contains(ptr) ? m_Fallback : nullptr;
}

void MemorySystem::DeallocateAnywhere(void* ptr, MemoryLabel label)
{
    // After shutdown no allocator is registered, so only blocks of the fallback heap still find an
    // owner.
    if (BaseAllocator* owner = FindOwningAllocator(ptr))
        owner->Deallocate(ptr);
    else if (!m_ShutDown)
        RefuseUnownedPointer(ptr, label);
}

void MemorySystem::RefuseUnownedPointer(const void* ptr, MemoryLabel label) const
{
    const char* owner = "no allocator owns it";
    // The later finding wins: a match among the temporary blocks below replaces the text chosen
    // here.
    for (int i = 0; i < m_RegisteredCount; ++i)
        if (m_Registered[i]->IsFreedBlock(ptr))
            owner = "it was freed already";
    const char* p = static_cast<const char*>(ptr);
    for (const std::atomic<const char*>& slot : m_ThreadTempBlocks)
    {
        const char* block = slot.load();
        if (block != nullptr && p >= block && p < block + kTempAllocatorBlockSize)
            owner = "it belongs to the temporary allocator of another thread";
    }
    // The message is built in a local buffer and cut at 199 characters, so composing it needs no
    // allocation.
    char message[200];
    snprintf(message, sizeof(message), "Refused to free %p (MemoryLabel: %s): %s; the block is left alone", ptr,
             GetMemoryLabelName(label), owner);
    LogErrorString(message);
}

size_t MemorySystem::QueryTempAllocatorUsage() const
{
    // The thread-temp allocator's destructor has run by shutdown though the pointer remains, hence
    // the second test.
    return m_ThreadTempAllocator != nullptr && !m_ShutDown ? m_ThreadTempAllocator->UsedBytes() : 0;
}

size_t MemorySystem::GetTotalUsedBytes() const
{
    size_t total = 0;
    // The thread-temp allocator is left out because the recorded stacks of the threads are added
    // one by one below. The fallback heap is not registered and so not counted.
    for (int i = 0; i < m_RegisteredCount; ++i)
        if (m_Registered[i] != m_ThreadTempAllocator)
            total += m_Registered[i]->UsedBytes();
    for (const std::atomic<StackAllocator*>& slot : m_ThreadTempStacks)
        if (StackAllocator* stack = slot.load())
            total += stack->UsedBytes();
    return total;
}

size_t MemorySystem::GetProfilerLabelUsedBytes() const
{
    // This is the usage of the whole heap behind the label, so it includes the other labels routed
    // to it, such as kMemMemoryProfiler.
    return GetAllocatorForLabel(kMemProfiler)->UsedBytes();
}

void MemorySystem::ReleaseDeferredFreeQueue()
{
    if (m_DeferredFreeQueue == nullptr)
        return;
    m_DeferredFreeQueue->Flush(*this);
    // Unlike at shutdown the queue object stays in place, because the inline path still asks it
    // whether frees are pending.
    m_DeferredFreeQueue->Release();
}

void MemorySystem::PrintMemoryOverview(std::string& text) const
{
    // An overview longer than 4095 characters is cut off.
    char buffer[4096];
    FixedText overview(buffer, sizeof(buffer));
    AppendMemoryOverview(*this, overview);
    text += overview.c_str();
}

void MemorySystem::OutOfMemoryError(size_t size, size_t alignment, MemoryLabel label, int line, const char* file) const
{
    // A failure while the report is written returns here at once; without this test the report
    // could call itself without end.
    if (t_ReportingOutOfMemory)
        return;
    t_ReportingOutOfMemory = true;
    // The report is built on the thread's stack, as the heaps may have nothing left to give.
    char buffer[kOutOfMemoryReportCapacity];
    FixedText report(buffer, sizeof(buffer));
    report.Append("Could not allocate memory: System out of memory!\n");
    report.Append("Trying to allocate: %zuB with %d alignment. MemoryLabel: %s\n", size, int(alignment), GetMemoryLabelName(label));
    report.Append("Allocation happend at: Line:%d in %s\n", line, file != nullptr ? file : "");
    AppendMemoryOverview(*this, report);
    PrintToConsole("%s", report.c_str());
    WriteLogEntry(report.c_str(), 0, "", 885, kLogModeError | kLogModeFatal | kLogModeOutOfMemory, 0, 0);
    t_ReportingOutOfMemory = false;
}
