// The allocators without a shared lock, run from several threads at once with random sizes,
// alignments, reallocations and frees (some on another thread than the allocating one); their
// statistics, ownership answers and block contents are checked against a model the test keeps.
// (The file sorts after MemoryManagerTests: it starts the manager, which one of those must see
// unstarted.)

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "Runtime/Utilities/AllocationHeader.h"
#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/TarnuDefaultAllocator.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// Four threads with 96 slots each keep at most 384 blocks alive between steps, over 24000 steps in
// all.
const int kThreads = 4;
const int kSlots = 96;
const int kSteps = 6000;

// The model's record of one block. A null ptr marks an empty slot, and fill is the byte expected
// at every position. Only the labelled test sets label; it must stay with the block, as later
// calls pass it on.
struct LiveBlock
{
    char* ptr = nullptr;
    size_t size = 0;
    char fill = 0;
    MemoryLabel label = kMemDefault;
};

size_t RandomSize(std::mt19937& random)
{
    // Mostly small, sometimes a few kilobytes, now and then big enough for its own mapping.
    uint32_t r = random();
    // One draw picks both the class and the size: 194 is a multiple of 97 and gives 200194, 18 is
    // a multiple of 9 and gives 1042, and 10 gives 11. The result is never zero, which
    // RunMixedSteps needs when it reads the first byte of a moved block.
    if (r % 97 == 0)
        return 200000 + r % 100000;
    return r % 9 == 0 ? 1024 + r % 7000 : 1 + r % 256;
}

// Looks at every byte, so a block that overlaps another, or was handed out twice, shows up as a
// foreign letter.
bool HoldsFill(const LiveBlock& block)
{
    for (size_t i = 0; i < block.size; ++i)
        if (block.ptr[i] != block.fill)
            return false;
    return true;
}

// Random allocate / reallocate / free steps over a ring of slots; what is left is handed back.
template<class Alloc, class Realloc, class Free>
std::vector<LiveBlock> RunMixedSteps(unsigned seed, Alloc alloc, Realloc realloc, Free release, std::atomic<int>& corrupt)
{
    // The seed repeats a thread's own sequence of steps; how the threads interleave still differs
    // between runs.
    std::mt19937 random(seed);
    std::vector<LiveBlock> slots(kSlots);
    for (int step = 0; step < kSteps; ++step)
    {
        LiveBlock& block = slots[random() % kSlots];
        // Checked before the slot is touched, so damage done by other threads since the last fill
        // is caught even if the block is about to be freed.
        if (block.ptr != nullptr && !HoldsFill(block))
            ++corrupt;
        // For a filled slot 0 frees, 1 reallocates, and 2 or 3 free the block and allocate anew.
        // An empty slot allocates whatever the number.
        const uint32_t action = random() % 4;
        if (block.ptr != nullptr && action == 0)
        {
            release(block);
            block = LiveBlock();
            continue;
        }
        block.fill = char('a' + random() % 26);
        const size_t size = RandomSize(random);
        if (block.ptr != nullptr && action == 1)
        {
            // Only the smaller of the two sizes survives a reallocation: going from 300 to 100
            // bytes compares 100.
            const size_t kept = block.size < size ? block.size : size;
            char* moved = realloc(block, size);
            // block.fill already holds the new letter here, so the kept bytes are compared with
            // their own first byte: they must all still be alike.
            if (moved == nullptr || memcmp(moved, std::string(kept, moved[0]).data(), kept) != 0)
                ++corrupt;
            block.ptr = moved;
        }
        else
        {
            if (block.ptr != nullptr)
                release(block);
            // The callback gets the slot itself, so it can store the label it picked for later
            // calls.
            block.ptr = alloc(block, size);
        }
        block.size = size;
        // The slot is emptied so that later steps don't write through null. A failed reallocation
        // is counted twice, which does no harm because the tests expect zero.
        if (block.ptr == nullptr)
        {
            ++corrupt;
            block = LiveBlock();
            continue;
        }
        // Rewrites the whole block, including any part gained by growing, so the next check can
        // cover its full size.
        memset(block.ptr, block.fill, size);
    }
    // The caller takes over these blocks and has to free them.
    std::vector<LiveBlock> left;
    for (const LiveBlock& block : slots)
        if (block.ptr != nullptr)
            left.push_back(block);
    return left;
}
}

