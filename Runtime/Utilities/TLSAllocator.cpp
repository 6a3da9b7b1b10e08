/*
 * Redirects allocator calls to the BaseAllocator that the calling thread has in this instance's
 * slot. The slot index is fixed at construction and the same for all threads, while the table it
 * indexes is thread-local. A thread therefore needs its own AssignThreadAllocator call first;
 * until then the size queries give 0 and the forwarding calls have no target.
 */
#include "Runtime/Utilities/TLSAllocator.h"

#include <atomic>

#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// Zero-initialised per thread; no constructor, so it is usable before any static initialiser.
// Initial-exec: the engine is linked into executables, and this is read on every temporary
// allocation.
__attribute__((tls_model("initial-exec"))) thread_local BaseAllocator** t_ThreadTable = nullptr;
// Atomic, so instances constructed at the same time on different threads get different slots.
// Indices are not reused.
std::atomic<int> s_NextSlotIndex{0};
}

TLSAllocator::TLSAllocator(const char* name) : BaseAllocator(name), m_SlotIndex(s_NextSlotIndex++)
{
}

void TLSAllocator::EnsureThreadTable()
{
    // The zeroed memory matters: a null slot means that nothing is assigned yet.
    if (t_ThreadTable == nullptr)
        t_ThreadTable = static_cast<BaseAllocator**>(
            LabeledCalloc(kThreadTableSize, sizeof(BaseAllocator*), 16, kMemThread, kAllocateOptionNone, __FILE__, __LINE__));
}

void TLSAllocator::ReleaseThreadTable()
{
    // Frees only the array of pointers, not the allocators they point to. The reset makes later
    // queries report no allocator.
    LabeledFree(t_ThreadTable, kMemThread);
    t_ThreadTable = nullptr;
}

BaseAllocator* TLSAllocator::GetThreadAllocator() const
{
    if (t_ThreadTable == nullptr || m_SlotIndex >= kThreadTableSize)
        return nullptr;
    return t_ThreadTable[m_SlotIndex];
}

bool TLSAllocator::IsUsableOnThisThread() const
{
    return GetThreadAllocator() != nullptr;
}

void TLSAllocator::AssignThreadAllocator(BaseAllocator* allocator)
{
    EnsureThreadTable();
    if (t_ThreadTable != nullptr && m_SlotIndex < kThreadTableSize && t_ThreadTable[m_SlotIndex] == nullptr)
        t_ThreadTable[m_SlotIndex] = allocator;
}

// The target is looked up by calling thread, so a block must be resized and freed on the thread
// that allocated it.
void* TLSAllocator::Allocate(size_t size, size_t alignment) { return GetThreadAllocator()->Allocate(size, alignment); }
void* TLSAllocator::Reallocate(void* ptr, size_t size, size_t alignment) { return GetThreadAllocator()->Reallocate(ptr, size, alignment); }
void TLSAllocator::Deallocate(void* ptr) { GetThreadAllocator()->Deallocate(ptr); }
bool TLSAllocator::Contains(const void* ptr) { return GetThreadAllocator()->Contains(ptr); }
size_t TLSAllocator::RequestedSize(const void* ptr) const { return GetThreadAllocator()->RequestedSize(ptr); }
void* TLSAllocator::BlockRecordOf(const void* ptr) { return GetThreadAllocator()->BlockRecordOf(ptr); }

size_t TLSAllocator::UsedBytes() const
{
    BaseAllocator* a = GetThreadAllocator();
    return a != nullptr ? a->UsedBytes() : 0;
}

size_t TLSAllocator::UsedAndOverheadBytes() const
{
    BaseAllocator* a = GetThreadAllocator();
    return a != nullptr ? a->UsedAndOverheadBytes() : 0;
}

size_t TLSAllocator::ReservedBytes() const
{
    BaseAllocator* a = GetThreadAllocator();
    return a != nullptr ? a->ReservedBytes() : 0;
}
