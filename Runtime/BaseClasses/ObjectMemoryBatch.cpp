/*
 * Hands out preallocated memory blocks through a per-thread stack of batches linked by m_Outer.
 * Reserve fills one run of blocks for an object size, and Take moves that run's next index
 * forward. TakeSmall pops from a chunk for the size class and refills it when empty. A null result
 * tells the caller to allocate for itself.
 */
#include "Runtime/BaseClasses/ObjectMemoryBatch.h"

namespace
{
thread_local ObjectMemoryBatch* t_Batch = nullptr;
}

ObjectMemoryBatch::ObjectMemoryBatch(MemoryLabel label)
    : m_Label(label), m_Blocks(kMemDynamicArray), m_RunCount(0), m_Outer(t_Batch)
{
    for (SmallRun& run : m_Small)
        run.left = 0;
    t_Batch = this;
}

ObjectMemoryBatch::~ObjectMemoryBatch()
{
    // Batches must end in reverse order of creation, on the thread that made them, or t_Batch
    // would point at the wrong one.
    t_Batch = m_Outer;
    for (int i = 0; i < m_RunCount; ++i)
    {
        // Blocks before next were handed out and belong to their takers now, so only the rest are
        // freed.
        for (size_t block = m_Runs[i].next; block < m_Runs[i].end; ++block)
            LabeledFree(m_Blocks[block], m_Label);
    }
    for (SmallRun& run : m_Small)
    {
        for (size_t block = 0; block < run.left; ++block)
            LabeledFree(run.blocks[block], m_Label);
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
    // Cuts off the slots that got no block, so the next run starts right after the last real one.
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

void* ObjectMemoryBatch::TakeSmall(size_t size, MemoryLabel label)
{
    ObjectMemoryBatch* batch = t_Batch;
    if (batch == nullptr || batch->m_Label != label || size > SmallClassSize(kSmallClasses - 1))
        return nullptr;
    // Rounds up to the class that fits: 28 bytes gives class 0, 29 gives (1 + 15) / 16 = 1, which
    // holds 44, and 45 gives class 2.
    const size_t smallClass = size <= SmallClassSize(0) ? 0 : (size - SmallClassSize(0) + 15) / 16;
    SmallRun& run = batch->m_Small[smallClass];
    // The common case, a block left in the chunk, calls nothing.
    return run.left != 0 ? run.blocks[--run.left] : batch->RefillSmall(run, smallClass);
}

void* ObjectMemoryBatch::RefillSmall(SmallRun& run, size_t smallClass)
{
    run.left = LabeledAllocBatch(SmallClassSize(smallClass), m_Label, SmallRun::kChunk, run.blocks);
    return run.left != 0 ? run.blocks[--run.left] : nullptr;
}
