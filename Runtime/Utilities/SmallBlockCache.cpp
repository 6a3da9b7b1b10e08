/*
 * Holds the rare paths of the small-block cache: attaching a thread, refilling an empty list,
 * handing batches back, mapping segments and collecting the lists of an ending thread. Free blocks
 * move from a thread's list through its reserve to the shared pool, and from there to whichever
 * thread runs dry next. m_Mutex guards the pool and the segments, s_SlotMutex the table of caches;
 * where both are needed, s_SlotMutex is taken first.
 */
#include "Runtime/Utilities/SmallBlockCache.h"

#include <pthread.h>
#include <sys/mman.h>

#include <cstring>

#include "Runtime/Utilities/LowLevelAllocator.h"

#if defined(__SANITIZE_ADDRESS__)
#define TARNU_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNU_LEAK_CHECKED 1
#endif
#endif
#if TARNU_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace
{
const size_t kSegmentSize = 1048576;
const int kTableEntries = 4096;
// One leaf has 65536 bits, one per 1 MB region, so 8 KB of table cover 64 GB of addresses.
const size_t kLeafWords = 1024;
// A thread keeps about this many bytes (at least kFewestCached blocks) of free blocks of each class,
// half in its list and half in its reserve, before it hands a batch back.
const size_t kCachedBytesPerClass = 32768;
const uint32_t kFewestCached = 8;

// The words of the first free slot of a batch in the pool: the next batch and the batch's length.
char*& NextBatchOf(char* slot) { return *reinterpret_cast<char**>(slot + 24); }
// Lies over the free slot's allocation header, so the liveness word at +0 stays 0 and the block
// still classifies as freed.
uint32_t& BatchLengthOf(char* slot) { return *reinterpret_cast<uint32_t*>(slot + 4); }

// Starts at 1, because 0 marks a cleared cache slot and must match no cache.
std::atomic<uint64_t> s_NextIdentity{1};

struct CacheSlot
{
    uint64_t identity;
    SmallBlockCache* owner;
};
// Also held while an ending thread hands its lists over, so that the cache receiving them cannot
// be destroyed meanwhile.
std::mutex s_SlotMutex;
CacheSlot s_CacheSlots[SmallBlockCache::kMaxCaches];

// The leak checker knows only the blocks of its own allocator: the segments mapped here are
// scanned as roots, or every object that only a small block points to would count as leaked.
void ScanSegmentForLeaks(const void* segment)
{
#if TARNU_LEAK_CHECKED
    __lsan_register_root_region(segment, kSegmentSize);
#else
    (void)segment;
#endif
}

void StopScanningSegment(const void* segment)
{
#if TARNU_LEAK_CHECKED
    __lsan_unregister_root_region(segment, kSegmentSize);
#else
    (void)segment;
#endif
}

// One key serves all caches, made on the first call with that call's function. Its value only has
// to be non-null, since pthread runs the destructor for no other.
pthread_key_t ThreadEndKey(void (*atThreadEnd)(void*))
{
    static pthread_key_t key = [atThreadEnd] {
        pthread_key_t made;
        pthread_key_create(&made, atThreadEnd);
        return made;
    }();
    return key;
}
}

__thread SmallBlockCache::ThreadLists* SmallBlockCache::t_Lists[SmallBlockCache::kMaxCaches] __attribute__((tls_model("initial-exec")));

// m_Slot stays -1 when the table could not be allocated or all slots are taken, and Serves then
// refuses every request.
SmallBlockCache::SmallBlockCache(uint32_t allocatorIdentifier)
    : m_AllocatorIdentifier(allocatorIdentifier), m_Identity(s_NextIdentity.fetch_add(1)), m_Slot(-1),
      m_SegmentTable(static_cast<std::atomic<std::atomic<uint64_t>*>*>(LowLevelAllocator::Calloc(kTableEntries, sizeof(std::atomic<uint64_t>*)))),
      m_Segments(nullptr), m_NextSlab(nullptr), m_SegmentEnd(nullptr), m_Pool()
{
    if (m_SegmentTable == nullptr)
        return;
    std::lock_guard<std::mutex> lock(s_SlotMutex);
    for (int i = 0; i < kMaxCaches; ++i)
    {
        if (s_CacheSlots[i].owner == nullptr)
        {
            s_CacheSlots[i] = {m_Identity, this};
            m_Slot = i;
            return;
        }
    }
}

SmallBlockCache::~SmallBlockCache()
{
    {
        // Giving up the slot comes first: a thread ending from now on finds no matching owner and
        // merely frees its lists, instead of pushing into segments about to be unmapped.
        std::lock_guard<std::mutex> lock(s_SlotMutex);
        if (m_Slot >= 0)
            s_CacheSlots[m_Slot] = {0, nullptr};
    }
    // Threads' lists still naming this cache are told apart by its identity and dropped.
    while (m_Segments != nullptr)
    {
        // The link lies inside the segment, so it must be read before the unmapping.
        char* next = SlabAt(reinterpret_cast<uintptr_t>(m_Segments))->nextSegment;
        StopScanningSegment(m_Segments);
        munmap(m_Segments, kSegmentSize);
        m_Segments = next;
    }
    if (m_SegmentTable != nullptr)
    {
        for (int i = 0; i < kTableEntries; ++i)
            LowLevelAllocator::Free(m_SegmentTable[i].load(std::memory_order_relaxed));
        LowLevelAllocator::Free(m_SegmentTable);
    }
}

