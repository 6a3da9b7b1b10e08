/*
 * Provides the storage of a graph search: a pool that finds nodes by polygon ref and a binary heap
 * that yields the node with the smallest total. Pool nodes come from a fixed array and are chained
 * per hash bucket by 16-bit indexes. The heap holds pointers to nodes plus a copy of each total,
 * so a caller that lowers a total must then call Modify. Clearing the pool lets its nodes be
 * reused, so a heap still pointing at them must not be used further.
 */
#include "Runtime/NavMesh/NavNodePool.h"

#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"

uint32_t NavHashRef(uint32_t a)
{
    a = ~(a * 0x7FFFu);
    a ^= a >> 10;
    a *= 9;
    a ^= a >> 6;
    a += ~(a << 11);
    a ^= a >> 16;
    return a;
}

namespace
{
// Node indexes are 16 bits with 0xFFFF for none; the bucket count must be a power of two.
bool PoolSizesUsable(int capacity, int bucketCount)
{
    return capacity > 0 && capacity <= 0xFFFF && bucketCount > 0 && (bucketCount & (bucketCount - 1)) == 0;
}
}

nmSearchNodePool::nmSearchNodePool(int capacity, int bucketCount)
    : m_Nodes(nullptr)
    , m_Next(nullptr)
    , m_First(nullptr)
    , m_Capacity(capacity)
    , m_BucketCount(bucketCount)
    , m_Count(0)
{
    if (PoolSizesUsable(capacity, bucketCount))
    {
        m_Nodes = static_cast<nmSearchNode*>(NavAlloc(sizeof(nmSearchNode) * capacity, 0, 0));
        m_Next = static_cast<uint16_t*>(NavAlloc(sizeof(uint16_t) * capacity, 0, 0));
        m_First = static_cast<uint16_t*>(NavAlloc(sizeof(uint16_t) * bucketCount, 0, 0));
    }
    // If any array is missing, zero sizes make every lookup miss and every add return null.
    if (!m_Nodes || !m_Next || !m_First)
    {
        m_Capacity = 0;
        m_BucketCount = 0;
        return;
    }
    std::memset(m_Next, 0xFF, sizeof(uint16_t) * capacity);
    std::memset(m_First, 0xFF, sizeof(uint16_t) * bucketCount);
}

nmSearchNodePool::~nmSearchNodePool()
{
    NavFree(m_Nodes);
    NavFree(m_Next);
    NavFree(m_First);
}

void nmSearchNodePool::Clear()
{
    // Resetting the buckets is enough: old m_Next entries become unreachable, and AddNode rewrites
    // each one before linking it.
    if (m_BucketCount)
        std::memset(m_First, 0xFF, sizeof(uint16_t) * m_BucketCount);
    m_Count = 0;
}

nmSearchNode* nmSearchNodePool::FindNode(nmNavRef ref) const
{
    if (!m_BucketCount)
        return nullptr;
    for (uint16_t i = m_First[NavHashRef(ref) & (m_BucketCount - 1)]; i != kNavNullIndex; i = m_Next[i])
        if (m_Nodes[i].ref == ref)
            return &m_Nodes[i];
    return nullptr;
}

nmSearchNode* nmSearchNodePool::GetNode(nmNavRef ref)
{
    nmSearchNode* node = FindNode(ref);
    return node ? node : AddNode(ref);
}

// Does not look for an existing node; a second one for the same ref would hide the first, as new
// nodes go to the front of the chain. Returns null when the pool is full.
nmSearchNode* nmSearchNodePool::AddNode(nmNavRef ref)
{
    if (m_Count >= m_Capacity)
        return nullptr;
    uint32_t bucket = NavHashRef(ref) & (m_BucketCount - 1);
    uint16_t i = static_cast<uint16_t>(m_Count++);
    nmSearchNode* node = &m_Nodes[i];
    node->cost = 0;
    node->total = 0;
    node->bits = 0;
    node->ref = ref;
    m_Next[i] = m_First[bucket];
    m_First[bucket] = i;
    return node;
}

nmSearchHeap::nmSearchHeap(int capacity)
    : m_Heap(static_cast<Entry*>(NavAlloc(sizeof(Entry) * (capacity + 1), 0, 0)))
    , m_Capacity(m_Heap ? capacity : 0)
    , m_Count(0)
{
}

nmSearchHeap::~nmSearchHeap()
{
    NavFree(m_Heap);
}

nmSearchNode* nmSearchHeap::Pop()
{
    // The heap must not be empty here. The last entry fills the gap at the root.
    nmSearchNode* top = m_Heap[0].node;
    m_Count--;
    TrickleDown(0, m_Heap[m_Count]);
    return top;
}

void nmSearchHeap::Modify(nmSearchNode* node)
{
    // heapIndex may be stale for a node no longer in the heap, hence the check of the slot. The
    // entry can just move up, so the total must not have grown.
    int i = int(node->heapIndex);
    if (i < m_Count && m_Heap[i].node == node)
        BubbleUp(i, Entry{ node->total, node });
}

void nmSearchHeap::BubbleUp(int i, Entry entry)
{
    while (i > 0)
    {
        int parent = (i - 1) / 2;
        if (!(m_Heap[parent].total > entry.total))
            break;
        Place(i, m_Heap[parent]);
        i = parent;
    }
    Place(i, entry);
}

void nmSearchHeap::TrickleDown(int i, Entry entry)
{
    // The gap sinks to the bottom along the smaller children, then the entry rises to its place.
    // Popping from totals 2, 5, 3, 9, 6 moves 3 to the root and puts 6 in its slot: 3, 5, 6, 9.
    int child = 2 * i + 1;
    while (child < m_Count)
    {
        if (child + 1 < m_Count && m_Heap[child].total > m_Heap[child + 1].total)
            child++;
        Place(i, m_Heap[child]);
        i = child;
        child = 2 * i + 1;
    }
    BubbleUp(i, entry);
}
