#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Utilities/AllocationHeader.h"
#include "Runtime/Utilities/DynamicHeapAllocator.h"
#include "Runtime/Utilities/IphoneNewLabelAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/PointerBitmap.h"
#include "Runtime/Utilities/SmallBlockCache.h"
#include "Runtime/Utilities/StackAllocator.h"
#include "Runtime/Utilities/TLSAllocator.h"
#include "Runtime/Utilities/TarnuDefaultAllocator.h"
#include "Tests/Native/Utilities/MemoryTestSupport.h"

namespace
{
typedef TarnuDefaultAllocator<LowLevelAllocator> DefaultAllocator;
typedef DynamicHeapAllocator<LowLevelAllocator> DynamicHeap;

template<class T>
T Read(const void* at)
{
    T v;
    memcpy(&v, at, sizeof(v));
    return v;
}

const void* Address(uintptr_t a) { return reinterpret_cast<const void*>(a); }
}

TEST(AllocatorTests, PointerBitmapIsExactAcrossTheAddressSpace)
{
    // Addresses 4 GiB apart share bits 31-4: each must still be told apart.
    const uintptr_t addresses[] = {0x10000, 0x10000 + (uintptr_t(1) << 32), 0x7ffff0001230, 0x10010, 0x00ff00000000f0};
    PointerBitmap bitmap;
    for (uintptr_t a : addresses)
    {
        EXPECT_FALSE(bitmap.Contains(Address(a)));
        EXPECT_TRUE(bitmap.Insert(Address(a)));
        EXPECT_TRUE(bitmap.Contains(Address(a)));
    }
    EXPECT_FALSE(bitmap.Contains(Address(0x10020)));
    EXPECT_FALSE(bitmap.Insert(Address(uintptr_t(1) << 60)));
    bitmap.Erase(Address(0x10000));
    EXPECT_FALSE(bitmap.Contains(Address(0x10000)));
    EXPECT_TRUE(bitmap.Contains(Address(0x10000 + (uintptr_t(1) << 32))));
    EXPECT_TRUE(bitmap.Contains(Address(0x10010)));
    for (uintptr_t a : addresses)
        bitmap.Erase(Address(a));
    // Every node is released once its count drops to 0.
    EXPECT_EQ(0u, bitmap.NodeBytes());
}

TEST(AllocatorTests, DefaultAllocatorWritesTheHeaderAndOwnsExactlyItsBlocks)
{
    DefaultAllocator allocator("test");
    char* p = static_cast<char*>(allocator.Allocate(100, 32));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 32);
    EXPECT_EQ(100u, allocator.RequestedSize(p));
    EXPECT_EQ(100u << 1, Read<uint32_t>(p - 8) & ~1u);
    EXPECT_EQ(uint16_t(allocator.GetAllocatorIdentifier()), Read<uint16_t>(p - 4));
    EXPECT_EQ(0xDFA0 | 5, Read<uint16_t>(p - 2));
    EXPECT_EQ(0xFDFDFDFDu, Read<uint32_t>(p + 100));
    EXPECT_EQ(100u, allocator.UsedBytes());
    EXPECT_EQ(1u, allocator.GetAllocationCount());
    EXPECT_GT(allocator.UsedAndOverheadBytes(), 100u + 32 + 11);

    int onStack = 0;
    void* foreign = malloc(64);
    EXPECT_TRUE(allocator.Contains(p));
    EXPECT_FALSE(allocator.Contains(p + 16));
    EXPECT_FALSE(allocator.Contains(foreign));
    EXPECT_FALSE(allocator.Contains(&onStack));
    free(foreign);

    memset(p, 'x', 100);
    char* grown = static_cast<char*>(allocator.Reallocate(p, 100000, 64));
    ASSERT_NE(nullptr, grown);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(grown) % 64);
    EXPECT_EQ(std::string(100, 'x'), std::string(grown, 100));
    EXPECT_TRUE(allocator.Contains(grown));
    EXPECT_EQ(100000u, allocator.UsedBytes());
    EXPECT_EQ(100000u, allocator.PeakUsedBytes());

    // A request the header cannot describe fails and leaves the block valid and owned.
    EXPECT_EQ(nullptr, allocator.Reallocate(grown, size_t(1) << 31, 16));
    EXPECT_TRUE(allocator.Contains(grown));
    EXPECT_EQ(std::string(100, 'x'), std::string(grown, 100));

    allocator.Deallocate(grown);
    EXPECT_FALSE(allocator.Contains(grown));
    EXPECT_EQ(0u, allocator.UsedBytes());
    EXPECT_EQ(0u, allocator.GetAllocationCount());
    EXPECT_EQ(0u, allocator.UsedAndOverheadBytes());
    EXPECT_EQ(0u, allocator.ReservedBytes());
}

