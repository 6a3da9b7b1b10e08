/*
 * Checks a pool of fixed-size blocks: block size and alignment, growth by chunks, the order in
 * which freed blocks come back, refused requests and clean-up. Expected addresses are worked out
 * from an earlier block, which relies on fresh blocks of one chunk lying exactly one block size
 * apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <set>

#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Tests/Native/Support/ConsoleCapture.h"

TEST(MemoryPoolTest, TinyBlocksStillHoldTheFreeLink)
{
    // Two-byte blocks are raised to the size of a pointer, because a free block stores the link to
    // the next one in its own memory.
    MemoryPool pool(true, "tiny", 2, 256, kMemPoolAlloc);
    EXPECT_EQ(sizeof(void*), pool.GetBlockSize());
    void* a = pool.AllocateBlock();
    void* b = pool.Allocate(2);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(static_cast<char*>(a) + sizeof(void*), b);
}

TEST(MemoryPoolTest, BlocksComeFromChunksInAddressOrderAndReturnLastInFirstOut)
{
    // A chunk of 96 bytes holds exactly four blocks of 24.
    MemoryPool pool(true, "mempoolalloc", 24, 24 * 4, kMemPoolAlloc);
    std::vector<char*> blocks;
    for (int i = 0; i < 4; ++i)
        blocks.push_back(static_cast<char*>(pool.AllocateBlock()));
    EXPECT_EQ(1u, pool.GetChunkCount());
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(blocks[0] + 24 * i, blocks[i]);
    // Only the first block is checked for 16-byte alignment; the next starts 24 bytes on, which is
    // no multiple of 16.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(blocks[0]) % 16);

    // The fifth block needs a second chunk.
    char* fifth = static_cast<char*>(pool.AllocateBlock());
    EXPECT_EQ(2u, pool.GetChunkCount());
    EXPECT_EQ(blocks.end(), std::find(blocks.begin(), blocks.end(), fifth));

    pool.Deallocate(blocks[1]);
    pool.Deallocate(blocks[3]);
    pool.Deallocate(nullptr);
    EXPECT_EQ(blocks[3], pool.AllocateBlock());
    EXPECT_EQ(blocks[1], pool.AllocateBlock());
    // The rest of the second chunk follows.
    EXPECT_EQ(fifth + 24, pool.AllocateBlock());
}

TEST(MemoryPoolTest, OversizedRequestIsRefusedWithoutTouchingTheFreeList)
{
    MemoryPool pool(true, "pool", 32, 128, kMemPoolAlloc);
    void* first = pool.AllocateBlock();
    pool.Deallocate(first);
    ConsoleCapture console;
    EXPECT_EQ(nullptr, pool.Allocate(33));
    EXPECT_TRUE(console.Contains("requested larger amount than block size! requested: 33, blocksize: 32"));
    // Getting the same block back shows that the refused request took nothing off the free list.
    EXPECT_EQ(first, pool.AllocateBlock());
}

TEST(MemoryPoolTest, DeallocateAllStartsAFreshChunk)
{
    MemoryPool pool(true, "pool", 16, 64, kMemPoolAlloc);
    // Four 16-byte blocks fit a 64-byte chunk, so nine blocks need 4 + 4 + 1, three chunks.
    for (int i = 0; i < 9; ++i)
        pool.AllocateBlock();
    EXPECT_EQ(3u, pool.GetChunkCount());
    pool.DeallocateAll();
    EXPECT_EQ(0u, pool.GetChunkCount());
    EXPECT_NE(nullptr, pool.AllocateBlock());
    EXPECT_EQ(1u, pool.GetChunkCount());

    // One block of the fresh chunk is already taken, so three are left and the fourth request
    // would need a new chunk.
    pool.SetAllowGrowth(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(nullptr, pool.AllocateBlock());
    EXPECT_EQ(nullptr, pool.AllocateBlock());
}

TEST(MemoryPoolTest, RegisteredPoolIsFreedAtRuntimeCleanup)
{
    // The clean-up frees the pool object as well, so it is built in labelled memory and not on the
    // stack, and nothing here deletes it.
    void* storage = LabeledAllocAligned(sizeof(MemoryPool), alignof(MemoryPool), kMemPoolAlloc, 0, __FILE__, __LINE__);
    MemoryPool* pool = new (storage) MemoryPool(true, "registered", 16, 256, kMemPoolAlloc);
    RegisterMemoryPool(pool);
    EXPECT_NE(nullptr, pool->AllocateBlock());
    // Runs the memory-pool clean-up pair among the registered ones; the pool is gone afterwards.
    RunRuntimeCleanupCallbacks();
}
