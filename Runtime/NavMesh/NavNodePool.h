#pragma once
// Search nodes of the graph searches: a fixed pool hashed by polygon reference, and the open list
// as a binary min-heap on the nodes' totals. Neither allocates after construction.

#include <cstdint>

#include "Runtime/NavMesh/NavMeshTypes.h"

const uint32_t kNavNodeParentMask = 0x3FFFFFFFu;
const uint32_t kNavNodeOpen = 1u << 30;
const uint32_t kNavNodeClosed = 1u << 31;
const uint16_t kNavNullIndex = 0xFFFF;

struct nmSearchNode
{
    float pos[3];
    float cost;     // travel cost from the start
    float total;    // cost plus heuristic
    uint32_t bits;  // parent index (1-based, 0 = none) in the low 30 bits, open, closed
    nmNavRef ref;
    uint32_t heapIndex;   // the node's place in the open list while it is open

    uint32_t ParentIndex() const { return bits & kNavNodeParentMask; }
    void SetParentIndex(uint32_t index) { bits = (bits & ~kNavNodeParentMask) | (index & kNavNodeParentMask); }
    bool IsOpen() const { return (bits & kNavNodeOpen) != 0; }
    bool IsClosed() const { return (bits & kNavNodeClosed) != 0; }
};

// The node hash of a reference, before masking to the bucket count.
uint32_t NavHashRef(uint32_t ref);

class nmSearchNodePool
{
public:
    // capacity at most 65535, bucketCount a power of two. Allocation failure or other sizes leave
    // the pool with capacity 0, so GetNode always returns null.
    nmSearchNodePool(int capacity, int bucketCount);
    ~nmSearchNodePool();
    nmSearchNodePool(const nmSearchNodePool&) = delete;
    nmSearchNodePool& operator=(const nmSearchNodePool&) = delete;

    void Clear();
    nmSearchNode* FindNode(nmNavRef ref) const;
    // The node of ref, a fresh one while room remains, or null when the pool is full.
    nmSearchNode* GetNode(nmNavRef ref);
    // A fresh node for a ref the caller knows has none; null when the pool is full.
    nmSearchNode* AddNode(nmNavRef ref);

    uint32_t NodeIndex(const nmSearchNode* node) const { return static_cast<uint32_t>(node - m_Nodes + 1) & kNavNodeParentMask; }
    nmSearchNode* NodeAtIndex(uint32_t index) const { return index ? &m_Nodes[index - 1] : nullptr; }
    int GetCapacity() const { return m_Capacity; }
    int GetCount() const { return m_Count; }

private:
    nmSearchNode* m_Nodes;
    uint16_t* m_Next;
    uint16_t* m_First;
    int32_t m_Capacity;
    int32_t m_BucketCount;
    int32_t m_Count;
};

class nmSearchHeap
{
public:
    explicit nmSearchHeap(int capacity);
    ~nmSearchHeap();
    nmSearchHeap(const nmSearchHeap&) = delete;
    nmSearchHeap& operator=(const nmSearchHeap&) = delete;

    void Clear() { m_Count = 0; }
    bool Empty() const { return m_Count == 0; }
    int GetCapacity() const { return m_Capacity; }
    nmSearchNode* Top() const { return m_Heap[0].node; }
    // No capacity test: a node is in the heap at most once, so its pool bounds it.
    void Push(nmSearchNode* node)
    {
        m_Count++;
        BubbleUp(m_Count - 1, Entry{ node->total, node });
    }
    nmSearchNode* Pop();
    // Restores the order after node's total fell; nothing when node is not in the heap.
    void Modify(nmSearchNode* node);

private:
    // The node's total is kept beside it, so that ordering reads the heap's own array only.
    struct Entry
    {
        float total;
        nmSearchNode* node;
    };

    void Place(int i, const Entry& entry)
    {
        m_Heap[i] = entry;
        entry.node->heapIndex = uint32_t(i);
    }
    void BubbleUp(int i, Entry entry);
    void TrickleDown(int i, Entry entry);

    Entry* m_Heap;
    int32_t m_Capacity;
    int32_t m_Count;
};