TEST(AllocatorTests, DefaultAllocatorSmallBlocksAtClassEdgesKeepHeadersOwnershipAndData)
{
    DefaultAllocator allocator("small"), other("other");
    // Edges of the slot classes (a slot holds 20 bytes of bookkeeping), then the C library path.
    const size_t sizes[] = {0, 1, 12, 13, 255, 256, 268, 269, 300, 1004, 1005, 4096, 8172, 8173, 20000};
    std::vector<char*> blocks;
    size_t used = 0;
    for (size_t size : sizes)
    {
        SCOPED_TRACE(size);
        char* p = static_cast<char*>(allocator.Allocate(size, 16));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
        EXPECT_EQ(size, allocator.RequestedSize(p));
        EXPECT_EQ(uint16_t(allocator.GetAllocatorIdentifier()), Read<uint16_t>(p - 4));
        EXPECT_EQ(0xDFA0 | 4, Read<uint16_t>(p - 2));
        EXPECT_EQ(0xFDFDFDFDu, Read<uint32_t>(p + size));
        EXPECT_EQ(27u, AllocationHeader::Overhead(p));
        EXPECT_TRUE(allocator.Contains(p));
        EXPECT_FALSE(allocator.Contains(p + 16));
        EXPECT_FALSE(allocator.Contains(p - 16));
        if (size <= SmallBlockCache::kLargestSize) // the C library blocks' record has 16-byte granules
            EXPECT_FALSE(allocator.Contains(p + 1));
        EXPECT_FALSE(other.Contains(p));
        memset(p, 'a' + int(blocks.size()), size);
        blocks.push_back(p);
        used += size;
    }
    EXPECT_EQ(used, allocator.UsedBytes());
    EXPECT_EQ(blocks.size(), allocator.GetAllocationCount());

    // Resizing within the slot keeps the address; beyond it the block moves with its data.
    char* p = blocks[2]; // 12 bytes in a 32-byte slot
    EXPECT_EQ(p, allocator.Reallocate(p, 10, 16));
    char* moved = static_cast<char*>(allocator.Reallocate(p, 5000, 16));
    ASSERT_NE(nullptr, moved);
    EXPECT_FALSE(allocator.Contains(p));
    EXPECT_TRUE(allocator.Contains(moved));
    EXPECT_EQ(std::string(10, 'c'), std::string(moved, 10));
    EXPECT_EQ(5000u, allocator.RequestedSize(moved));
    blocks[2] = moved;
    used += 5000 - 12;
    EXPECT_EQ(used, allocator.UsedBytes());

    // A small block freed twice is counted once and stays free.
    char* twice = blocks[0];
    allocator.Deallocate(twice);
    allocator.Deallocate(twice);
    EXPECT_FALSE(allocator.DeallocateIfOwned(twice));
    EXPECT_FALSE(allocator.Contains(twice));
    EXPECT_EQ(blocks.size() - 1, allocator.GetAllocationCount());
    for (size_t i = 1; i < blocks.size(); ++i)
    {
        EXPECT_TRUE(allocator.DeallocateIfOwned(blocks[i]));
        EXPECT_FALSE(allocator.Contains(blocks[i]));
    }
    EXPECT_EQ(0u, allocator.UsedBytes());
    EXPECT_EQ(0u, allocator.ReservedBytes());
}

