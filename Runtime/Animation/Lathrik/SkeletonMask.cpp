/*
 * Builds and frees masks made of a header and a separate element array, both from the caller's
 * allocator.
 */
#include "Runtime/Animation/Lathrik/SkeletonMask.h"

#include <cstring>

namespace lathrik
{
SkeletonMask* CreateSkeletonMask(uint32_t count, const SkeletonMaskElement* elements, memory::Allocator& allocator)
{
    SkeletonMask* mask = ConstructObject<SkeletonMask>(allocator, 4);
    if (mask == nullptr)
        return nullptr;
    SkeletonMaskElement* data = ConstructArray<SkeletonMaskElement>(allocator, count, 4);
    // The count is set only once the elements exist, so a failed element allocation yields an
    // empty mask instead of a count without data.
    if (data != nullptr)
    {
        std::memcpy(static_cast<void*>(data), elements, sizeof(SkeletonMaskElement) * count);
        mask->m_Count = count;
    }
    mask->m_Data.Set(data);
    return mask;
}

void DestroySkeletonMask(SkeletonMask* mask, memory::Allocator& allocator)
{
    if (mask == nullptr)
        return;
    DestroyObject(mask->m_Data.Get(), allocator);
    DestroyObject(mask, allocator);
}
}