// Indexes with m_Slot unchecked, so this may run only for a cache that has a slot.
SmallBlockCache::ThreadLists* SmallBlockCache::AttachThisThread()
{
    ThreadLists*& lists = t_Lists[m_Slot];
    if (lists == nullptr)
    {
        lists = static_cast<ThreadLists*>(LowLevelAllocator::Malloc(sizeof(ThreadLists)));
        if (lists == nullptr)
            return nullptr;
        pthread_setspecific(ThreadEndKey(ReleaseThreadLists), lists);
    }
    // Lists left by a destroyed cache in this slot name memory that is gone: they are dropped.
    memset(lists, 0, sizeof(ThreadLists));
    lists->identity = m_Identity;
    for (int c = 0; c < kClassCount; ++c)
    {
        // A stride of 32 gives 1024 blocks and a batch of 512; a stride of 8192 gives 4, raised to
        // 8, and a batch of 4.
        const uint32_t kept = uint32_t(kCachedBytesPerClass / StrideOf(c));
        lists->lists[c].batch = (kept > kFewestCached ? kept : kFewestCached) / 2;
    }
    return lists;
}

void* SmallBlockCache::AllocateRefilling(size_t size)
{
    const int sizeClass = ClassOf(size);
    ThreadLists* lists = ListsOfThisThread();
    if (lists == nullptr)
        return nullptr;
    char* slot = TakeSlot(lists->lists[sizeClass], sizeClass);
    return slot != nullptr ? HandOut(slot, size) : nullptr;
}

void SmallBlockCache::DeallocateSpilling(void* ptr)
{
    const int sizeClass = SlabOf(ptr)->sizeClass;
    ThreadLists* lists = ListsOfThisThread();
    if (lists == nullptr)
    {
        // A thread that could get no lists still frees the block, as a batch of one. The liveness
        // word is cleared before the push, since another thread may take the slot and mark it live
        // right afterwards.
        char* slot = static_cast<char*>(ptr) - 16;
        __atomic_store_n(reinterpret_cast<uint32_t*>(slot), 0u, __ATOMIC_RELEASE);
        return ReturnToPool(slot, sizeClass);
    }
    FreeList& list = lists->lists[sizeClass];
    PutInto(list, ptr);
    // With a batch of 512 the common path stops at 511 blocks; the free that makes 512 comes here
    // and spills.
    if (list.length >= list.batch)
        SpillBatch(list, sizeClass);
}

char* SmallBlockCache::Refill(FreeList& list, int sizeClass)
{
    const size_t stride = StrideOf(sizeClass);
    // Slots of a fresh slab are handed out one by one without entering the list, so its length
    // stays 0 and the next allocation comes here again unless a free has refilled the list.
    if (list.bump != list.bumpEnd)
    {
        char* slot = list.bump;
        list.bump += stride;
        return slot;
    }
    if (char* slot = list.reserve)
    {
        list.head = NextOf(slot);
        // One less, as the first slot goes straight to the caller.
        list.length = list.reserveLength - 1;
        list.reserve = nullptr;
        list.reserveLength = 0;
        return slot;
    }
    Slab* slab = nullptr;
    char* batch = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        batch = m_Pool[sizeClass];
        if (batch != nullptr)
            m_Pool[sizeClass] = NextBatchOf(batch);
        else
            slab = NewSlab(sizeClass);
    }
    if (batch != nullptr)
    {
        // A popped batch belongs to this thread alone, so its links can be read after the lock is
        // released.
        list.head = NextOf(batch);
        list.length = BatchLengthOf(batch) - 1;
        return batch;
    }
    if (slab == nullptr)
        return nullptr;
    list.bump = slab->FirstSlot() + stride;
    list.bumpEnd = slab->FirstSlot() + slab->span;
    return slab->FirstSlot();
}