// A batch hands out ordinary blocks: each with its header and guard, owned, counted and freed one
// by one; sizes beyond the small blocks take the one-by-one path.
TEST(AllocatorTests, DefaultAllocatorBatchesAreOrdinaryBlocks)
{
    DefaultAllocator allocator("batch");
    for (size_t size : { size_t(0), size_t(200), size_t(8172), size_t(20000) })
    {
        SCOPED_TRACE(size);
        void* blocks[300] = {};
        ASSERT_EQ(300u, allocator.AllocateBatch(size, 16, 300, blocks));
        std::set<void*> distinct(blocks, blocks + 300);
        EXPECT_EQ(300u, distinct.size());
        EXPECT_EQ(300 * size, allocator.UsedBytes());
        EXPECT_EQ(300u, allocator.GetAllocationCount());
        for (void* block : blocks)
        {
            char* p = static_cast<char*>(block);
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 16);
            EXPECT_EQ(size, allocator.RequestedSize(p));
            EXPECT_EQ(0xFDFDFDFDu, Read<uint32_t>(p + size));
            EXPECT_TRUE(allocator.Contains(p));
            memset(p, 'b', size);
        }
        for (void* block : blocks)
            EXPECT_TRUE(allocator.DeallocateIfOwned(block));
        EXPECT_EQ(0u, allocator.UsedBytes());
        EXPECT_EQ(0u, allocator.GetAllocationCount());
    }
}

TEST(AllocatorTests, DefaultAllocatorsMadeAfterOthersEndedOrBeyondTheCacheSlotsStayExact)
{
    // This thread's free lists still name the first allocator's slabs when it ends; a later
    // allocator, which may take its cache slot, must never hand those out.
    for (int round = 0; round < 3; ++round)
    {
        DefaultAllocator allocator("short-lived");
        std::vector<void*> blocks;
        for (int i = 0; i < 200; ++i)
            blocks.push_back(allocator.Allocate(48, 16));
        for (void* block : blocks)
            allocator.Deallocate(block);
        void* again = allocator.Allocate(48, 16);
        EXPECT_TRUE(allocator.Contains(again));
        memset(again, 0, 48);
        allocator.Deallocate(again);
    }
    // More allocators than there are cache slots: those without one serve every size from the C library.
    std::vector<std::unique_ptr<DefaultAllocator>> allocators;
    std::vector<void*> blocks;
    for (int i = 0; i < SmallBlockCache::kMaxCaches + 8; ++i)
    {
        allocators.emplace_back(new DefaultAllocator("many"));
        blocks.push_back(allocators.back()->Allocate(32, 16));
    }
    for (size_t i = 0; i < allocators.size(); ++i)
    {
        EXPECT_TRUE(allocators[i]->Contains(blocks[i]));
        EXPECT_FALSE(allocators[(i + 1) % allocators.size()]->Contains(blocks[i]));
        allocators[i]->Deallocate(blocks[i]);
        EXPECT_EQ(0u, allocators[i]->UsedBytes());
    }
}

TEST(AllocatorTests, DefaultAllocatorHandsAThreadsSurplusFreeBlocksWholeToOtherThreads)
{
    // One thread frees far more blocks of a class than it keeps (about 32 KB of them) and stays
    // alive: the surplus went to the pool batch by batch as it freed, so another thread is served
    // from exactly those blocks, each once, before any slab of its own is carved.
    DefaultAllocator allocator("surplus");
    const int kFreed = 4096, kTaken = 3000;
    std::vector<void*> freed;
    std::mutex mutex;
    std::condition_variable changed;
    bool freedAll = false, taken = false;
    std::thread freeing([&] {
        for (int i = 0; i < kFreed; ++i)
            freed.push_back(allocator.Allocate(64, 16));
        for (void* block : freed)
            allocator.Deallocate(block);
        std::unique_lock<std::mutex> lock(mutex);
        freedAll = true;
        changed.notify_all();
        changed.wait(lock, [&] { return taken; });
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return freedAll; });
    }
    std::set<void*> pooled(freed.begin(), freed.end());
    std::set<void*> handedOut;
    for (int i = 0; i < kTaken; ++i)
    {
        void* block = allocator.Allocate(64, 16);
        EXPECT_EQ(1u, pooled.count(block)) << "block " << i << " was not one of the freed ones";
        EXPECT_TRUE(handedOut.insert(block).second) << "block " << i << " was handed out twice";
        memset(block, 0x5A, 64);
    }
    EXPECT_EQ(size_t(kTaken) * 64, allocator.UsedBytes());
    {
        std::lock_guard<std::mutex> lock(mutex);
        taken = true;
        changed.notify_all();
    }
    freeing.join();
    for (void* block : handedOut)
        allocator.Deallocate(block);
    EXPECT_EQ(0u, allocator.UsedBytes());
}

