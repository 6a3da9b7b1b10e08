#pragma once
// Small blocks (requests up to 8172 bytes at alignment 16) of one allocator, served from 64 KB
// slabs of one size class each, with a cache of free blocks per thread, so that the common
// allocation and free touch only the calling thread's lists: no atomic read-modify-write and no
// lock. Slabs come sixteen at a time in 1 MB segments mapped from the system and stay with the
// cache until it is destroyed (like the C library's arenas); the bytes they hold are not counted
// as the allocator's overhead, as the C library's own free lists are not.
//
// A slot of stride S (a multiple of 16, from 32 to 8192 bytes: steps of 16 up to 288, then four
// steps per doubling) holds, from its 16-aligned start:
//   +0   32 bits  liveness word (1 while the block is handed out, else 0)
//   +4   the allocation header of a block at +16 with alignment 16 (AllocationHeader.h)
//   +16  the block, followed by its guard word
// Ownership stays exact: a pointer is a live block of the cache when it lies in one of its
// segments, sits at a slot's block address and the slot's liveness word is set. Segments are
// found through a two-level bit table of 1 MB regions, read without a lock.
//
// A thread keeps its free blocks of a class in a list and one reserve batch: a list that reaches the
// batch size becomes the reserve, the previous reserve going whole to a pool shared by the threads
// (under a mutex), so that a free never walks a list; an empty list takes the reserve, else a
// pooled batch, else carves a fresh slab. At thread end the
// thread's lists go to the pool. A free on another thread than the allocating one simply caches
// the block on the freeing thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "Runtime/Utilities/AllocationHeader.h"

class SmallBlockCache
{
public:
    static const size_t kLargestSize = 8192 - 20;
    static const size_t kAlignment = 16;
    static const int kClassCount = 37;
    // Thread lists of this many caches at once; caches made beyond that serve nothing.
    static const int kMaxCaches = 32;

    explicit SmallBlockCache(uint32_t allocatorIdentifier);
    ~SmallBlockCache();
    SmallBlockCache(const SmallBlockCache&) = delete;
    SmallBlockCache& operator=(const SmallBlockCache&) = delete;

    // Requests the cache serves (only while it has a thread-list slot, see kMaxCaches).
    bool Serves(size_t size, size_t alignment) const { return size <= kLargestSize && alignment == kAlignment && m_Slot >= 0; }

    // A thread's free blocks of one class.
    struct FreeList
    {
        char* head;
        uint32_t length;
        // Blocks in a batch: the list's most, and the reserve's size.
        uint32_t batch;
        char* reserve;
        uint32_t reserveLength;
        // The part of the thread's latest slab of this class not handed out yet.
        char* bump;
        char* bumpEnd;
    };

    // A block with its allocation header and guard written, or null when no slab could be had.
    void* Allocate(size_t size)
    {
        FreeList* list = ReadyListFor(size);
        return list != nullptr ? TakeFrom(*list, size) : AllocateRefilling(size);
    }
    // The calling thread's list that a block of size comes from, when it holds a free block;
    // else null (Allocate then refills it).
    FreeList* ReadyListFor(size_t size)
    {
        ThreadLists* lists = AttachedLists();
        FreeList* list = lists != nullptr ? &lists->lists[ClassOf(size)] : nullptr;
        return list != nullptr && list->head != nullptr ? list : nullptr;
    }
    // Hands out the head of a list that ReadyListFor gave.
    void* TakeFrom(FreeList& list, size_t size) { return HandOut(PopSlot(list), size); }

    // Allocate for count blocks of one size, the class and the thread's lists found once; the
    // number made (fewer when no slab could be had).
    size_t AllocateBatch(size_t size, size_t count, void** blocks)
    {
        const int sizeClass = ClassOf(size);
        ThreadLists* lists = ListsOfThisThread();
        if (lists == nullptr)
            return 0;
        FreeList& list = lists->lists[sizeClass];
        for (size_t i = 0; i < count; ++i)
        {
            char* slot = TakeSlot(list, sizeClass);
            if (slot == nullptr)
                return i;
            blocks[i] = HandOut(slot, size);
        }
        return count;
    }

