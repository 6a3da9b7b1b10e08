#pragma once
// Exact set of live block addresses (16-byte granules) as a radix tree over the 56-bit user
// address space: six levels of pointer nodes indexed by address bits 55-48, 47-40, 39-32, 31-25,
// 24-18 and 17-13, and leaves of 16 words indexed by bits 12-9 with one bit per granule (bits 8-4).
// Each node counts the live blocks below it and is released as soon as the count drops to 0.
// Nodes come from LowLevelAllocator; the caller serialises access.

#include <cstddef>

class PointerBitmap
{
public:
    PointerBitmap() : m_Root(nullptr), m_NodeBytes(0) {}
    ~PointerBitmap();
    PointerBitmap(const PointerBitmap&) = delete;
    PointerBitmap& operator=(const PointerBitmap&) = delete;

    // False when a node could not be had or the address lies outside the tree.
    bool Insert(const void* ptr);
    void Erase(const void* ptr);
    bool Contains(const void* ptr) const;
    // Bytes taken by the tree's nodes.
    size_t NodeBytes() const { return m_NodeBytes; }

private:
    struct Node;
    void ReleaseNode(Node* node, int level);

    Node* m_Root;
    size_t m_NodeBytes;
};
