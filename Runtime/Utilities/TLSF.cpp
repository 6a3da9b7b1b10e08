/*
 * Serves allocations from one pool by keeping free blocks in lists by size class and finding a
 * list through two levels of bitmaps, without walking any list. The control structure is followed
 * by blocks laid end to end and a sentinel of size 0. Allocation unlinks a block, returns its
 * surplus tail and marks it used; release marks it free, merges it with free neighbours and
 * inserts the result, so between calls no two free blocks are adjacent. A block's list is
 * recomputed from its size, so a block must leave its list before its size changes.
 */
#include "Runtime/Utilities/TLSF.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Runtime/Utilities/BitMath.h"

namespace
{
// A block header. prevPhysical lies in the last word of the previous block and is valid only
// while that block is free; nextFree and prevFree exist only in free blocks.
struct BlockHeader
{
    BlockHeader* prevPhysical;
    size_t size;
    BlockHeader* nextFree;
    BlockHeader* prevFree;
};

// Block sizes are multiples of 8, which leaves the low bits of the size word for these flags. The
// second one describes the physically preceding block.
const size_t kBlockFreeBit = 1;
const size_t kPrevFreeBit = 2;
const size_t kSizeMask = ~(kBlockFreeBit | kPrevFreeBit);

const size_t kAlignment = sizeof(void*);
const int kSecondLevelLog2 = 5;
const int kSecondLevelCount = 1 << kSecondLevelLog2;
const int kFirstLevelShift = 7;
const int kFirstLevelMax = 30;
const int kFirstLevelCount = kFirstLevelMax - kFirstLevelShift + 1;
const size_t kSmallBlockSize = size_t(1) << kFirstLevelShift;
const size_t kSmallStep = kSmallBlockSize / kSecondLevelCount;

const size_t kBlockOverhead = sizeof(size_t);
// The address handed out is right behind the size word, so the list links of a free block occupy
// what is user data in a used one.
const size_t kBlockStartOffset = offsetof(BlockHeader, size) + sizeof(size_t);
// 24 bytes: room for the two list links and for the last word, which holds the successor's
// prevPhysical.
const size_t kBlockSizeMin = sizeof(BlockHeader) - sizeof(BlockHeader*);
const size_t kBlockSizeLimit = size_t(1) << kFirstLevelMax;

struct Control
{
    // Ends the free lists in place of a null pointer; the head of an empty list points here.
    BlockHeader nullBlock;
    // Bit fl is set exactly when secondLevelMap[fl] is not 0, and bit sl there exactly when
    // blocks[fl][sl] is not empty. The search relies on both.
    uint32_t firstLevelMap;
    uint32_t secondLevelMap[kFirstLevelCount];
    BlockHeader* blocks[kFirstLevelCount][kSecondLevelCount];
};

const size_t kPoolOverhead = sizeof(Control) + 2 * kBlockOverhead;
static_assert(sizeof(Control) % kAlignment == 0, "the first block follows the control structure");

int LowestBit(uint32_t x) { return __builtin_ctz(x); }

size_t AlignUp(size_t x) { return (x + kAlignment - 1) & ~(kAlignment - 1); }
size_t AlignDown(size_t x) { return x & ~(kAlignment - 1); }

size_t BlockSize(const BlockHeader* b) { return b->size & kSizeMask; }
void SetBlockSize(BlockHeader* b, size_t size) { b->size = size | (b->size & ~kSizeMask); }
bool IsFree(const BlockHeader* b) { return b->size & kBlockFreeBit; }
bool IsPrevFree(const BlockHeader* b) { return b->size & kPrevFreeBit; }
bool IsLast(const BlockHeader* b) { return BlockSize(b) == 0; }

void* ToPtr(BlockHeader* b) { return reinterpret_cast<char*>(b) + kBlockStartOffset; }
BlockHeader* FromPtr(void* p) { return reinterpret_cast<BlockHeader*>(static_cast<char*>(p) - kBlockStartOffset); }
BlockHeader* NextPhysical(BlockHeader* b)
{
    // The next header starts 8 bytes before this block's end, because its prevPhysical overlaps
    // the last word. A block of 24 bytes at address 1000 has its next header at 1016, that
    // header's size word at 1024 and the next user address at 1032.
    return reinterpret_cast<BlockHeader*>(static_cast<char*>(ToPtr(b)) + BlockSize(b) - kBlockOverhead);
}
// This header starts in the last word of the control structure, so its prevPhysical overlaps a
// list head and must not be written or followed. The first block's previous-free bit stays clear
// for that reason.
BlockHeader* FirstBlock(Control* c)
{
    return reinterpret_cast<BlockHeader*>(reinterpret_cast<char*>(c) + sizeof(Control) - kBlockOverhead);
}

// Links this block to its physical successor and returns the successor.
BlockHeader* LinkNext(BlockHeader* b)
{
    BlockHeader* next = NextPhysical(b);
    next->prevPhysical = b;
    return next;
}

void MarkFree(BlockHeader* b)
{
    BlockHeader* next = LinkNext(b);
    next->size |= kPrevFreeBit;
    b->size |= kBlockFreeBit;
}

void MarkUsed(BlockHeader* b)
{
    // The successor's prevPhysical is left as it is: from now on that word belongs to the user,
    // and the cleared bit says not to read it.
    NextPhysical(b)->size &= ~kPrevFreeBit;
    b->size &= ~kBlockFreeBit;
}

void MappingInsert(size_t size, int* fl, int* sl)
{
    // Linear classes of 4 bytes: size 40 goes to list 10 of level 0.
    if (size < kSmallBlockSize)
    {
        *fl = 0;
        *sl = int(size / kSmallStep);
        return;
    }
    // The five bits below the highest set bit pick the list. For size 200, f is 7, 200 >> 2 is 50,
    // and removing the top bit leaves 18, so the block goes to level 1, list 18 (sizes 200 to
    // 203).
    int f = Log2Floor(size);
    *sl = int(size >> (f - kSecondLevelLog2)) ^ kSecondLevelCount;
    *fl = f - (kFirstLevelShift - 1);
}

// Rounds the request up to the next class so that any block of the class found is large enough.
void MappingSearch(size_t size, int* fl, int* sl)
{
    // For 600 this adds 15, and 615 maps to the list for 608 to 623. The list of 600 itself starts
    // at 592 and could return a block that is too small.
    if (size >= (size_t(1) << kSecondLevelLog2))
        size += (size_t(1) << (Log2Floor(size) - kSecondLevelLog2)) - 1;
    MappingInsert(size, fl, sl);
}

size_t AdjustRequest(size_t size)
{
    // 0 is the failure value, which callers turn into null. Otherwise 1 becomes 24 and 25 becomes
    // 32.
    if (size == 0 || size >= kBlockSizeLimit)
        return 0;
    size_t adjusted = AlignUp(size);
    return adjusted < kBlockSizeMin ? kBlockSizeMin : adjusted;
}

void RemoveFreeBlock(Control* c, BlockHeader* b, int fl, int sl)
{
    BlockHeader* prev = b->prevFree;
    BlockHeader* next = b->nextFree;
    // The null block's links keep pointing to itself.
    if (next != &c->nullBlock)
        next->prevFree = prev;
    if (prev != &c->nullBlock)
        prev->nextFree = next;
    // Only removing the head can empty a list. Its bits must then be cleared, or a search would
    // take the null block for a free one.
    if (c->blocks[fl][sl] == b)
    {
        c->blocks[fl][sl] = next;
        if (next == &c->nullBlock)
        {
            c->secondLevelMap[fl] &= ~(1u << sl);
            if (c->secondLevelMap[fl] == 0)
                c->firstLevelMap &= ~(1u << fl);
        }
    }
}

void InsertFreeBlock(Control* c, BlockHeader* b, int fl, int sl)
{
    BlockHeader* head = c->blocks[fl][sl];
    b->nextFree = head;
    b->prevFree = &c->nullBlock;
    if (head != &c->nullBlock)
        head->prevFree = b;
    c->blocks[fl][sl] = b;
    c->firstLevelMap |= 1u << fl;
    c->secondLevelMap[fl] |= 1u << sl;
}

void RemoveBlock(Control* c, BlockHeader* b)
{
    int fl, sl;
    MappingInsert(BlockSize(b), &fl, &sl);
    RemoveFreeBlock(c, b, fl, sl);
}

void InsertBlock(Control* c, BlockHeader* b)
{
    int fl, sl;
    MappingInsert(BlockSize(b), &fl, &sl);
    InsertFreeBlock(c, b, fl, sl);
}

// Splits the tail beyond `size` off as a new block (not yet marked or inserted) when it is large
// enough to be one; returns it or null.
BlockHeader* SplitTail(BlockHeader* b, size_t size)
{
    // The rest needs 8 bytes for its size word and 24 for its content. A block of 64 cut to 32
    // leaves a rest of 24; a block of 56 is handed out whole.
    if (BlockSize(b) < size + sizeof(BlockHeader))
        return nullptr;
    BlockHeader* rest = reinterpret_cast<BlockHeader*>(static_cast<char*>(ToPtr(b)) + size - kBlockOverhead);
    // SetBlockSize keeps the low bits, and this word still holds old content, so it is cleared
    // first. The size of the rest must also be computed before b shrinks.
    rest->size = 0;
    SetBlockSize(rest, BlockSize(b) - size - kBlockOverhead);
    SetBlockSize(b, size);
    return rest;
}

// Absorbs the physical successor of b (already removed from its list) into b. The successor's
// link back is not written here: it lies in b's last word, which a used block owns.
void Absorb(BlockHeader* b, BlockHeader* next)
{
    // The successor's size word becomes content, hence the extra 8 bytes. The flags of b are kept.
    SetBlockSize(b, BlockSize(b) + BlockSize(next) + kBlockOverhead);
}

BlockHeader* MergeWithNeighbours(Control* c, BlockHeader* b)
{
    if (IsPrevFree(b))
    {
        BlockHeader* prev = b->prevPhysical;
        // Must come before Absorb, which changes the size that RemoveBlock uses to find the list.
        RemoveBlock(c, prev);
        Absorb(prev, b);
        b = prev;
    }
    BlockHeader* next = NextPhysical(b);
    if (IsFree(next))
    {
        RemoveBlock(c, next);
        Absorb(b, next);
    }
    // Merging may have moved the start or the end of the block, so its successor has to point back
    // to the new start.
    LinkNext(b);
    return b;
}

// Returns the tail of a block being handed out (or trimmed) to the heap as a free block.
void ReleaseTail(Control* c, BlockHeader* b, size_t size)
{
    BlockHeader* rest = SplitTail(b, size);
    if (rest == nullptr)
        return;
    rest->size |= kBlockFreeBit;
    BlockHeader* after = NextPhysical(rest);
    after->size |= kPrevFreeBit;
    // Happens when a used block is trimmed in front of a free one; joining them keeps free blocks
    // from being adjacent.
    if (IsFree(after))
    {
        RemoveBlock(c, after);
        Absorb(rest, after);
    }
    LinkNext(rest);
    InsertBlock(c, rest);
}

BlockHeader* FindSuitableBlock(Control* c, size_t size)
{
    int fl, sl;
    MappingSearch(size, &fl, &sl);
    // Rounding up can pass the last class: a request just below 2^30 maps to level 24, which has
    // no lists.
    if (fl >= kFirstLevelCount)
        return nullptr;
    uint32_t slMap = c->secondLevelMap[fl] & (~0u << sl);
    // No list from sl up has a block at this level. Any block of a higher level is large enough,
    // so the lowest non-empty one is taken.
    if (slMap == 0)
    {
        uint32_t flMap = fl + 1 < 32 ? c->firstLevelMap & (~0u << (fl + 1)) : 0;
        if (flMap == 0)
            return nullptr;
        fl = LowestBit(flMap);
        slMap = c->secondLevelMap[fl];
    }
    sl = LowestBit(slMap);
    BlockHeader* b = c->blocks[fl][sl];
    RemoveFreeBlock(c, b, fl, sl);
    return b;
}

void PrintBlock(void* ptr, size_t size, int used, void*)
{
    printf("\t%p %s size: %x (%p)\n", ptr, used ? "used" : "free", unsigned(size), static_cast<void*>(FromPtr(ptr)));
}
}

