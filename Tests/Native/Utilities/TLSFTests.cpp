/*
 * Drives the TLSF heap inside plain memory buffers and checks its block layout from outside. After
 * an operation the tests walk the blocks with the heap's visitor and often run its own verify,
 * where 0 means consistent. Small tests fix single rules: size limits, minimum blocks, merging and
 * resizing. The last one runs thousands of random steps against a map of what should be allocated.
 * The buffer is declared before the heap handle, since the heap lives inside it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "Runtime/Utilities/TLSF.h"

namespace
{
// One block as the visitor reported it; size leaves out the block's header.
struct VisitedBlock
{
    void* ptr;
    size_t size;
    bool used;
};

// The visitor takes a plain function, so the lambda captures nothing and gets the vector through
// the user pointer. The result is a snapshot: the next allocate, release or resize can make it
// stale.
std::vector<VisitedBlock> Blocks(tlsf_t heap)
{
    std::vector<VisitedBlock> blocks;
    tlsf_visit_blocks(heap, [](void* ptr, size_t size, int used, void* user) {
        static_cast<std::vector<VisitedBlock>*>(user)->push_back({ptr, size, used != 0});
    }, &blocks);
    return blocks;
}

// Pool memory, 8-byte aligned.
struct PoolMemory
{
    // Rounds up to whole 8-byte words: 13 bytes take (13 + 7) / 8 = 2 words. Inside the
    // initialisers "bytes" is the parameter, so it does not matter that the member is set after
    // words.
    explicit PoolMemory(size_t bytes) : words((bytes + 7) / 8), bytes(bytes) {}
    void* data() { return words.data(); }
    std::vector<uint64_t> words;
    size_t bytes;
};
}

TEST(TLSFTests, PoolSizeBoundsAndFirstBlock)
{
    PoolMemory memory(tlsf_pool_size_min() + 64);

    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, tlsf_create(memory.data(), tlsf_pool_size_min() - 1));
    std::string message = testing::internal::GetCapturedStdout();
    EXPECT_EQ("tlsf_create: Pool size must be between " + std::to_string(tlsf_pool_size_min()) + " and " +
                  std::to_string(tlsf_pool_size_max()) + " bytes.\n", message);

    tlsf_t heap = tlsf_create(memory.data(), tlsf_pool_size_min());
    ASSERT_NE(nullptr, heap);
    std::vector<VisitedBlock> blocks = Blocks(heap);
    ASSERT_EQ(1u, blocks.size());
    // The smallest accepted pool has room for exactly one block of the smallest size.
    EXPECT_EQ(tlsf_block_size_min(), blocks[0].size);
    EXPECT_FALSE(blocks[0].used);
    EXPECT_EQ(0, tlsf_verify(heap));

    // The largest pool keeps its free block below the largest size class.
    EXPECT_LT(tlsf_pool_size_max() - tlsf_pool_overhead(), size_t(1) << 30);
}

TEST(TLSFTests, RequestsTakeAtLeastTheSmallestBlockAndZeroFails)
{
    PoolMemory memory(16384);
    tlsf_t heap = tlsf_create(memory.data(), memory.bytes);
    EXPECT_EQ(nullptr, tlsf_allocate(heap, 0));
    EXPECT_EQ(nullptr, tlsf_allocate(heap, size_t(1) << 30));
    void* p = tlsf_allocate(heap, 1);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % 8);
    std::vector<VisitedBlock> blocks = Blocks(heap);
    // The one-byte request was cut from the front of the pool, and the remainder forms the second
    // block.
    ASSERT_EQ(2u, blocks.size());
    EXPECT_EQ(p, blocks[0].ptr);
    EXPECT_EQ(tlsf_block_size_min(), blocks[0].size);
    EXPECT_TRUE(blocks[0].used);
    EXPECT_EQ(nullptr, tlsf_allocate(heap, 20000));
}

TEST(TLSFTests, AdjacentFreesCoalesceInAnyOrder)
{
    // All six orders, so that a block is freed with no free neighbour, with one before it, with
    // one behind it and with one on both sides, as block 1 in {0, 2, 1}.
    const int orders[][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders)
    {
        PoolMemory memory(16384);
        tlsf_t heap = tlsf_create(memory.data(), memory.bytes);
        void* blocks[3] = {tlsf_allocate(heap, 40), tlsf_allocate(heap, 200), tlsf_allocate(heap, 72)};
        // Stays allocated, so the merged block ends here. Without it the three blocks would also
        // merge with the free rest of the pool.
        void* fence = tlsf_allocate(heap, 16);
        for (int i : order)
        {
            tlsf_release(heap, blocks[i]);
            EXPECT_EQ(0, tlsf_verify(heap));
        }
        std::vector<VisitedBlock> visited = Blocks(heap);
        ASSERT_GE(visited.size(), 2u);
        EXPECT_EQ(blocks[0], visited[0].ptr) << order[0] << order[1] << order[2];
        EXPECT_FALSE(visited[0].used);
        // The 8 bytes subtracted below are the header between one block's data and the next. The
        // headers between the three blocks become part of the merged one, so its size can exceed
        // 40 + 200 + 72 = 312.
        EXPECT_EQ(fence, visited[1].ptr);
        // One free block reaches from the first block up to the fence.
        EXPECT_EQ(static_cast<char*>(fence) - static_cast<char*>(blocks[0]) - 8, ptrdiff_t(visited[0].size));
        EXPECT_GE(visited[0].size, 40u + 200u + 72u);
    }
}

TEST(TLSFTests, ResizeGrowsInPlaceMovesOrShrinks)
{
    PoolMemory memory(16384);
    tlsf_t heap = tlsf_create(memory.data(), memory.bytes);
    char* a = static_cast<char*>(tlsf_allocate(heap, 64));
    memset(a, 'a', 64);
    // The rest of the pool follows a: growing takes from it in place.
    char* grown = static_cast<char*>(tlsf_resize(heap, a, 512));
    EXPECT_EQ(a, grown);
    char* b = static_cast<char*>(tlsf_allocate(heap, 64));
    // b is used right after a: growing again moves, keeping the data.
    char* moved = static_cast<char*>(tlsf_resize(heap, grown, 2048));
    ASSERT_NE(nullptr, moved);
    EXPECT_NE(grown, moved);
    // Only the first 64 bytes were ever written, so only they are compared.
    EXPECT_EQ(std::string(64, 'a'), std::string(moved, 64));
    // Shrinking splits off the tail as a free block.
    EXPECT_EQ(moved, tlsf_resize(heap, moved, 100));
    EXPECT_EQ(0, tlsf_verify(heap));
    // Too large for the pool: null, the block untouched.
    EXPECT_EQ(nullptr, tlsf_resize(heap, b, 100000));
    // A resize to zero returns null too. b is not used after this; only the heap's consistency is
    // checked.
    EXPECT_EQ(nullptr, tlsf_resize(heap, b, 0));
    EXPECT_EQ(0, tlsf_verify(heap));
}

// A random mix of allocations, frees and resizes checked against a model of the live blocks,
// with the heap's own verify after each step.
TEST(TLSFTests, RandomOperationsMatchTheModel)
{
    PoolMemory memory(256 * 1024);
    tlsf_t heap = tlsf_create(memory.data(), memory.bytes);
    // What the test asked for, not what the heap gave: a block may be larger than size. Each byte
    // of it should equal fill.
    struct Live
    {
        size_t size;
        unsigned char fill;
    };
    std::map<char*, Live> live;
    // The fixed seed gives the same random numbers on each run, so a failing step can be
    // reproduced.
    std::mt19937 random(1234);
    // True when the block still holds its fill byte throughout. p must be a key of live, because
    // the lookup would otherwise add an entry.
    auto check = [&](char* p) {
        const Live& l = live[p];
        for (size_t i = 0; i < l.size; ++i)
            if (static_cast<unsigned char>(p[i]) != l.fill)
                return false;
        return true;
    };

    for (int step = 0; step < 20000; ++step)
    {
        int op = random() % 3;
        // About a quarter of the sizes range up to 20000 and the rest up to 300, so small pieces
        // break up the space that large ones need.
        size_t size = random() % 4 == 0 ? 1 + random() % 20000 : 1 + random() % 300;
        unsigned char fill = static_cast<unsigned char>(step);
        // With nothing live there is nothing to free or resize, so the step allocates whatever op
        // says.
        if (op == 0 || live.empty())
        {
            char* p = static_cast<char*>(tlsf_allocate(heap, size));
            // The pool can be full, so null is a valid answer and leaves the model as it was.
            if (p != nullptr)
            {
                memset(p, fill, size);
                live[p] = {size, fill};
            }
        }
        else
        {
            auto it = live.begin();
            std::advance(it, random() % live.size());
            char* p = it->first;
            // Checked before the block is released or resized, so damage done by any earlier step
            // shows up here.
            ASSERT_TRUE(check(p)) << "step " << step;
            if (op == 1)
            {
                tlsf_release(heap, p);
                live.erase(it);
            }
            else
            {
                // Copied, because the entry is erased before its values are compared.
                Live old = it->second;
                char* q = static_cast<char*>(tlsf_resize(heap, p, size));
                if (q != nullptr)
                {
                    // Erased before the new entry is added: a resize in place returns the same
                    // address, and erasing later would remove the new entry.
                    live.erase(it);
                    // A resize keeps the smaller of both sizes: going from 100 to 300 bytes or
                    // from 300 to 100, the first 100 must survive.
                    size_t kept = old.size < size ? old.size : size;
                    for (size_t i = 0; i < kept; ++i)
                        ASSERT_EQ(old.fill, static_cast<unsigned char>(q[i])) << "step " << step;
                    memset(q, fill, size);
                    live[q] = {size, fill};
                }
            }
        }
        ASSERT_EQ(0, tlsf_verify(heap)) << "step " << step;

        // The heap's used blocks are exactly the model's, each large enough and none overlapping.
        std::vector<VisitedBlock> blocks = Blocks(heap);
        size_t used = 0;
        char* end = nullptr;
        for (const VisitedBlock& b : blocks)
        {
            char* p = static_cast<char*>(b.ptr);
            // Blocks must come in address order, each starting at or after the end of the one
            // before. The null start lets the first one pass.
            ASSERT_GE(p, end);
            end = p + b.size;
            if (!b.used)
                continue;
            ++used;
            auto it = live.find(p);
            ASSERT_NE(live.end(), it) << "step " << step;
            ASSERT_GE(b.size, it->second.size);
        }
        // Each used block was found in the model and no two share an address, so equal counts mean
        // that no live block is missing from the heap.
        ASSERT_EQ(live.size(), used);
    }

    for (auto& entry : live)
        tlsf_release(heap, entry.first);
    std::vector<VisitedBlock> blocks = Blocks(heap);
    ASSERT_EQ(1u, blocks.size());
    // With everything released, one block must span the pool again; a lost or unmerged piece would
    // show as another block or a smaller size.
    EXPECT_EQ(memory.bytes - tlsf_pool_overhead(), blocks[0].size);
}
