#pragma once
// Exact set of live block addresses (16-byte granules) as a radix tree over the 56-bit user
// address space: three levels of pointer nodes indexed by address bits 55-44, 43-32 and 31-20,
// and leaves of 2048 words, one per 512 bytes (bits 19-9), with one bit per granule (bits 8-4).
// A lookup is four dependent loads; a leaf costs 8 KB per megabyte of address space in use (the
// same share as the 32-bit tree). Each node counts the live entries below it and is released as
// soon as the count drops to 0. Nodes come from LowLevelAllocator.
//
// Safe from any number of threads without a lock on the common paths: Contains only loads, and
// Insert and Erase of a block in an existing leaf are two atomic operations on that leaf. Making
// and releasing nodes takes the tree's mutex. A released node goes to a free list of the tree
// (reused for the next node of its level, given back to the system with the tree) so that a
// concurrent lookup never reads freed memory; every leaf records the region it covers, so that a
// lookup that raced with a leaf's reuse notices and looks again.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

class PointerBitmap
{
public:
    PointerBitmap();
    ~PointerBitmap();
    PointerBitmap(const PointerBitmap&) = delete;
    PointerBitmap& operator=(const PointerBitmap&) = delete;

    // False when a node could not be had or the address lies outside the tree.
    bool Insert(const void* ptr);
    void Erase(const void* ptr);
    bool Contains(const void* ptr) const;
    // Bytes taken by the tree's nodes in use.
    size_t NodeBytes() const { return m_NodeBytes.load(std::memory_order_relaxed); }

private:
    struct Inner;
    struct Leaf;

    // The linked leaf covering the address, or null; the calling thread's last answer is kept,
    // since consecutive blocks mostly share their leaf.
    Leaf* FindLeaf(uintptr_t address) const;
    Leaf* WalkToLeaf(uintptr_t address) const;
    // Slow paths: they take the mutex.
    bool InsertCreatingNodes(uintptr_t address);
    // Called when a leaf's count dropped to 0: releases it unless a block came back meanwhile.
    void ReleaseLeafIfEmpty(Leaf* leaf);
    // Under the mutex: releases the inner nodes without children on the address's path, bottom up.
    void PruneEmptyPath(uintptr_t address);

    // Tells trees apart in the threads' kept answers (a new tree may reuse an old one's address).
    const uint64_t m_Identity;
    std::atomic<Inner*> m_Root;
    std::atomic<size_t> m_NodeBytes;
    std::mutex m_Mutex;
    Inner* m_FreeInner[3];
    Leaf* m_FreeLeaves;
};
