// The Lathrik allocators: rounding, the chained allocator's blocks, the memory-manager adapter and
// the construct operations.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Animation/Lathrik/Allocator.h"
#include "Runtime/Animation/Lathrik/CoreTypes.h"
#include "Runtime/Animation/Lathrik/TarnuLathrikAllocator.h"
#include "Runtime/Utilities/BaseAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"

using lathrik::memory::ChainedAllocator;

namespace
{
// Records every call and serves from the heap.
class RecordingAllocator : public lathrik::memory::Allocator
{
public:
    void* Allocate(size_t size, size_t alignment) override
    {
        calls.push_back("allocate");
        void* p = LabeledAllocAligned(size, alignment, kMemAnimation, kAllocateOptionNone, nullptr, 0);
        blocks.push_back(p);
        return p;
    }
    void Deallocate(void* p) override
    {
        calls.push_back("deallocate");
        LabeledFree(p, kMemAnimation);
    }
    void AccountAllocation(size_t size, size_t count, size_t alignment, const char* label, const char* file, int line) override
    {
        calls.push_back("account");
        accounted.push_back({size, count, alignment});
        EXPECT_STREQ("unknow", label);
        EXPECT_EQ(nullptr, file);
        EXPECT_EQ(0, line);
    }
    struct Accounted
    {
        size_t size, count, alignment;
    };
    // Holds pointers to string literals, so the tests compare entries by content and not by
    // address.
    std::vector<const char*> calls;
    std::vector<Accounted> accounted;
    std::vector<void*> blocks;
};

// Stands for an allocator with no memory left, so the construct operations must return null
// instead of initialising an object there.
class NullAllocator : public lathrik::memory::Allocator
{
public:
    void* Allocate(size_t, size_t) override { return nullptr; }
    void Deallocate(void*) override {}
};
}

TEST(LathrikAllocator, AlignPointerRoundsUpToTheAlignment)
{
    const struct
    {
        uintptr_t address;
        size_t alignment;
        uintptr_t expected;
    } cases[] = {{0x1001, 16, 0x1010}, {0x1010, 16, 0x1010}, {0x1011, 1, 0x1011}, {0x1003, 4, 0x1004}, {0, 16, 0}, {0x100F, 8, 0x1010}};
    // AlignPointer only computes, so the made-up addresses are never dereferenced and the block
    // size plays no part. For example, 0x1003 at alignment 4 goes up to 0x1004, while an address
    // already on a boundary stays as it is.
    ChainedAllocator allocator(4096);
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, reinterpret_cast<uintptr_t>(allocator.AlignPointer(reinterpret_cast<void*>(c.address), c.alignment)))
            << std::hex << c.address << " at " << c.alignment;
}

TEST(LathrikAllocator, ChainedRequestsShareBlocksAndOpenNewOnesWhenTheyDoNotFit)
{
    ChainedAllocator chain(4096);
    uint8_t* a = static_cast<uint8_t*>(chain.Allocate(16, 16));
    uint8_t* b = static_cast<uint8_t*>(chain.Allocate(16, 16));
    EXPECT_EQ(chain.GetCurrentBlockData(), a);
    // The first request ends on a 16-byte boundary, so the second follows without padding.
    EXPECT_EQ(a + 16, b);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 16);

    ChainedAllocator big(4096);
    // The chain opens its normal first block before finding that the request does not fit, which
    // is why a single call leaves two blocks.
    void* large = big.Allocate(5000, 16);
    EXPECT_EQ(2u, big.GetBlockCount()) << "the 4096-byte first block, then one of 5000";
    EXPECT_EQ(5000u, big.GetCurrentBlockPayload());
    EXPECT_EQ(big.GetCurrentBlockData(), large);
    // The 5000-byte block is exactly full, so even one byte needs a new block, and that one
    // returns to the normal size.
    big.Allocate(1, 1);
    EXPECT_EQ(3u, big.GetBlockCount());
    EXPECT_EQ(4096u, big.GetCurrentBlockPayload());

    // 16 bytes left: a 16-byte request at alignment 16 still reserves 15 more and opens a block.
    ChainedAllocator tight(4096);
    // The request is 4080 bytes, and with 15 more for alignment it comes to 4095, which still fits
    // in 4096.
    tight.Allocate(4096 - 16, 16);
    EXPECT_EQ(1u, tight.GetBlockCount());
    tight.Allocate(16, 16);
    EXPECT_EQ(2u, tight.GetBlockCount());

    // Reset gives up the blocks but leaves the allocator usable; the next request opens a first
    // block again.
    tight.Reset();
    EXPECT_EQ(0u, tight.GetBlockCount());
    EXPECT_EQ(nullptr, tight.GetCurrentBlockData());
    EXPECT_NE(nullptr, tight.Allocate(8, 4));
    EXPECT_EQ(1u, tight.GetBlockCount());
}