size_t tlsf_pool_overhead() { return kPoolOverhead; }
size_t tlsf_pool_size_min() { return kPoolOverhead + kBlockSizeMin; }
// The free block of a pool stays below the largest block class.
size_t tlsf_pool_size_max() { return kPoolOverhead + kBlockSizeLimit - kAlignment; }
size_t tlsf_block_size_min() { return kBlockSizeMin; }

tlsf_t tlsf_create(void* memory, size_t bytes)
{
    size_t rounded = AlignDown(bytes);
    if (rounded < tlsf_pool_size_min() || rounded > tlsf_pool_size_max())
    {
        printf("tlsf_create: Pool size must be between %u and %u bytes.\n", unsigned(tlsf_pool_size_min()), unsigned(tlsf_pool_size_max()));
        return nullptr;
    }
    Control* c = static_cast<Control*>(memory);
    c->nullBlock.nextFree = &c->nullBlock;
    c->nullBlock.prevFree = &c->nullBlock;
    c->firstLevelMap = 0;
    for (int i = 0; i < kFirstLevelCount; ++i)
    {
        c->secondLevelMap[i] = 0;
        for (int j = 0; j < kSecondLevelCount; ++j)
            c->blocks[i][j] = &c->nullBlock;
    }

    BlockHeader* b = FirstBlock(c);
    // Nothing precedes the first block, so its previous-free bit is clear.
    b->size = (rounded - kPoolOverhead) | kBlockFreeBit;
    InsertBlock(c, b);
    // LinkNext finds the sentinel through the size of b, which must be set by now. The sentinel
    // counts as used, so merging stops at the end of the pool.
    BlockHeader* sentinel = LinkNext(b);
    sentinel->size = kPrevFreeBit;
    return c;
}

