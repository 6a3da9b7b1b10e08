#include "Runtime/Utilities/PointerBitmap.h"

#include <cstdint>

#include "Runtime/Utilities/LowLevelAllocator.h"

namespace
{
const int kInnerLevels = 3;
const int kShift[kInnerLevels] = {44, 32, 20};
const int kWidth[kInnerLevels] = {12, 12, 12};
const int kLeafWords = 2048;
const uintptr_t kAddressLimit = uintptr_t(1) << 56;

size_t EntryIndex(uintptr_t address, int level) { return (address >> kShift[level]) & ((uintptr_t(1) << kWidth[level]) - 1); }
size_t WordIndex(uintptr_t address) { return (address >> 9) & (kLeafWords - 1); }
uint32_t BitMask(uintptr_t address) { return 1u << ((address >> 4) & 31); }
}

// A node is its count followed by its entries: child pointers in an inner node, bit words in a
// leaf (the level below the last inner one).
struct PointerBitmap::Node
{
    size_t count;
    Node** children() { return reinterpret_cast<Node**>(this + 1); }
    uint32_t* words() { return reinterpret_cast<uint32_t*>(this + 1); }
};

namespace
{
size_t NodeSize(int level)
{
    size_t entries = level < kInnerLevels ? (size_t(1) << kWidth[level]) * sizeof(void*) : kLeafWords * sizeof(uint32_t);
    return sizeof(size_t) + entries;
}
}

PointerBitmap::~PointerBitmap()
{
    if (m_Root != nullptr)
        ReleaseNode(m_Root, 0);
}

void PointerBitmap::ReleaseNode(Node* node, int level)
{
    if (level < kInnerLevels)
    {
        for (size_t i = 0; i < (size_t(1) << kWidth[level]); ++i)
            if (node->children()[i] != nullptr)
                ReleaseNode(node->children()[i], level + 1);
    }
    m_NodeBytes -= NodeSize(level);
    LowLevelAllocator::Free(node);
}

bool PointerBitmap::Insert(const void* ptr)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return false;
    Node** slot = &m_Root;
    Node* path[kInnerLevels + 1];
    for (int level = 0; level <= kInnerLevels; ++level)
    {
        if (*slot == nullptr)
        {
            // A node made here stays until its count drops to 0, so a failure part-way leaves
            // only empty nodes; release them from the bottom.
            *slot = static_cast<Node*>(LowLevelAllocator::Calloc(1, NodeSize(level)));
            if (*slot == nullptr)
            {
                for (int up = level - 1; up >= 0 && path[up]->count == 0; --up)
                {
                    Node** parentSlot = up == 0 ? &m_Root : &path[up - 1]->children()[EntryIndex(address, up - 1)];
                    ReleaseNode(path[up], up);
                    *parentSlot = nullptr;
                }
                return false;
            }
            m_NodeBytes += NodeSize(level);
        }
        path[level] = *slot;
        if (level < kInnerLevels)
            slot = &(*slot)->children()[EntryIndex(address, level)];
    }
    Node* leaf = path[kInnerLevels];
    uint32_t& word = leaf->words()[WordIndex(address)];
    if (word & BitMask(address))
        return true;
    word |= BitMask(address);
    for (int level = 0; level <= kInnerLevels; ++level)
        ++path[level]->count;
    return true;
}

void PointerBitmap::Erase(const void* ptr)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return;
    Node** slots[kInnerLevels + 1];
    Node** slot = &m_Root;
    for (int level = 0; level <= kInnerLevels; ++level)
    {
        if (*slot == nullptr)
            return;
        slots[level] = slot;
        if (level < kInnerLevels)
            slot = &(*slot)->children()[EntryIndex(address, level)];
    }
    uint32_t& word = (*slots[kInnerLevels])->words()[WordIndex(address)];
    if (!(word & BitMask(address)))
        return;
    word &= ~BitMask(address);
    for (int level = kInnerLevels; level >= 0; --level)
    {
        Node* node = *slots[level];
        if (--node->count == 0)
        {
            m_NodeBytes -= NodeSize(level);
            LowLevelAllocator::Free(node);
            *slots[level] = nullptr;
        }
    }
}

bool PointerBitmap::Contains(const void* ptr) const
{
    uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    if (address >= kAddressLimit)
        return false;
    Node* node = m_Root;
    for (int level = 0; level < kInnerLevels && node != nullptr; ++level)
        node = node->children()[EntryIndex(address, level)];
    return node != nullptr && (node->words()[WordIndex(address)] & BitMask(address)) != 0;
}
