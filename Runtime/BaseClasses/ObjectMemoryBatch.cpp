#include "Runtime/BaseClasses/ObjectMemoryBatch.h"

namespace
{
thread_local ObjectMemoryBatch* t_Batch = nullptr;
}

ObjectMemoryBatch::ObjectMemoryBatch(MemoryLabel label)
    : m_Label(label), m_Blocks(kMemDynamicArray), m_RunCount(0), m_Outer(t_Batch)
{
    t_Batch = this;
}

ObjectMemoryBatch::~ObjectMemoryBatch()
{
    t_Batch = m_Outer;
    for (int i = 0; i < m_RunCount; ++i)
    {
        for (size_t block = m_Runs[i].next; block < m_Runs[i].end; ++block)
            LabeledFree(m_Blocks[block], m_Label);
    }
}

void ObjectMemoryBatch::Reserve(size_t objectSize, size_t count)
{
    // One run a size: a size reserved again, or beyond the run limit, is left to single allocations.
    if (count == 0 || m_RunCount == kMaximumRuns || FindRun(objectSize) != nullptr)
        return;
    const size_t start = m_Blocks.size();
    m_Blocks.resize_uninitialized(start + count);
    if (m_Blocks.size() != start + count)
        return; // out of memory, reported by the memory manager
    const size_t made = LabeledAllocBatch(objectSize, m_Label, count, m_Blocks.data() + start);
    m_Blocks.resize_uninitialized(start + made);
    m_Runs[m_RunCount++] = Run{ objectSize, start, start + made };
}

ObjectMemoryBatch::Run* ObjectMemoryBatch::FindRun(size_t objectSize)
{
    for (int i = 0; i < m_RunCount; ++i)
    {
        if (m_Runs[i].objectSize == objectSize)
            return &m_Runs[i];
    }
    return nullptr;
}

void* ObjectMemoryBatch::Take(size_t objectSize, MemoryLabel label)
{
    ObjectMemoryBatch* batch = t_Batch;
    if (batch == nullptr || batch->m_Label != label)
        return nullptr;
    Run* run = batch->FindRun(objectSize);
    return run != nullptr && run->next < run->end ? batch->m_Blocks[run->next++] : nullptr;
}
