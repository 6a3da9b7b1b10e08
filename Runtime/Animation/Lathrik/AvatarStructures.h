#pragma once
// The avatar-level runtime structures of one animator: the input the Animator fills before each
// evaluation, the memory that persists between frames (accumulated avatar transform, pivot;
// serialized by the memory transfer), the output (blended poses and root motion) and the workspace
// (scratch poses, node masks, the frame's avatar transform and foot speeds).

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ControllerStructures.h"

namespace lathrik
{
struct AvatarInput
{
    float m_DeltaTime = 0.0f;
    int32_t targetSelector = -1;
    float targetNormalizedTime = 1.0f;
    float pivotFactor = 1.0f;
    bool stabilizeFeet = false;
    bool m_SetTime = false;   // jump state machine 0 to the target time on this evaluation
    float m_TargetTime = 0.0f; // normalized
    bool useFullPose = false;
};

struct alignas(16) AvatarMemory
{
    OffsetPtr<ControllerMemory> m_ControllerMemory;
    xform m_AvatarX;
    xform m_LeftFootX;
    xform m_RightFootX;
    float4 m_Pivot = {0.0f, 0.0f, 0.0f, 0.0f};
    float m_PivotWeight = 0.5f;
    bool m_FirstEval = true;
};

struct alignas(16) AvatarOutput
{
    HumanPose motionPose;
    HumanPose pose;
    SkeletonPose* skeletonPose = nullptr;
    xform deltaX;
    xform targetX;
    float gravityWeight = 0.0f;
};

// The blending record of the layer being evaluated, with its human pose, kept together so that
// the record's offset pointers reach them; rebuilt for every layer.
struct alignas(16) LayerBlendingScratch
{
    BlendingState state;
    HumanPose pose;
};

struct alignas(16) AvatarWorkspace
{
    SkeletonPose* layerSkeletonPose = nullptr;
    SkeletonPose* loopStartPose = nullptr;
    SkeletonPose* loopStopPose = nullptr;
    uint32_t* nodeMask = nullptr; // per avatar node; bit layout in ControllerBlending.h
    SkeletonPose* humanLocalPose = nullptr;
    SkeletonPose* humanGlobalPose = nullptr;
    SkeletonPose* humanScratchPose = nullptr;
    ControllerWorkspace* controllerWorkspace = nullptr;
    xform avatarX;
    float4 footSpeeds = {0.0f, 0.0f, 0.0f, 0.0f}; // left translation, left rotation, right translation, right rotation
    bool m_StateFlag = false; // a current or next state asks for foot stabilisation
    LayerBlendingScratch* layerScratch = nullptr;
};

AvatarInput* CreateAvatarInput(const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyAvatarInput(AvatarInput* input, memory::Allocator& allocator);
AvatarMemory* CreateAvatarMemory(const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyAvatarMemory(AvatarMemory* memory, memory::Allocator& allocator);
AvatarOutput* CreateAvatarOutput(const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyAvatarOutput(AvatarOutput* output, memory::Allocator& allocator);
AvatarWorkspace* CreateAvatarWorkspace(const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyAvatarWorkspace(AvatarWorkspace* workspace, memory::Allocator& allocator);
}
