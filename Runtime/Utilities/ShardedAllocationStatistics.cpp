/*
 * Spreads allocation counters over shards so that threads mostly write to separate ones, and adds
 * the shards up when a total is asked for. A thread claims a shard through ClaimShard and gives it
 * back at its end through a pthread key destructor; the shared shard serves threads that found
 * none free. The peak is raised when a shard has grown by a step and again when it is read.
 */
#include "Runtime/Utilities/ShardedAllocationStatistics.h"

#include <pthread.h>

namespace
{
const int kSharedShard = ShardedAllocationStatistics::kThreadShards;

std::atomic<bool> s_ShardTaken[ShardedAllocationStatistics::kThreadShards];

pthread_key_t ShardKey(void (*atThreadEnd)(void*))
{
    // Made once, with the callback of the first call.
    static pthread_key_t key = [atThreadEnd] {
        pthread_key_t made;
        pthread_key_create(&made, atThreadEnd);
        return made;
    }();
    return key;
}
}

__thread int ShardedAllocationStatistics::t_Shard __attribute__((tls_model("initial-exec"))) = -1;

int ShardedAllocationStatistics::ClaimShard()
{
    // The key's destructor frees the shard when the thread ends.
    static void (*const release)(void*) = [](void*) {
        // Only the claim is dropped: the counters stay, so the next owner continues from them and
        // the totals remain right.
        if (t_Shard >= 0 && t_Shard < kSharedShard)
            s_ShardTaken[t_Shard].store(false, std::memory_order_release);
        t_Shard = -1;
    };
    int index = kSharedShard;
    for (int i = 0; i < kSharedShard; ++i)
    {
        bool taken = false;
        // The plain load skips taken shards without a write; the acquire pairs with the release
        // store at thread end.
        if (!s_ShardTaken[i].load(std::memory_order_relaxed) && s_ShardTaken[i].compare_exchange_strong(taken, true, std::memory_order_acquire))
        {
            // The value must be non-null, or the destructor would not run.
            pthread_setspecific(ShardKey(release), &s_ShardTaken[i]);
            index = i;
            break;
        }
    }
    t_Shard = index;
    return index;
}

ShardedAllocationStatistics::ShardedAllocationStatistics() : m_Peak(0)
{
}

void ShardedAllocationStatistics::UpdateShared(Shard& shard, int64_t size, int64_t overhead, int64_t count)
{
    const int64_t used = shard.used.fetch_add(size, std::memory_order_relaxed) + size;
    // Only the deviation from the usual overhead is kept; OverheadBytes adds the usual part back.
    shard.excessOverhead.fetch_add(overhead - count * kUsualOverhead, std::memory_order_relaxed);
    shard.count.fetch_add(count, std::memory_order_relaxed);
    if (size > 0 && used - shard.peakBase.load(std::memory_order_relaxed) >= kPeakStep)
        PeakStepReached(shard);
}

void ShardedAllocationStatistics::PeakStepReached(Shard& shard)
{
    shard.peakBase.store(shard.used.load(std::memory_order_relaxed), std::memory_order_relaxed);
    RaisePeak();
}

int64_t ShardedAllocationStatistics::Sum(std::atomic<int64_t> Shard::*field) const
{
    // Shards are read one after another, so concurrent updates make this no exact snapshot.
    int64_t total = 0;
    for (const Shard& shard : m_Shards)
        total += (shard.*field).load(std::memory_order_relaxed);
    return total;
}

void ShardedAllocationStatistics::RaisePeak() const
{
    int64_t used = Sum(&Shard::used);
    int64_t peak = m_Peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a value at
    // least as high.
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
    return size_t(Sum(&Shard::excessOverhead) + kUsualOverhead * Sum(&Shard::count));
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
