/*
 * Hands out download buffers against a counter that belongs to the loader, and parks returned ones
 * in a list shared by the process under a mutex. Each buffer obtained has to be released against
 * the same counter, or the loader loses one of its places for good.
 */
#include "Runtime/Streaming/WebStreamChunkPool.h"

#include <vector>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
const int kMaxChunksInFlight = 9;
const size_t kMaxPooledChunks = 4;

struct ChunkPool
{
    RecursiveMutex mutex;
    std::vector<uint8_t*> buffers; // last in, first out
    ~ChunkPool()
    {
        for (uint8_t* buffer : buffers)
            LabeledFree(buffer, kMemFile);
    }
};

ChunkPool& Pool()
{
    static ChunkPool pool;
    return pool;
}
}

uint8_t* AcquireChunkBuffer(std::atomic<int32_t>& chunksInFlight, const std::atomic<bool>& error)
{
    // Claiming first and checking afterwards keeps two threads from taking the last place: with 9
    // in flight the sum is 10, so the claim is undone before the wait.
    while (chunksInFlight.fetch_add(1) + 1 > kMaxChunksInFlight)
    {
        chunksInFlight.fetch_sub(1);
        if (error.load())
            return nullptr;
        SleepSeconds(0.05);
    }
    ChunkPool& pool = Pool();
    {
        RecursiveMutex::AutoLock lock(pool.mutex);
        if (!pool.buffers.empty())
        {
            uint8_t* buffer = pool.buffers.back();
            pool.buffers.pop_back();
            return buffer;
        }
    }
    uint8_t* buffer = static_cast<uint8_t*>(LabeledAllocAligned(kWebStreamChunkSize, 16, kMemFile, 0, __FILE__, __LINE__));
    if (buffer == nullptr)
        chunksInFlight.fetch_sub(1);
    return buffer;
}

void ReleaseChunkBuffer(std::atomic<int32_t>& chunksInFlight, uint8_t* buffer)
{
    chunksInFlight.fetch_sub(1);
    ChunkPool& pool = Pool();
    RecursiveMutex::AutoLock lock(pool.mutex);
    // With 4 spares held, the next one is freed, which caps idle memory at 4 * 131072 = 524288
    // bytes.
    if (pool.buffers.size() >= kMaxPooledChunks)
        LabeledFree(buffer, kMemFile);
    else
        pool.buffers.push_back(buffer);
}

int GetPooledChunkBufferCount()
{
    ChunkPool& pool = Pool();
    RecursiveMutex::AutoLock lock(pool.mutex);
    return static_cast<int>(pool.buffers.size());
}
