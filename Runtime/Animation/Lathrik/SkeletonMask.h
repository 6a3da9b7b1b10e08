#pragma once
// Weighted node selections of a skeleton.

#include <cstdint>

#include "Runtime/Animation/Lathrik/CoreTypes.h"

namespace lathrik
{
struct SkeletonMaskElement
{
    uint32_t m_Index = 0; // node index (a layer's mask constant holds the node's path id)
    float m_Weight = 0.0f;
};
static_assert(sizeof(SkeletonMaskElement) == 8, "a mask element is two words");

struct SkeletonMask
{
    uint32_t m_Count = 0;
    OffsetPtr<SkeletonMaskElement> m_Data;
};

// A mask holding a copy of count elements.
SkeletonMask* CreateSkeletonMask(uint32_t count, const SkeletonMaskElement* elements, memory::Allocator& allocator);
// Frees the elements and the mask; null is ignored.
void DestroySkeletonMask(SkeletonMask* mask, memory::Allocator& allocator);
}