// Runs under m_Mutex. Both segment pointers start null and therefore equal, so the first call maps
// a segment too.
SmallBlockCache::Slab* SmallBlockCache::NewSlab(int sizeClass)
{
    if (m_NextSlab == m_SegmentEnd)
    {
        // Mapped at twice the size and trimmed to a 1 MB boundary; fresh mappings are zero, so no
        // slab of the segment is carved yet.
        void* mapped = mmap(nullptr, 2 * kSegmentSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        const uintptr_t raw = reinterpret_cast<uintptr_t>(mapped);
        // For raw 0x10340000 the base is 0x10400000: 768 KB are trimmed in front and 256 KB
        // behind, leaving 1 MB. Slab headers are found by masking addresses, which relies on this
        // alignment.
        const uintptr_t base = (raw + kSegmentSize - 1) & ~(kSegmentSize - 1);
        if (base > raw)
            munmap(mapped, base - raw);
        if (raw + 2 * kSegmentSize > base + kSegmentSize)
            munmap(reinterpret_cast<void*>(base + kSegmentSize), raw + 2 * kSegmentSize - (base + kSegmentSize));
        if (!RegisterSegment(base))
        {
            munmap(reinterpret_cast<void*>(base), kSegmentSize);
            return nullptr;
        }
        char* segment = reinterpret_cast<char*>(base);
        ScanSegmentForLeaks(segment);
        SlabAt(base)->nextSegment = m_Segments;
        m_Segments = segment;
        m_NextSlab = segment;
        m_SegmentEnd = segment + kSegmentSize;
    }
    Slab* slab = SlabAt(reinterpret_cast<uintptr_t>(m_NextSlab));
    m_NextSlab += kSlabSize;
    const uint32_t stride = uint32_t(StrideOf(sizeClass));
    const uint32_t granules = stride / 16;
    // For stride 48 there are 3 granules and the reciprocal is 1431655766; offset 96 is 6
    // granules, and 6 x 1431655766 >> 32 gives slot 2. The smallest stride, 32, has 2 granules, so
    // the value fits 32 bits.
    slab->reciprocal = uint32_t(((uint64_t(1) << 32) + granules - 1) / granules);
    slab->span = uint32_t((kSlabSize - kSlabPrefix) / stride * stride);
    slab->sizeClass = sizeClass;
    // Stored last: Classify reads the stride without a lock and takes a nonzero one as proof that
    // the span and reciprocal are there.
    __atomic_store_n(&slab->stride, stride, __ATOMIC_RELEASE);
    return slab;
}

bool SmallBlockCache::RegisterSegment(uintptr_t base)
{
    if (base >> 48)
        return false;
    // Base 0x7F1234500000 is region 0x7F12345: table entry 0x7F1, then bit 0x2345 of the leaf,
    // which is bit 5 of word 141.
    const uintptr_t region = base >> 20;
    std::atomic<std::atomic<uint64_t>*>& entry = m_SegmentTable[region >> 16];
    std::atomic<uint64_t>* leaf = entry.load(std::memory_order_relaxed);
    if (leaf == nullptr)
    {
        leaf = static_cast<std::atomic<uint64_t>*>(LowLevelAllocator::Calloc(kLeafWords, sizeof(std::atomic<uint64_t>)));
        if (leaf == nullptr)
            return false;
        // Release, so that a lock-free reader that sees the leaf also sees it zeroed. Writers are
        // kept apart by m_Mutex, so no two make the same leaf.
        entry.store(leaf, std::memory_order_release);
    }
    leaf[(region & 0xFFFF) >> 6].fetch_or(uint64_t(1) << (region & 63), std::memory_order_release);
    return true;
}

void SmallBlockCache::SpillBatch(FreeList& list, int sizeClass)
{
    if (list.reserve != nullptr)
        PushBatch(sizeClass, list.reserve, list.reserveLength);
    list.reserve = list.head;
    list.reserveLength = list.length;
    list.head = nullptr;
    list.length = 0;
}

void SmallBlockCache::ReturnToPool(char* slot, int sizeClass)
{
    // The block's old contents lie where the link goes, and Refill would follow them as a next
    // slot.
    NextOf(slot) = nullptr;
    PushBatch(sizeClass, slot, 1);
}

void SmallBlockCache::PushBatch(int sizeClass, char* head, uint32_t length)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    BatchLengthOf(head) = length;
    NextBatchOf(head) = m_Pool[sizeClass];
    m_Pool[sizeClass] = head;
}

void SmallBlockCache::AdoptLists(ThreadLists& lists)
{
    for (int c = 0; c < kClassCount; ++c)
    {
        FreeList& list = lists.lists[c];
        // The untouched rest of the thread's slab becomes free slots too.
        for (char* slot = list.bump; slot != list.bumpEnd; slot += StrideOf(c))
        {
            // The batch made here can exceed the usual length: a slab of stride 32 has 2016 slots,
            // so up to 2015 may be left. The length therefore travels with each batch, and a list
            // refilled from a long one spills at its next free if it is still that long.
            NextOf(slot) = list.head;
            list.head = slot;
            ++list.length;
        }
        if (list.head != nullptr)
            PushBatch(c, list.head, list.length);
        if (list.reserve != nullptr)
            PushBatch(c, list.reserve, list.reserveLength);
    }
}

void SmallBlockCache::ReleaseThreadLists(void*)
{
    std::lock_guard<std::mutex> lock(s_SlotMutex);
    for (int i = 0; i < kMaxCaches; ++i)
    {
        ThreadLists* lists = t_Lists[i];
        if (lists == nullptr)
            continue;
        // The slot may have passed to a later cache, whose identity differs; blocks of the
        // destroyed one must not enter its pool.
        if (s_CacheSlots[i].owner != nullptr && s_CacheSlots[i].identity == lists->identity)
            s_CacheSlots[i].owner->AdoptLists(*lists);
        LowLevelAllocator::Free(lists);
        // If another thread-end destructor allocates after this, it attaches anew instead of
        // reading freed lists.
        t_Lists[i] = nullptr;
    }
}
