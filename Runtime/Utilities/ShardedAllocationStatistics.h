#pragma once
// The statistics of an allocator used from many threads at once without a shared write per block:
// each thread counts into its own shard (64 of them, claimed by a thread on first use and freed
// when it ends; threads beyond those share one more, updated atomically), and a reading sums the
// shards. A block freed on another thread than the one that made it is simply counted there.
// The peak is brought up to date whenever a thread's share has grown by kPeakStep since it last
// did, and a reading also takes the total of that moment, so it is at most kPeakStep per
// allocating thread below the true peak (a short rise and fall smaller than that may be missed).

#include <atomic>
#include <cstddef>
#include <cstdint>

class ShardedAllocationStatistics
{
public:
    static const int kThreadShards = 64;
    static const int64_t kPeakStep = 16384;
    // The overhead of the usual block: a shard keeps only each block's excess over it, so that the
    // usual block's update writes no overhead counter.
    static const int64_t kUsualOverhead = 16 + 11;

    ShardedAllocationStatistics();

    void RegisterAllocation(size_t size, size_t overhead) { Update(int64_t(size), int64_t(overhead), 1); }
    // count blocks of one size at once.
    void RegisterAllocations(size_t count, size_t size, size_t overhead) { Update(int64_t(count * size), int64_t(count * overhead), int64_t(count)); }
    void RegisterDeallocation(size_t size, size_t overhead) { Update(-int64_t(size), -int64_t(overhead), -1); }

    // RegisterAllocation or RegisterDeallocation of one block for a thread with a shard of its own,
    // when no peak update is due; false, counting nothing, otherwise (the caller then registers).
    bool TryRegisterAllocation(size_t size, size_t overhead)
    {
        Shard* shard = OwnShard();
        if (shard == nullptr || shard->used.load(std::memory_order_relaxed) + int64_t(size) - shard->peakBase.load(std::memory_order_relaxed) >= kPeakStep)
            return false;
        AddToOwnShard(*shard, int64_t(size), int64_t(overhead), 1);
        return true;
    }
    bool TryRegisterDeallocation(size_t size, size_t overhead)
    {
        Shard* shard = OwnShard();
        if (shard == nullptr)
            return false;
        AddToOwnShard(*shard, -int64_t(size), -int64_t(overhead), -1);
        return true;
    }

    size_t UsedBytes() const;
    size_t OverheadBytes() const;
    size_t PeakUsedBytes() const;
    size_t AllocationCount() const;

private:
    // The calling thread's shard index, the same for every instance; -1 before its first use.
    static __thread int t_Shard __attribute__((tls_model("initial-exec")));

    struct alignas(64) Shard
    {
        std::atomic<int64_t> used{0};
        std::atomic<int64_t> excessOverhead{0};
        std::atomic<int64_t> count{0};
        // Used when this shard last brought the peak up to date: used has grown by the difference since.
        std::atomic<int64_t> peakBase{0};
    };

    void Update(int64_t size, int64_t overhead, int64_t count)
    {
        const int index = t_Shard >= 0 ? t_Shard : ClaimShard();
        Shard& shard = m_Shards[index];
        if (index == kThreadShards)
            return UpdateShared(shard, size, overhead, count);
        const int64_t used = AddToOwnShard(shard, size, overhead, count);
        if (size > 0 && used - shard.peakBase.load(std::memory_order_relaxed) >= kPeakStep)
            PeakStepReached(shard);
    }
    // The calling thread's own shard; null before it claimed one, or when it shares the last.
    Shard* OwnShard()
    {
        const uint32_t index = uint32_t(t_Shard);
        return index < uint32_t(kThreadShards) ? &m_Shards[index] : nullptr;
    }
    // A shard owned by one thread is written with plain stores; the new used bytes.
    static int64_t AddToOwnShard(Shard& shard, int64_t size, int64_t overhead, int64_t count)
    {
        const int64_t used = shard.used.load(std::memory_order_relaxed) + size;
        shard.used.store(used, std::memory_order_relaxed);
        if (overhead != count * kUsualOverhead)
            shard.excessOverhead.store(shard.excessOverhead.load(std::memory_order_relaxed) + overhead - count * kUsualOverhead, std::memory_order_relaxed);
        shard.count.store(shard.count.load(std::memory_order_relaxed) + count, std::memory_order_relaxed);
        return used;
    }
    // The rare paths stay out of line, so that the common update keeps few registers.
    __attribute__((noinline, cold)) void UpdateShared(Shard& shard, int64_t size, int64_t overhead, int64_t count);
    __attribute__((noinline)) void PeakStepReached(Shard& shard);
    // Claims a shard for the calling thread (the shared one when all are taken).
    __attribute__((noinline, cold)) static int ClaimShard();
    void RaisePeak() const;
    int64_t Sum(std::atomic<int64_t> Shard::*field) const;

    Shard m_Shards[kThreadShards + 1];
    mutable std::atomic<int64_t> m_Peak;
};
