#include "Runtime/Utilities/PointerBitmap.h"

#include <cstdint>
#include <new>

#include "Runtime/Utilities/LowLevelAllocator.h"

namespace
{
const int kInnerLevels = 3;
const int kShift[kInnerLevels] = {44, 32, 20};
const size_t kInnerEntries = size_t(1) << 12;
const int kLeafWords = 2048;
const uintptr_t kAddressLimit = uintptr_t(1) << 56;

size_t EntryIndex(uintptr_t address, int level) { return (address >> kShift[level]) & (kInnerEntries - 1); }
size_t WordIndex(uintptr_t address) { return (address >> 9) & (kLeafWords - 1); }
uint32_t BitMask(uintptr_t address) { return 1u << ((address >> 4) & 31); }
uintptr_t RegionOf(uintptr_t address) { return address >> 20; }

// The bytes each node is accounted with: its count and its entries.
const size_t kInnerNodeBytes = sizeof(size_t) + kInnerEntries * sizeof(void*);
const size_t kLeafNodeBytes = sizeof(size_t) + kLeafWords * sizeof(uint32_t);
const int64_t kReleased = -1;
}

// An inner node counts its non-null children; it changes only under the mutex.
struct PointerBitmap::Inner
{
    size_t count;
    std::atomic<Inner*> children[kInnerEntries];
    Inner* nextFree;
    // The entries below the last inner level point to leaves.
    Leaf* LeafAt(size_t index) const { return reinterpret_cast<Leaf*>(children[index].load(std::memory_order_acquire)); }
};

// A leaf counts its set bits; kReleased once it has left the tree.
struct PointerBitmap::Leaf
{
    std::atomic<int64_t> live;
    std::atomic<uintptr_t> region;
    std::atomic<uint32_t> words[kLeafWords];
    Leaf* nextFree;
};

namespace
{
template<class Node>
Node* NewNode(Node*& freeList)
{
    Node* node = freeList;
    if (node != nullptr)
        freeList = node->nextFree;
    else if (void* memory = LowLevelAllocator::Calloc(1, sizeof(Node)))
        node = new (memory) Node();
    return node;
}

template<class Node>
void FreeNodes(Node* list)
{
    while (list != nullptr)
    {
        Node* next = list->nextFree;
        list->~Node();
        LowLevelAllocator::Free(list);
        list = next;
    }
}
}

namespace
{
std::atomic<uint64_t> s_NextIdentity{1};

// The calling thread's last leaf found, by tree identity and region.
struct KeptLeaf
{
    uint64_t tree;
    uintptr_t region;
    void* leaf;
};
thread_local KeptLeaf t_KeptLeaf = {0, 0, nullptr};
}

PointerBitmap::PointerBitmap() : m_Identity(s_NextIdentity.fetch_add(1)), m_Root(nullptr), m_NodeBytes(0), m_FreeInner(), m_FreeLeaves(nullptr)
{
}

PointerBitmap::~PointerBitmap()
{
    // Every node in use goes to the free lists, which are then given back.
    Inner* level0 = m_Root.load();
    if (level0 != nullptr)
    {
        for (size_t a = 0; a < kInnerEntries; ++a)
        {
            Inner* level1 = level0->children[a].load();
            for (size_t b = 0; level1 != nullptr && b < kInnerEntries; ++b)
            {
                Inner* level2 = level1->children[b].load();
                for (size_t c = 0; level2 != nullptr && c < kInnerEntries; ++c)
                {
                    if (Leaf* leaf = level2->LeafAt(c))
                    {
                        leaf->nextFree = m_FreeLeaves;
                        m_FreeLeaves = leaf;
                    }
                }
                if (level2 != nullptr)
                {
                    level2->nextFree = m_FreeInner[2];
                    m_FreeInner[2] = level2;
                }
            }
            if (level1 != nullptr)
            {
                level1->nextFree = m_FreeInner[1];
                m_FreeInner[1] = level1;
            }
        }
        level0->nextFree = m_FreeInner[0];
        m_FreeInner[0] = level0;
    }
    for (Inner* list : m_FreeInner)
        FreeNodes(list);
    FreeNodes(m_FreeLeaves);
}

PointerBitmap::Leaf* PointerBitmap::FindLeaf(uintptr_t address) const
{
    // A kept leaf still covering the region and not released is the region's linked leaf (a
    // released leaf reused for the same region is linked again for it).
    KeptLeaf& kept = t_KeptLeaf;
    if (kept.tree == m_Identity && kept.region == RegionOf(address))
    {
        Leaf* leaf = static_cast<Leaf*>(kept.leaf);
        if (leaf->live.load(std::memory_order_acquire) >= 0 && leaf->region.load(std::memory_order_acquire) == kept.region)
            return leaf;
    }
    Leaf* leaf = WalkToLeaf(address);
    if (leaf != nullptr)
        kept = {m_Identity, RegionOf(address), leaf};
    return leaf;
}

PointerBitmap::Leaf* PointerBitmap::WalkToLeaf(uintptr_t address) const
{
    Inner* node = m_Root.load(std::memory_order_acquire);
    for (int level = 0; level < kInnerLevels - 1 && node != nullptr; ++level)
        node = node->children[EntryIndex(address, level)].load(std::memory_order_acquire);
    return node != nullptr ? node->LeafAt(EntryIndex(address, kInnerLevels - 1)) : nullptr;
}

bool PointerBitmap::Contains(const void* ptr) const
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return false;
    for (;;)
    {
        Leaf* leaf = FindLeaf(address);
        if (leaf == nullptr)
            return false;
        bool set = (leaf->words[WordIndex(address)].load(std::memory_order_acquire) & BitMask(address)) != 0;
        // A leaf released and reused for another region while it was read: look again.
        if (leaf->region.load(std::memory_order_acquire) == RegionOf(address))
            return set;
    }
}

