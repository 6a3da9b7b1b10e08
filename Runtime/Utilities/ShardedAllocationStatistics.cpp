#include "Runtime/Utilities/ShardedAllocationStatistics.h"

#include <pthread.h>

namespace
{
const int kSharedShard = ShardedAllocationStatistics::kThreadShards;

std::atomic<bool> s_ShardTaken[ShardedAllocationStatistics::kThreadShards];
thread_local int t_Shard = -1;

void ReleaseShard(void*)
{
    if (t_Shard >= 0 && t_Shard < kSharedShard)
        s_ShardTaken[t_Shard].store(false, std::memory_order_release);
    t_Shard = -1;
}

pthread_key_t ShardKey()
{
    static pthread_key_t key = [] {
        pthread_key_t made;
        pthread_key_create(&made, ReleaseShard);
        return made;
    }();
    return key;
}

int ClaimShard()
{
    for (int i = 0; i < kSharedShard; ++i)
    {
        bool taken = false;
        if (!s_ShardTaken[i].load(std::memory_order_relaxed) && s_ShardTaken[i].compare_exchange_strong(taken, true, std::memory_order_acquire))
        {
            // The key's destructor frees the shard when the thread ends.
            pthread_setspecific(ShardKey(), &s_ShardTaken[i]);
            return i;
        }
    }
    return kSharedShard;
}

// The shard index of the calling thread, the same for every allocator.
int ThreadShard()
{
    if (t_Shard < 0)
        t_Shard = ClaimShard();
    return t_Shard;
}

// A shard owned by one thread is written with plain stores; the shared one atomically.
void Add(std::atomic<int64_t>& counter, int64_t delta, bool shared)
{
    if (shared)
        counter.fetch_add(delta, std::memory_order_relaxed);
    else
        counter.store(counter.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
}
}

ShardedAllocationStatistics::ShardedAllocationStatistics() : m_Peak(0)
{
}

void ShardedAllocationStatistics::Update(int64_t size, int64_t overhead, int64_t count)
{
    int index = ThreadShard();
    bool shared = index == kSharedShard;
    Shard& shard = m_Shards[index];
    Add(shard.used, size, shared);
    Add(shard.overhead, overhead, shared);
    Add(shard.count, count, shared);
    Add(shard.growth, size, shared);
    if (size > 0 && shard.growth.load(std::memory_order_relaxed) >= kPeakStep)
    {
        shard.growth.store(0, std::memory_order_relaxed);
        RaisePeak();
    }
}

int64_t ShardedAllocationStatistics::Sum(std::atomic<int64_t> Shard::*field) const
{
    int64_t total = 0;
    for (const Shard& shard : m_Shards)
        total += (shard.*field).load(std::memory_order_relaxed);
    return total;
}

void ShardedAllocationStatistics::RaisePeak() const
{
    int64_t used = Sum(&Shard::used);
    int64_t peak = m_Peak.load(std::memory_order_relaxed);
    while (used > peak && !m_Peak.compare_exchange_weak(peak, used, std::memory_order_relaxed))
    {
    }
}

size_t ShardedAllocationStatistics::UsedBytes() const
{
    return size_t(Sum(&Shard::used));
}

size_t ShardedAllocationStatistics::OverheadBytes() const
{
    return size_t(Sum(&Shard::overhead));
}

size_t ShardedAllocationStatistics::AllocationCount() const
{
    return size_t(Sum(&Shard::count));
}

size_t ShardedAllocationStatistics::PeakUsedBytes() const
{
    RaisePeak();
    return size_t(m_Peak.load(std::memory_order_relaxed));
}