    // ptr must be a live block of the cache.
    void Deallocate(void* ptr)
    {
        if (FreeList* list = RoomyListOf(ptr))
            PutInto(*list, ptr);
        else
            DeallocateSpilling(ptr);
    }
    // The calling thread's list that live block ptr goes back to, when that takes no batch out of
    // it; else null (Deallocate then hands a batch on).
    FreeList* RoomyListOf(const void* ptr)
    {
        ThreadLists* lists = AttachedLists();
        FreeList* list = lists != nullptr ? &lists->lists[SlabOf(ptr)->sizeClass] : nullptr;
        return list != nullptr && list->length + 1 < list->batch ? list : nullptr;
    }
    // Puts live block ptr back into a list that RoomyListOf gave.
    void PutInto(FreeList& list, void* ptr)
    {
        char* slot = static_cast<char*>(ptr) - 16;
        __atomic_store_n(reinterpret_cast<uint32_t*>(slot), 0u, __ATOMIC_RELEASE);
        NextOf(slot) = list.head;
        list.head = slot;
        ++list.length;
    }

    enum Ownership { kOutside, kNotLive, kFreed, kLive };
    // kOutside for addresses outside the cache's segments; else whether ptr is a live block, the
    // start of a block that is free (kFreed: freed already), or no block's start (kNotLive).
    Ownership Classify(const void* ptr) const
    {
        const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
        if (!SegmentHolds(address))
            return kOutside;
        Slab* slab = SlabOf(ptr);
        const uint32_t stride = __atomic_load_n(&slab->stride, __ATOMIC_ACQUIRE);
        if (stride == 0)
            return kNotLive;
        // Addresses below the first block wrap around to large offsets.
        const uintptr_t offset = address - reinterpret_cast<uintptr_t>(slab->FirstSlot() + 16);
        if (offset >= slab->span)
            return kNotLive;
        const uint32_t index = uint32_t((uint64_t(offset >> 4) * slab->reciprocal) >> 32);
        if (uintptr_t(index) * stride != offset)
            return kNotLive;
        return __atomic_load_n(reinterpret_cast<const uint32_t*>(address - 16), __ATOMIC_ACQUIRE) == kLiveMark ? kLive : kFreed;
    }

    // The destructor then leaves the slabs mapped (for blocks that outlive the cache).
    void KeepSegmentsMapped() { m_Segments = nullptr; }

    // The largest size a live block can take in place.
    static size_t CapacityOf(const void* ptr) { return StrideOf(SlabOf(ptr)->sizeClass) - 20; }

private:
    static const size_t kSlabSize = 65536;
    // The slab's header lies in its first kSlabPrefix bytes at 64 x (slab number within the
    // segment), so that the headers of one segment fall in different cache sets.
    static const size_t kSlabPrefix = 1024;
    static const uint32_t kLiveMark = 1;

    // Every slab's header; in the first slab of a segment it also links the segments.
    struct Slab
    {
        uint32_t stride;     // 0 until the slab is carved; read and written atomically
        uint32_t reciprocal; // ceil(2^32 / (stride / 16)): slot index by multiplication
        uint32_t span;       // slot count x stride
        int32_t sizeClass;
        char* nextSegment;