// The heap lives entirely in the caller's memory, so there is nothing to give back.
void tlsf_dispose(tlsf_t) {}

void* tlsf_allocate(tlsf_t heap, size_t size)
{
    Control* c = static_cast<Control*>(heap);
    size_t adjusted = AdjustRequest(size);
    if (adjusted == 0)
        return nullptr;
    BlockHeader* b = FindSuitableBlock(c, adjusted);
    if (b == nullptr)
        return nullptr;
    // If a tail is split off, it becomes the successor of b, and MarkUsed then clears the tail's
    // previous-free bit. Otherwise the bit of the old successor is cleared.
    ReleaseTail(c, b, adjusted);
    MarkUsed(b);
    return ToPtr(b);
}

void tlsf_release(tlsf_t heap, void* ptr)
{
    if (ptr == nullptr)
        return;
    Control* c = static_cast<Control*>(heap);
    BlockHeader* b = FromPtr(ptr);
    // Flags and back link are set first; if the previous block is free it then absorbs this one
    // and keeps its own flags.
    MarkFree(b);
    InsertBlock(c, MergeWithNeighbours(c, b));
}

void* tlsf_resize(tlsf_t heap, void* ptr, size_t size)
{
    if (ptr == nullptr)
        return tlsf_allocate(heap, size);
    if (size == 0)
    {
        tlsf_release(heap, ptr);
        return nullptr;
    }
    Control* c = static_cast<Control*>(heap);
    size_t adjusted = AdjustRequest(size);
    if (adjusted == 0)
        return nullptr;
    BlockHeader* b = FromPtr(ptr);
    BlockHeader* next = NextPhysical(b);
    size_t current = BlockSize(b);
    if (adjusted > current)
    {
        size_t combined = current + BlockSize(next) + kBlockOverhead;
        if (!IsFree(next) || adjusted > combined)
        {
            void* moved = tlsf_allocate(heap, size);
            if (moved == nullptr)
                return nullptr;
            // The copy must precede the release, which can write list links over the old content.
            memcpy(moved, ptr, current < size ? current : size);
            tlsf_release(heap, ptr);
            return moved;
        }
        RemoveBlock(c, next);
        Absorb(b, next);
        // The block behind the absorbed one still has its previous-free bit set; this clears it.
        MarkUsed(b);
    }
    // Serves growing and shrinking alike: trimming a block of 128 to 64 gives back a free block of
    // 56, or a larger one if the next block is free too.
    ReleaseTail(c, b, adjusted);
    return ptr;
}

