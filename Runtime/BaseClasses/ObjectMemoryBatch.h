#pragma once
// Memory for the objects of one load, allocated at once for each object size, so that producing
// thousands of objects does not go through the memory manager one object at a time. While a batch
// lives it is the calling thread's: the class factories of that thread take their memory from it
// (objects of the batch's label and of a size it holds) and fall back to a single allocation.
// Every block is an ordinary block of the label, freed with the object; the blocks not taken are
// freed with the batch. Batches nest: the newest serves.
// Beside the objects, the small blocks the objects allocate while they are read (names, short
// arrays) come from the batch too, a chunk at a time for each size class.

#include <cstddef>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/dynamic_array.h"

class ObjectMemoryBatch
{
public:
    explicit ObjectMemoryBatch(MemoryLabel label);
    ~ObjectMemoryBatch();
    ObjectMemoryBatch(const ObjectMemoryBatch&) = delete;
    ObjectMemoryBatch& operator=(const ObjectMemoryBatch&) = delete;

    // Allocates count more blocks of objectSize bytes (fewer when memory runs short).
    void Reserve(size_t objectSize, size_t count);

    // A block of the calling thread's batch for an object of that size and label, or null.
    static void* Take(size_t objectSize, MemoryLabel label);
    // A block of at least size bytes (alignment 16) of the calling thread's batch when it has that
    // label and the size is small, else null. The block is recorded at its size class's size, the
    // largest request the allocator would have given the same slot for.
    static void* TakeSmall(size_t size, MemoryLabel label);

private:
    // The blocks of one size: [next, end) of m_Blocks are still free.
    struct Run
    {
        size_t objectSize;
        size_t next;
        size_t end;
    };
    static constexpr int kMaximumRuns = 16;
    // Small blocks by class: class k (from 0) holds 16 k + 28 bytes, the most a slot of 16 k + 48
    // bytes takes (16 bytes ahead of a block, 4 after it); taken from its chunk's end.
    struct SmallRun
    {
        static constexpr size_t kChunk = 64;
        size_t left;
        void* blocks[kChunk];
    };
    static constexpr size_t kSmallClasses = 7;
    static size_t SmallClassSize(size_t smallClass) { return 16 * smallClass + 28; }

    Run* FindRun(size_t objectSize);
    // A new chunk for the run, its first block taken; null when no block could be had.
    __attribute__((noinline)) void* RefillSmall(SmallRun& run, size_t smallClass);

    MemoryLabel m_Label;
    dynamic_array<void*> m_Blocks;
    Run m_Runs[kMaximumRuns];
    int m_RunCount;
    SmallRun m_Small[kSmallClasses];
    ObjectMemoryBatch* m_Outer;
};

// The memory a class factory constructs its object in: from the thread's batch, else allocated.
inline void* AllocateObjectMemory(size_t objectSize, MemoryLabel label, const char* file, int line)
{
    void* memory = ObjectMemoryBatch::Take(objectSize, label);
    return memory != nullptr ? memory : LabeledAlloc(objectSize, label, false, file, line);
}