        char* FirstSlot() { return reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(this) & ~(kSlabSize - 1)) + kSlabPrefix; }
    };


    struct ThreadLists
    {
        uint64_t identity;
        FreeList lists[kClassCount];
    };

    // Slot strides: 32 to 288 bytes in steps of 16, then four steps per doubling up to 8192.
    static const int kFineClasses = 17;
    static size_t StrideOf(int sizeClass)
    {
        if (sizeClass < kFineClasses)
            return size_t(sizeClass + 2) * 16;
        const int coarse = sizeClass - kFineClasses;
        return size_t(5 + (coarse & 3)) << (6 + coarse / 4);
    }
    static int ClassOf(size_t size)
    {
        const size_t slot = size + 20;
        if (slot <= 288)
            return int((slot + 15) >> 4) - 2;
        const int exponent = 63 - __builtin_clzll(slot - 1);
        return kFineClasses + (exponent - 8) * 4 + int(((slot - 1) >> (exponent - 2)) & 3);
    }
    static Slab* SlabAt(uintptr_t slabStart) { return reinterpret_cast<Slab*>(slabStart + ((slabStart >> 16) & 15) * 64); }
    static Slab* SlabOf(const void* ptr) { return SlabAt(reinterpret_cast<uintptr_t>(ptr) & ~(kSlabSize - 1)); }
    // The next free slot of a list, kept in the free slot's block.
    static char*& NextOf(char* slot) { return *reinterpret_cast<char**>(slot + 16); }

    // The list's next free slot (refilled when empty); null when no slab could be had.
    char* TakeSlot(FreeList& list, int sizeClass) { return list.head != nullptr ? PopSlot(list) : Refill(list, sizeClass); }
    char* PopSlot(FreeList& list)
    {
        char* slot = list.head;
        list.head = NextOf(slot);
        --list.length;
        // Freed blocks come back in whatever order they were freed, so the next head is usually
        // out of cache: fetch it now, while the caller fills this block.
        __builtin_prefetch(list.head, 1);
        return slot;
    }
    // Marks the slot live and writes its block's header and guard.
    void* HandOut(char* slot, size_t size)
    {
        __atomic_store_n(reinterpret_cast<uint32_t*>(slot), kLiveMark, __ATOMIC_RELEASE);
        return AllocationHeader::WriteAligned16(slot, size, m_AllocatorIdentifier);
    }

    ThreadLists* ListsOfThisThread()
    {
        ThreadLists* lists = AttachedLists();
        return lists != nullptr ? lists : AttachThisThread();
    }
    // The calling thread's lists when it has attached them already, else null.
    ThreadLists* AttachedLists() const
    {
        if (uint32_t(m_Slot) >= uint32_t(kMaxCaches))
            return nullptr;
        ThreadLists* lists = t_Lists[m_Slot];
        return lists != nullptr && lists->identity == m_Identity ? lists : nullptr;
    }
    bool SegmentHolds(uintptr_t address) const
    {
        if ((address >> 48) != 0 || m_SegmentTable == nullptr)
            return false;
        const uintptr_t region = address >> 20;
        const std::atomic<uint64_t>* leaf = m_SegmentTable[region >> 16].load(std::memory_order_acquire);
        return leaf != nullptr && ((leaf[(region & 0xFFFF) >> 6].load(std::memory_order_acquire) >> (region & 63)) & 1) != 0;
    }

    // The rare paths stay out of line, so that the common allocation and free keep few registers.
    __attribute__((noinline)) void* AllocateRefilling(size_t size);
    __attribute__((noinline)) void DeallocateSpilling(void* ptr);
    __attribute__((noinline, cold)) ThreadLists* AttachThisThread();
    // Refills an empty list (bump region, then the reserve, then a pooled batch, then a new slab);
    // null when no slab could be had.
    __attribute__((noinline)) char* Refill(FreeList& list, int sizeClass);
    Slab* NewSlab(int sizeClass);
    // The full list becomes the reserve; the old reserve goes to the pool.
    __attribute__((noinline)) void SpillBatch(FreeList& list, int sizeClass);
    __attribute__((noinline, cold)) void ReturnToPool(char* slot, int sizeClass);
    // Under the slot mutex: every list of a thread that ends goes to the pool.
    void AdoptLists(ThreadLists& lists);
    void PushBatch(int sizeClass, char* head, uint32_t count);
    bool RegisterSegment(uintptr_t base);

    static void ReleaseThreadLists(void*);
    // Each thread's lists by cache slot; initial-exec, so that reading them is one load and no call
    // (the general model's look-up makes the common paths save every register).
    static __thread ThreadLists* t_Lists[kMaxCaches] __attribute__((tls_model("initial-exec")));

    const uint32_t m_AllocatorIdentifier;
    const uint64_t m_Identity;
    int m_Slot;
    // Bits of 1 MB regions that are segments: 4096 entries of 65536 bits each for 48-bit addresses.
    std::atomic<std::atomic<uint64_t>*>* m_SegmentTable;
    std::mutex m_Mutex; // segments, slabs and the pool
    char* m_Segments;    // list through each segment's first word
    char* m_NextSlab;
    char* m_SegmentEnd;
    char* m_Pool[kClassCount]; // batches, linked through their first block
};