bool PointerBitmap::Insert(const void* ptr)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return false;
    Leaf* leaf = FindLeaf(address);
    // The leaf's count is raised before the bit is set, so that the leaf cannot be released
    // meanwhile; a count at 0 means it may be leaving, which the slow path settles.
    int64_t live = leaf != nullptr ? leaf->live.load(std::memory_order_relaxed) : 0;
    while (live > 0 && !leaf->live.compare_exchange_weak(live, live + 1, std::memory_order_acquire, std::memory_order_relaxed))
    {
    }
    if (live <= 0)
        return InsertCreatingNodes(address);
    if (leaf->region.load(std::memory_order_acquire) != RegionOf(address))
    {
        // The leaf was reused for another region after it was found: undo and take the slow path.
        if (leaf->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
            ReleaseLeafIfEmpty(leaf);
        return InsertCreatingNodes(address);
    }
    uint32_t previous = leaf->words[WordIndex(address)].fetch_or(BitMask(address), std::memory_order_release);
    if (previous & BitMask(address))
        leaf->live.fetch_sub(1, std::memory_order_relaxed); // already present: counted once
    return true;
}

bool PointerBitmap::InsertCreatingNodes(uintptr_t address)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::atomic<Inner*>* slot = &m_Root;
    Inner* parent = nullptr;
    for (int level = 0; level < kInnerLevels; ++level)
    {
        Inner* node = slot->load(std::memory_order_relaxed);
        if (node == nullptr)
        {
            node = NewNode(m_FreeInner[level]);
            if (node == nullptr)
            {
                PruneEmptyPath(address);
                return false;
            }
            node->count = 0;
            m_NodeBytes.fetch_add(kInnerNodeBytes, std::memory_order_relaxed);
            slot->store(node, std::memory_order_release);
            if (parent != nullptr)
                ++parent->count;
        }
        parent = node;
        slot = &node->children[EntryIndex(address, level)];
    }
    Leaf* leaf = reinterpret_cast<Leaf*>(slot->load(std::memory_order_relaxed));
    if (leaf == nullptr)
    {
        leaf = NewNode(m_FreeLeaves);
        if (leaf == nullptr)
        {
            PruneEmptyPath(address);
            return false;
        }
        // A reused leaf has every bit clear; its region is set before it is linked.
        leaf->live.store(0, std::memory_order_relaxed);
        leaf->region.store(RegionOf(address), std::memory_order_release);
        m_NodeBytes.fetch_add(kLeafNodeBytes, std::memory_order_relaxed);
        slot->store(reinterpret_cast<Inner*>(leaf), std::memory_order_release);
        ++parent->count;
    }
    // A linked leaf is never released while the mutex is held, and a release waiting for it
    // finds the count above 0 and leaves the leaf in place.
    leaf->live.fetch_add(1, std::memory_order_acquire);
    uint32_t previous = leaf->words[WordIndex(address)].fetch_or(BitMask(address), std::memory_order_release);
    if (previous & BitMask(address))
        leaf->live.fetch_sub(1, std::memory_order_relaxed);
    return true;
}

void PointerBitmap::Erase(const void* ptr)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return;
    Leaf* leaf = FindLeaf(address);
    if (leaf == nullptr || leaf->region.load(std::memory_order_acquire) != RegionOf(address))
        return;
    uint32_t previous = leaf->words[WordIndex(address)].fetch_and(~BitMask(address), std::memory_order_acq_rel);
    if (!(previous & BitMask(address)))
        return;
    if (leaf->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        ReleaseLeafIfEmpty(leaf);
}

void PointerBitmap::ReleaseLeafIfEmpty(Leaf* leaf)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    int64_t expected = 0;
    if (!leaf->live.compare_exchange_strong(expected, kReleased, std::memory_order_acq_rel))
        return;
    uintptr_t address = leaf->region.load(std::memory_order_relaxed) << 20;
    Inner* node = m_Root.load(std::memory_order_relaxed);
    for (int level = 0; level < kInnerLevels - 1; ++level)
        node = node->children[EntryIndex(address, level)].load(std::memory_order_relaxed);
    node->children[EntryIndex(address, kInnerLevels - 1)].store(nullptr, std::memory_order_release);
    --node->count;
    leaf->nextFree = m_FreeLeaves;
    m_FreeLeaves = leaf;
    m_NodeBytes.fetch_sub(kLeafNodeBytes, std::memory_order_relaxed);
    PruneEmptyPath(address);
}

void PointerBitmap::PruneEmptyPath(uintptr_t address)
{
    std::atomic<Inner*>* slots[kInnerLevels];
    std::atomic<Inner*>* slot = &m_Root;
    int depth = 0;
    for (; depth < kInnerLevels; ++depth)
    {
        Inner* node = slot->load(std::memory_order_relaxed);
        if (node == nullptr)
            break;
        slots[depth] = slot;
        slot = &node->children[EntryIndex(address, depth)];
    }
    for (int level = depth - 1; level >= 0; --level)
    {
        Inner* node = slots[level]->load(std::memory_order_relaxed);
        if (node->count != 0)
            return;
        // Its children are all null, so a lookup still inside it finds nothing.
        slots[level]->store(nullptr, std::memory_order_release);
        if (level > 0)
            --slots[level - 1]->load(std::memory_order_relaxed)->count;
        node->nextFree = m_FreeInner[level];
        m_FreeInner[level] = node;
        m_NodeBytes.fetch_sub(kInnerNodeBytes, std::memory_order_relaxed);
    }
}