TEST(AllocatorTests, DynamicHeapPoolsAndLargeAllocations)
{
    const size_t poolSize = 65536;
    DynamicHeap heap(poolSize, 0, true, "test heap");

    char* small = static_cast<char*>(heap.Allocate(100, 16));
    ASSERT_NE(nullptr, small);
    EXPECT_EQ(1, heap.GetPoolCount());
    EXPECT_EQ(poolSize, heap.ReservedBytes());
    EXPECT_EQ(100u, heap.RequestedSize(small));
    EXPECT_TRUE(heap.Contains(small));

    // At least a quarter of the pool size: a large block, whatever room the pool has.
    char* large = static_cast<char*>(heap.Allocate(poolSize / 4, 16));
    ASSERT_NE(nullptr, large);
    EXPECT_EQ(1, heap.GetPoolCount());
    EXPECT_EQ(1, heap.GetLargeAllocationCount());
    EXPECT_EQ(poolSize + poolSize / 4, heap.ReservedBytes());
    EXPECT_TRUE(heap.Contains(large));
    EXPECT_FALSE(heap.Contains(large + 16));

    // Growing within the pool keeps the data and the block in the pool; a size the pool cannot
    // hold moves it to a large block, and the pool, having lost its last block, goes back at once.
    memset(small, 's', 100);
    small = static_cast<char*>(heap.Reallocate(small, 3000, 16));
    EXPECT_EQ(std::string(100, 's'), std::string(small, 100));
    EXPECT_EQ(1, heap.GetPoolCount());
    small = static_cast<char*>(heap.Reallocate(small, poolSize, 16));
    EXPECT_EQ(std::string(100, 's'), std::string(small, 100));
    EXPECT_EQ(0, heap.GetPoolCount());
    EXPECT_EQ(2, heap.GetLargeAllocationCount());

    heap.Deallocate(large);
    heap.Deallocate(small);
    EXPECT_EQ(0, heap.GetLargeAllocationCount());
    EXPECT_EQ(0u, heap.ReservedBytes());
    EXPECT_EQ(0u, heap.UsedBytes());
}

TEST(AllocatorTests, DynamicHeapOpensPoolsAsNeededAndCountsBlocks)
{
    const size_t poolSize = 65536;
    DynamicHeap heap(poolSize, 0, true, "test heap");
    std::vector<void*> blocks;
    // Blocks of 2048 bytes (2000 plus header, guard and alignment, rounded as the heap searches):
    // a pool holds 28 of them after its control structure.
    for (int i = 0; i < 60; ++i)
        blocks.push_back(heap.Allocate(2000, 16));
    EXPECT_EQ(3, heap.GetPoolCount());
    EXPECT_TRUE(heap.VerifyHeap());

    uint32_t used[32] = {};
    heap.CountUsedBlocksBySize(used, 32);
    EXPECT_EQ(60u, used[11]);
    uint32_t freeBlocks[4];
    heap.CountFreeBlocksBySize(freeBlocks, 4);
    // Every free block is larger than 8 bytes, so the last counter takes them all.
    EXPECT_EQ(0u, freeBlocks[0] + freeBlocks[1] + freeBlocks[2]);
    EXPECT_GE(freeBlocks[3], 1u);

    for (void* p : blocks)
        heap.Deallocate(p);
    EXPECT_EQ(0, heap.GetPoolCount());
    EXPECT_EQ(0u, heap.ReservedBytes());
}

