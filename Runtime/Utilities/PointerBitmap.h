#pragma once
// Exact set of live block addresses (16-byte granules) as a radix tree over the 56-bit user
// address space: three levels of pointer nodes indexed by address bits 55-44, 43-32 and 31-20,
// and leaves of 2048 words, one per 512 bytes (bits 19-9), with one bit per granule (bits 8-4).
// A lookup is four dependent loads; a leaf costs 8 KB per megabyte of address space in use (the
// same share as the 32-bit tree). Each node counts the live blocks below it and is released as
// soon as the count drops to 0. Nodes come from LowLevelAllocator; the caller serialises access.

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
