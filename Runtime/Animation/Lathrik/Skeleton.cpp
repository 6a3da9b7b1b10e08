/*
 * Looks up nodes by id and manages poses whose header and transforms are two separate allocations.
 * The id search is linear, so it suits setup better than repeated use.
 */
#include "Runtime/Animation/Lathrik/Skeleton.h"

namespace lathrik
{
int SkeletonFindNode(const Skeleton& skeleton, uint32_t id)
{
    for (uint32_t i = 0; i < skeleton.m_Count; ++i)
        if (skeleton.m_ID[i] == id)
            return static_cast<int>(i);
    return -1;
}

SkeletonPose* CreateSkeletonPose(const Skeleton& skeleton, memory::Allocator& allocator)
{
    SkeletonPose* pose = ConstructObject<SkeletonPose>(allocator, 16);
    if (pose == nullptr)
        return nullptr;
    pose->m_Count = skeleton.m_Count;
    pose->m_X.Set(ConstructArray<xform>(allocator, skeleton.m_Count, 16));
    return pose;
}

void DestroySkeletonPose(SkeletonPose* pose, memory::Allocator& allocator)
{
    if (pose == nullptr)
        return;
    // The transforms go first, because their pointer is stored in the pose.
    DestroyObject(pose->m_X.Get(), allocator);
    DestroyObject(pose, allocator);
}
}