int tlsf_verify(tlsf_t heap)
{
    Control* c = static_cast<Control*>(heap);
    int faults = c->nullBlock.nextFree != &c->nullBlock || c->nullBlock.prevFree != &c->nullBlock;
    for (int i = 0; i < kFirstLevelCount; ++i)
    {
        bool flBit = c->firstLevelMap & (1u << i);
        faults += flBit != (c->secondLevelMap[i] != 0);
        for (int j = 0; j < kSecondLevelCount; ++j)
        {
            bool slBit = c->secondLevelMap[i] & (1u << j);
            BlockHeader* b = c->blocks[i][j];
            faults += slBit != (b != &c->nullBlock);
            for (; b != &c->nullBlock; b = b->nextFree)
            {
                int fl, sl;
                MappingInsert(BlockSize(b), &fl, &sl);
                faults += !IsFree(b);
                // A free block next to another free block means that a merge was missed.
                faults += IsPrevFree(b);
                faults += IsFree(NextPhysical(b));
                faults += !IsPrevFree(NextPhysical(b));
                faults += BlockSize(b) < kBlockSizeMin;
                faults += fl != i || sl != j;
                faults += b->nextFree != &c->nullBlock && b->nextFree->prevFree != b;
            }
        }
    }
    // The lists reach only free blocks; this walk compares the flags and back links of used ones
    // as well.
    for (BlockHeader* b = FirstBlock(c); !IsLast(b); b = NextPhysical(b))
    {
        BlockHeader* next = NextPhysical(b);
        faults += IsFree(b) != IsPrevFree(next);
        faults += IsFree(b) && next->prevPhysical != b;
    }
    return faults;
}

void tlsf_visit_blocks(tlsf_t heap, tlsf_walker walker, void* user)
{
    if (walker == nullptr)
        walker = PrintBlock;
    // The step to the next block reads this block's size after the walker returns, so the walker
    // must not release or resize blocks.
    for (BlockHeader* b = FirstBlock(static_cast<Control*>(heap)); !IsLast(b); b = NextPhysical(b))
        walker(ToPtr(b), BlockSize(b), !IsFree(b), user);
}
