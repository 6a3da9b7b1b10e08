#include "Runtime/Utilities/DeferredFreeQueue.h"

#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"

DeferredFreeQueue::DeferredFreeQueue() : m_Entries(nullptr), m_Count(0), m_Capacity(0), m_Pending(false)
{
}

void DeferredFreeQueue::Push(void* ptr, MemoryLabel label)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    if (m_Count == m_Capacity)
    {
        size_t capacity = m_Capacity == 0 ? 1 : m_Capacity * 2;
        Entry* grown = static_cast<Entry*>(
            LabeledRealloc(m_Entries, capacity * sizeof(Entry), alignof(Entry), kMemGfxThread, kAllocateOptionNone, __FILE__, __LINE__));
        if (grown == nullptr)
            return;
        m_Entries = grown;
        m_Capacity = capacity;
    }
    m_Entries[m_Count++] = Entry{ptr, label};
    m_Pending.store(true, std::memory_order_release);
}

void DeferredFreeQueue::Flush(MemorySystem& memory)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_Pending.store(false, std::memory_order_release);
    for (size_t i = 0; i < m_Count; ++i)
    {
        BaseAllocator* allocator = memory.GetAllocatorForLabel(m_Entries[i].label);
        if (allocator != nullptr && allocator->Contains(m_Entries[i].ptr))
            memory.Deallocate(m_Entries[i].ptr, m_Entries[i].label);
        else
            memory.DeallocateAnywhere(m_Entries[i].ptr, m_Entries[i].label);
    }
    m_Count = 0;
}

void DeferredFreeQueue::Release()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    LabeledFree(m_Entries, kMemGfxThread);
    m_Entries = nullptr;
    m_Count = 0;
    m_Capacity = 0;
}

size_t DeferredFreeQueue::GetCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Count;
}