TEST(ConcurrentAllocatorTests, DefaultAllocatorStatisticsAndOwnershipMatchTheModelAcrossThreads)
{
    typedef TarnuDefaultAllocator<LowLevelAllocator> DefaultAllocator;
    DefaultAllocator allocator("concurrent");
    const size_t alignments[] = {16, 16, 16, 32, 64, 256};
    std::atomic<int> corrupt{0};
    std::atomic<int> falseOwners{0};
    std::atomic<bool> running{true};

    // Meanwhile another thread asks about memory the allocator never handed out.
    std::thread prober([&] {
        std::vector<void*> foreign;
        for (int i = 0; i < 64; ++i)
            foreign.push_back(malloc(16 + i * 40));
        // Runs for as long as the workers do, so ownership is asked while the allocator's records
        // are changing. The second question uses an address 16 bytes further on, which is never
        // read.
        while (running.load())
            for (void* p : foreign)
                if (allocator.Contains(p) || allocator.Contains(static_cast<char*>(p) + 16))
                    ++falseOwners;
        for (void* p : foreign)
            free(p);
    });

    // Sized beforehand, so each worker writes only its own element and no lock is needed.
    std::vector<std::vector<LiveBlock>> left(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
    {
        workers.emplace_back([&, t] {
            // Each thread has its own generator, as std::mt19937 may not be shared without a lock.
            // Keeping it apart from the one for the steps leaves their sequence unaffected.
            std::mt19937 pick(100 + t);
            left[t] = RunMixedSteps(
                1 + t, [&](LiveBlock&, size_t size) { return static_cast<char*>(allocator.Allocate(size, alignments[pick() % 6])); },
                [&](LiveBlock& block, size_t size) { return static_cast<char*>(allocator.Reallocate(block.ptr, size, 16)); },
                [&](LiveBlock& block) {
                    if (!allocator.Contains(block.ptr))
                        ++corrupt;
                    allocator.Deallocate(block.ptr);
                },
                corrupt);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // Cleared only after the workers have finished, so the prober covers their whole run.
    running.store(false);
    prober.join();
    EXPECT_EQ(0, corrupt.load());
    EXPECT_EQ(0, falseOwners.load());

    size_t used = 0, headers = 0, count = 0;
    for (const std::vector<LiveBlock>& blocks : left)
        for (const LiveBlock& block : blocks)
        {
            EXPECT_TRUE(allocator.Contains(block.ptr));
            EXPECT_TRUE(HoldsFill(block));
            used += block.size;
            headers += AllocationHeader::Overhead(block.ptr);
            ++count;
        }
    // Exact equality can be asked for because all the other threads have been joined.
    EXPECT_EQ(used, allocator.UsedBytes());
    EXPECT_EQ(count, allocator.GetAllocationCount());
    EXPECT_GT(allocator.UsedAndOverheadBytes(), used + headers); // the bitmap's nodes count too
    EXPECT_EQ(allocator.UsedAndOverheadBytes(), allocator.ReservedBytes());
    EXPECT_GE(allocator.PeakUsedBytes(), used);

    // Freed here, on another thread than the one that made them.
    for (const std::vector<LiveBlock>& blocks : left)
        for (const LiveBlock& block : blocks)
        {
            allocator.Deallocate(block.ptr);
            // Nothing else is allocating by now, so the address can't have been handed out again
            // between the two lines.
            EXPECT_FALSE(allocator.Contains(block.ptr));
        }
    EXPECT_EQ(0u, allocator.UsedBytes());
    EXPECT_EQ(0u, allocator.GetAllocationCount());
    // Zero here means the bitmap's nodes were given back too, not just the blocks and their
    // headers.
    EXPECT_EQ(0u, allocator.UsedAndOverheadBytes());
    EXPECT_EQ(0u, allocator.ReservedBytes());
}

TEST(ConcurrentAllocatorTests, LabelledAllocationsFromSeveralThreadsAreCountedByTheirLabelsAllocators)
{
    RecordMainThread();
    InitializeMemoryForThread();
    MemorySystem& memory = GetMemorySystem();
    // Six labels lead to four allocators: kMemDefault and kMemString share one, as do
    // kMemVertexData and kMemTexture. Blocks of different labels therefore have to add up in one
    // figure.
    const MemoryLabel labels[] = {kMemDefault, kMemString, kMemBaseObject, kMemVertexData, kMemTexture, kMemProfiler};
    std::vector<BaseAllocator*> allocators;
    std::vector<size_t> usedBefore, countBefore;
    // The allocators are shared with the rest of the process, so what they hold already is the
    // baseline.
    for (int i = 0; i < memory.GetRegisteredAllocatorCount(); ++i)
    {
        allocators.push_back(memory.GetRegisteredAllocator(i));
        usedBefore.push_back(allocators.back()->UsedBytes());
        countBefore.push_back(allocators.back()->GetAllocationCount());
    }

    std::atomic<int> corrupt{0};
    std::vector<std::vector<LiveBlock>> left(kThreads);
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
    {
        workers.emplace_back([&, t] {
            InitializeMemoryForThread();
            std::mt19937 pick(200 + t);
            left[t] = RunMixedSteps(
                50 + t,
                [&](LiveBlock& block, size_t size) {
                    // Stored before allocating, because reallocation and free must use the same
                    // label.
                    block.label = labels[pick() % 6];
                    return static_cast<char*>(LabeledAlloc(size, block.label, false, __FILE__, __LINE__));
                },
                [&](LiveBlock& block, size_t size) {
                    return static_cast<char*>(LabeledRealloc(block.ptr, size, 16, block.label, 0, __FILE__, __LINE__));
                },
                [&](LiveBlock& block) { LabeledFree(block.ptr, block.label); }, corrupt);
            // Ends this thread's share of the memory system only; the blocks it leaves must stay
            // valid for the main thread to check and free.
            CleanupMemoryForThread();
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(0, corrupt.load());

    std::vector<size_t> used(allocators.size()), count(allocators.size());
    for (const std::vector<LiveBlock>& blocks : left)
        for (const LiveBlock& block : blocks)
        {
            BaseAllocator* owner = memory.GetAllocatorForLabel(block.label);
            // The search gets only the pointer, so it must reach the label's allocator through
            // ownership alone.
            EXPECT_EQ(owner, memory.FindOwningAllocator(block.ptr)) << GetMemoryLabelName(block.label);
            // Adds the block to its owner's entry. Allocators without blocks keep zero, so one
            // credited to the wrong allocator shows up in two comparisons.
            for (size_t i = 0; i < allocators.size(); ++i)
                if (allocators[i] == owner)
                {
                    used[i] += block.size;
                    ++count[i];
                }
        }
    for (size_t i = 0; i < allocators.size(); ++i)
    {
        EXPECT_EQ(usedBefore[i] + used[i], allocators[i]->UsedBytes()) << allocators[i]->GetName();
        EXPECT_EQ(countBefore[i] + count[i], allocators[i]->GetAllocationCount()) << allocators[i]->GetName();
    }
    for (const std::vector<LiveBlock>& blocks : left)
        for (const LiveBlock& block : blocks)
            LabeledFree(block.ptr, block.label);
    // Every block was freed by the main thread after its maker had ended, and the used bytes must
    // still return to the baseline.
    for (size_t i = 0; i < allocators.size(); ++i)
        EXPECT_EQ(usedBefore[i], allocators[i]->UsedBytes()) << allocators[i]->GetName();
}