TEST(LathrikAllocator, ReserveMakesTheNextBytesComeFromOneBlock)
{
    ChainedAllocator chain(4096);
    chain.Reserve(0);
    EXPECT_EQ(0u, chain.GetBlockCount());
    chain.Reserve(300);
    EXPECT_EQ(300u, chain.GetCurrentBlockPayload()) << "a first block of exactly the size";
    chain.Allocate(200, 4);
    // About 100 of the 300 bytes are left, too few for 150, so a second block is opened.
    chain.Reserve(150);
    EXPECT_EQ(2u, chain.GetBlockCount());
    EXPECT_EQ(4096u, chain.GetCurrentBlockPayload()) << "later blocks are at least the block size";
}

TEST(LathrikAllocator, AdapterFreesExactlyTheBlockItGot)
{
    TarnuLathrikAllocator adapter(kMemAnimation);
    MemorySystem& memory = GetMemorySystem();
    // Taken before the first allocation, so a block that is not returned shows as a difference at
    // the end.
    const size_t before = memory.GetTotalUsedBytes();
    for (size_t alignment : {1, 4, 16, 64})
    {
        uint8_t* p = static_cast<uint8_t*>(adapter.Allocate(100, alignment));
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(p) % alignment);
        void* block;
        // The adapter keeps the address of the underlying block just in front of the memory it
        // hands out, and Deallocate depends on it. It is read with memcpy because at alignment 1
        // that spot need not be aligned for a pointer.
        std::memcpy(&block, p - sizeof(void*), sizeof(block));
        BaseAllocator* owner = memory.FindOwningAllocator(block);
        ASSERT_NE(nullptr, owner);
        // The underlying block must begin at least one pointer before p, or the stored address
        // would lie outside it.
        EXPECT_LE(static_cast<uint8_t*>(block) + sizeof(void*), p);
        // Filling all 100 bytes before freeing shows that the caller's memory does not overlap the
        // stored address.
        std::memset(p, 0xAB, 100);
        adapter.Deallocate(p);
    }
    adapter.Deallocate(nullptr);
    EXPECT_EQ(before, memory.GetTotalUsedBytes());
}

TEST(LathrikAllocator, ConstructOperationsAccountAllocateAndInitialise)
{
    RecordingAllocator recording;
    EXPECT_EQ(nullptr, lathrik::ConstructArray<int32_t>(recording, 0));
    EXPECT_TRUE(recording.calls.empty()) << "count 0 calls nothing";

    lathrik::xform* transforms = lathrik::ConstructArray<lathrik::xform>(recording, 3);
    ASSERT_EQ(2u, recording.calls.size());
    EXPECT_STREQ("account", recording.calls[0]);
    EXPECT_STREQ("allocate", recording.calls[1]);
    EXPECT_EQ(3u * 48, recording.accounted[0].size);
    EXPECT_EQ(3u, recording.accounted[0].count);
    EXPECT_EQ(16u, recording.accounted[0].alignment);
    // The last element is checked, so initialising only the first would not pass.
    EXPECT_EQ(1.0f, transforms[2].q.w);
    EXPECT_EQ(1.0f, transforms[2].s.y);
    EXPECT_EQ(0.0f, transforms[2].t.x);
    lathrik::DestroyObject(transforms, recording);

    bool* flags = lathrik::ConstructArray<bool>(recording, 5);
    // With no alignment given, the type's own is used: 1 for bool, 16 for the xforms above.
    EXPECT_EQ(1u, recording.accounted.back().alignment);
    lathrik::DestroyObject(flags, recording);

    // Asked for 4, a structure holding a pointer still gets its own alignment.
    struct WithPointer
    {
        uint32_t count;
        float* values;
    };
    // The larger of the two alignments applies. Where pointers are 8 bytes, placing the structure
    // at the requested 4 could leave its pointer misaligned.
    WithPointer* one = lathrik::ConstructObject<WithPointer>(recording, 4);
    EXPECT_EQ(alignof(WithPointer), recording.accounted.back().alignment);
    WithPointer* three = lathrik::ConstructArray<WithPointer>(recording, 3, 4);
    EXPECT_EQ(alignof(WithPointer), recording.accounted.back().alignment);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(one) % alignof(WithPointer));
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(three) % alignof(WithPointer));
    // RecordingAllocator frees nothing by itself, so each object is handed back explicitly.
    lathrik::DestroyObject(one, recording);
    lathrik::DestroyObject(three, recording);

    NullAllocator none;
    EXPECT_EQ(nullptr, lathrik::ConstructObject<lathrik::xform>(none));
    EXPECT_EQ(nullptr, lathrik::ConstructArray<lathrik::xform>(none, 2));
}