// Many small pools, some of them in one 64 KB stretch of memory, and large blocks among them:
// blocks freed in a scattered order each find their own pool, which goes back when its last
// block does, and a block is owned until it is freed.
TEST(AllocatorTests, DynamicHeapFindsTheOwnerOfEveryBlockAmongManyPools)
{
    const size_t poolSize = 16384;
    DynamicHeap heap(poolSize, 0, true, "test heap");
    std::vector<char*> blocks;
    for (int i = 0; i < 400; ++i)
        blocks.push_back(static_cast<char*>(heap.Allocate(i % 25 == 0 ? 5000 : 200 + i % 300, 16)));
    EXPECT_GE(heap.GetPoolCount(), 12);
    EXPECT_EQ(16, heap.GetLargeAllocationCount());
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        ASSERT_NE(nullptr, blocks[i]);
        memset(blocks[i], int(i), 200);
    }
    for (size_t step = 0; step < blocks.size(); ++step)
    {
        size_t i = (step * 157) % blocks.size();
        ASSERT_TRUE(heap.Contains(blocks[i]));
        EXPECT_EQ(std::string(200, char(i)), std::string(blocks[i], 200));
        heap.Deallocate(blocks[i]);
    }
    EXPECT_TRUE(heap.VerifyHeap());
    EXPECT_EQ(0, heap.GetPoolCount());
    EXPECT_EQ(0, heap.GetLargeAllocationCount());
    EXPECT_EQ(0u, heap.ReservedBytes());
    EXPECT_EQ(0u, heap.UsedBytes());
}

TEST(AllocatorTests, DynamicHeapRefusesABlockItDoesNotHold)
{
    DynamicHeap other(65536, 0, true, "other");
    DynamicHeap heap(65536, 0, true, "heap");
    void* elsewhere = other.Allocate(40000, 16);
    MemoryLogCapture log;
    heap.Deallocate(elsewhere);
    ASSERT_EQ(1u, log.entries().size());
    EXPECT_EQ("Could not find reallocpointer in LargeAllocationlist", log.entries()[0].message);
    EXPECT_EQ(286, log.entries()[0].line);
    EXPECT_EQ(0u, heap.UsedBytes());
    EXPECT_TRUE(other.Contains(elsewhere));
    other.Deallocate(elsewhere);
}

TEST(AllocatorTests, StackAllocatorFreesOutOfOrderOnceTheTopUnwinds)
{
    StackAllocator stack(4096, "stack");
    char* a = static_cast<char*>(stack.Allocate(100, 16));
    char* b = static_cast<char*>(stack.Allocate(100, 16));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 16);
    EXPECT_GT(b, a);
    EXPECT_EQ(200u, stack.UsedBytes());

    // The second-to-top block first: counted as freed, its space stays reserved.
    stack.Deallocate(a);
    EXPECT_EQ(100u, stack.UsedBytes());
    char* c = static_cast<char*>(stack.Allocate(16, 16));
    EXPECT_GT(c, b);
    stack.Deallocate(c);
    // Freeing the top now releases b and a together.
    stack.Deallocate(b);
    EXPECT_EQ(0u, stack.UsedBytes());
    EXPECT_FALSE(stack.Contains(a));
    EXPECT_EQ(a, stack.Allocate(8, 16));
}

TEST(AllocatorTests, StackAllocatorKeepsHeadersAlignedForByteAlignedRequests)
{
    // Odd sizes at alignment 1 (and 0): each block and its header stay pointer-aligned, in the
    // block, when moved and in the overflow.
    StackAllocator stack(256, "stack");
    std::vector<void*> blocks;
    for (size_t size : {3, 5, 7, 1})
        blocks.push_back(stack.Allocate(size, size == 1 ? 0 : 1));
    blocks.push_back(stack.Reallocate(blocks[1], 9, 1));
    blocks.push_back(stack.Allocate(300, 1));
    for (void* block : blocks)
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % alignof(void*));
    EXPECT_FALSE(stack.IsInBlock(blocks.back()));
    EXPECT_EQ(3u + 7 + 1 + 9 + 300, stack.UsedBytes());
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        if (*it != blocks[1])
            stack.Deallocate(*it);
    EXPECT_EQ(0u, stack.UsedBytes());
}

