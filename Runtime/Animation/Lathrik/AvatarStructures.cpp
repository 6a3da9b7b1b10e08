/*
 * Builds and releases an animator's avatar-level structures through the allocator the caller
 * passes. Each create function pairs with a destroy function, which releases the poses and arrays
 * a structure owns before the structure that points to them. The controller memory and controller
 * workspace are neither made nor released here, so their owner has to handle them separately.
 */
#include "Runtime/Animation/Lathrik/AvatarStructures.h"

namespace lathrik
{
AvatarInput* CreateAvatarInput(const AvatarConstant&, memory::Allocator& allocator) { return ConstructObject<AvatarInput>(allocator, 4); }

void DestroyAvatarInput(AvatarInput* input, memory::Allocator& allocator) { DestroyObject(input, allocator); }

// The alignment of 16 matches the alignas of the type, as it does for the output, the workspace
// and the layer scratch.
AvatarMemory* CreateAvatarMemory(const AvatarConstant&, memory::Allocator& allocator) { return ConstructObject<AvatarMemory>(allocator, 16); }

void DestroyAvatarMemory(AvatarMemory* memory, memory::Allocator& allocator) { DestroyObject(memory, allocator); }

AvatarOutput* CreateAvatarOutput(const AvatarConstant& avatar, memory::Allocator& allocator)
{
    AvatarOutput* output = ConstructObject<AvatarOutput>(allocator, 16);
    if (output != nullptr)
        output->skeletonPose = CreateSkeletonPose(*avatar.m_AvatarSkeleton, allocator);
    return output;
}

void DestroyAvatarOutput(AvatarOutput* output, memory::Allocator& allocator)
{
    // The pose is reached through output, so a null output has to be turned away first.
    if (output == nullptr)
        return;
    DestroySkeletonPose(output->skeletonPose, allocator);
    DestroyObject(output, allocator);
}

AvatarWorkspace* CreateAvatarWorkspace(const AvatarConstant& avatar, memory::Allocator& allocator)
{
    AvatarWorkspace* workspace = ConstructObject<AvatarWorkspace>(allocator, 16);
    if (workspace == nullptr)
        return nullptr;
    const Skeleton& skeleton = *avatar.m_AvatarSkeleton;
    workspace->layerSkeletonPose = CreateSkeletonPose(skeleton, allocator);
    workspace->loopStartPose = CreateSkeletonPose(skeleton, allocator);
    workspace->loopStopPose = CreateSkeletonPose(skeleton, allocator);
    // One word per avatar node, because the mask is indexed by avatar node and not by human node.
    workspace->nodeMask = ConstructArray<uint32_t>(allocator, skeleton.m_Count, 4);
    // On a generic avatar the three human poses keep their null defaults, so code that uses them
    // has to make sure of a human first, as SolveAvatarIK does by returning early.
    if (IsHumanAvatar(avatar))
    {
        const Skeleton& human = *avatar.m_Human->m_Skeleton;
        workspace->humanLocalPose = CreateSkeletonPose(human, allocator);
        workspace->humanGlobalPose = CreateSkeletonPose(human, allocator);
        workspace->humanScratchPose = CreateSkeletonPose(human, allocator);
    }
    workspace->layerScratch = ConstructObject<LayerBlendingScratch>(allocator, 16);
    return workspace;
}

void DestroyAvatarWorkspace(AvatarWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    DestroySkeletonPose(workspace->layerSkeletonPose, allocator);
    DestroySkeletonPose(workspace->loopStartPose, allocator);
    DestroySkeletonPose(workspace->loopStopPose, allocator);
    DestroySkeletonPose(workspace->humanLocalPose, allocator);
    DestroySkeletonPose(workspace->humanGlobalPose, allocator);
    DestroySkeletonPose(workspace->humanScratchPose, allocator);
    DestroyObject(workspace->nodeMask, allocator);
    DestroyObject(workspace->layerScratch, allocator);
    DestroyObject(workspace, allocator);
}
}
