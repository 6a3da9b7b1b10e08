#pragma once
// The per-clip runtime structures of a layer's clips: the clip's sampled values, its evaluation
// output (root motion, conditioned root, human pose) and its memory (sampling cache, curve targets
// and, for additive layers, the reference poses).

#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Animation/Lathrik/ClipSampling.h"
#include "Runtime/Animation/Lathrik/Skeleton.h"

namespace lathrik
{
struct ClipValues
{
    ValueArray* m_Values = nullptr; // one float per curve of the clip, by its value binding
};

struct alignas(16) ClipOutput
{
    ClipValues* clipValues = nullptr;
    HumanPose pose;
    xform deltaX;
    xform rootX;
    xform startX;
    xform stopX;
    xform prevLeftFootX;
    xform prevRightFootX;
    xform targetX;
    float normalizedTime = 0.0f;
};

struct MotionMemory
{
    ClipMemory* clipMemory = nullptr;
    HumanPose* referencePose = nullptr;             // additive layers on a human avatar
    SkeletonPose* referenceSkeletonPose = nullptr;  // additive layers
};

ClipMemory* CreateClipMemory(const Clip& clip, memory::Allocator& allocator);
void DestroyClipMemory(ClipMemory* memory, memory::Allocator& allocator);
ClipValues* CreateClipValues(const Clip& clip, memory::Allocator& allocator);
void DestroyClipValues(ClipValues* values, memory::Allocator& allocator);
ClipOutput* CreateClipOutput(const ClipMuscleConstant& constant, memory::Allocator& allocator);
void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator);
// A reset human pose when humanPose is set; a skeleton pose of the skeleton when one is given.
MotionMemory* CreateMotionMemory(const ClipMuscleConstant& constant, bool humanPose, const Skeleton* skeleton, memory::Allocator& allocator);
void DestroyMotionMemory(MotionMemory* memory, memory::Allocator& allocator);
}