TEST(AllocatorTests, StackAllocatorOverflowsToTempOverflowUntilFreed)
{
    BaseAllocator* overflow = GetMemorySystem().GetAllocatorForLabel(kMemTempOverflow);
    size_t overflowBefore = overflow->UsedBytes();
    StackAllocator stack(1024, "stack");
    char* inside = static_cast<char*>(stack.Allocate(64, 16));
    char* big = static_cast<char*>(stack.Allocate(2000, 16));
    ASSERT_NE(nullptr, big);
    EXPECT_TRUE(stack.IsInBlock(inside));
    EXPECT_FALSE(stack.IsInBlock(big));
    EXPECT_TRUE(stack.Contains(big));
    EXPECT_GT(overflow->UsedBytes(), overflowBefore);

    // While the overflow block is on top, even a small request overflows.
    char* small = static_cast<char*>(stack.Allocate(8, 16));
    EXPECT_FALSE(stack.IsInBlock(small));

    // Moving an overflow block that is not the top relinks the block above it.
    memset(big, 'b', 2000);
    char* moved = static_cast<char*>(stack.Reallocate(big, 100000, 16));
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(std::string(2000, 'b'), std::string(moved, 2000));
    EXPECT_EQ(64u + 100000 + 8, stack.UsedBytes());

    stack.Deallocate(small);
    stack.Deallocate(moved);
    EXPECT_EQ(overflowBefore, overflow->UsedBytes());
    EXPECT_TRUE(stack.IsInBlock(stack.Allocate(8, 16)));
}

TEST(AllocatorTests, StackAllocatorReallocatesTheTopInPlace)
{
    StackAllocator stack(4096, "stack");
    char* below = static_cast<char*>(stack.Allocate(32, 16));
    char* top = static_cast<char*>(stack.Allocate(32, 16));
    memset(below, 'l', 32);
    memset(top, 't', 32);
    EXPECT_EQ(top, stack.Reallocate(top, 1000, 16));
    // A block below the top cannot grow in place: it moves and keeps its data.
    char* moved = static_cast<char*>(stack.Reallocate(below, 64, 16));
    EXPECT_NE(below, moved);
    EXPECT_EQ(std::string(32, 'l'), std::string(moved, 32));
    EXPECT_EQ(std::string(32, 't'), std::string(top, 32));
    EXPECT_EQ(1000u + 64, stack.UsedBytes());
}

// Both threads are the test's own: releasing the main thread's table would take the memory
// manager's temporary allocator from it, and the tests after this one would lose their stack.
TEST(AllocatorTests, TLSAllocatorForwardsToTheCallingThreadsAllocator)
{
    std::thread owner([] {
        TLSAllocator tls("tls");
        StackAllocator mine(4096, "mine");
        tls.AssignThreadAllocator(&mine);
        EXPECT_TRUE(tls.IsUsableOnThisThread());
        void* p = tls.Allocate(48, 16);
        EXPECT_TRUE(mine.Contains(p));
        EXPECT_EQ(48u, tls.UsedBytes());
        EXPECT_EQ(48u, tls.RequestedSize(p));

        std::thread other([&] {
            EXPECT_FALSE(tls.IsUsableOnThisThread());
            EXPECT_EQ(0u, tls.UsedBytes());
            StackAllocator theirs(4096, "theirs");
            tls.AssignThreadAllocator(&theirs);
            EXPECT_EQ(0u, tls.UsedBytes());
            EXPECT_FALSE(tls.Contains(p));
            TLSAllocator::ReleaseThreadTable();
        });
        other.join();

        // An assigned slot is not replaced.
        StackAllocator another(4096, "another");
        tls.AssignThreadAllocator(&another);
        EXPECT_EQ(&mine, tls.GetThreadAllocator());
        tls.Deallocate(p);
        EXPECT_EQ(0u, tls.UsedBytes());
        TLSAllocator::ReleaseThreadTable();
    });
    owner.join();
}

TEST(AllocatorTests, NewDeleteAllocatorClaimsOnlyItsOwnBlocks)
{
    IphoneNewLabelAllocator allocator("new_delete");
    void* own = allocator.Allocate(100, 16);
    void* aligned = allocator.Allocate(100, 128);
    void* foreign = malloc(100);
    EXPECT_TRUE(allocator.Contains(own));
    EXPECT_TRUE(allocator.Contains(aligned));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(aligned) % 128);
    EXPECT_FALSE(allocator.Contains(foreign));
    EXPECT_GE(allocator.BlockSize(own), 100u);
    EXPECT_EQ(0u, allocator.UsedBytes());

    memset(own, 'n', 100);
    void* grown = allocator.Reallocate(own, 100000, 16);
    EXPECT_TRUE(allocator.Contains(grown));
    EXPECT_EQ(std::string(100, 'n'), std::string(static_cast<char*>(grown), 100));
    allocator.Deallocate(grown);
    allocator.Deallocate(aligned);
    EXPECT_FALSE(allocator.Contains(aligned));
    free(foreign);
}
