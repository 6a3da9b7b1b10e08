#pragma once
// The pieces of an Animator's binding that map its avatar and controller constants onto the
// game object and the clips: the Transform that plays a skeleton node, a layer's skeleton mask in
// avatar node indices, and the skeleton targets of a clip's transform curves.

#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ClipSampling.h"
#include "Runtime/Animation/Lathrik/SkeletonMask.h"

namespace Tarnu
{
class Transform;
}

// The first descendant of t (depth first, in child order; t itself never) whose game object has
// exactly that name; null when none has.
Tarnu::Transform* FindDescendantByName(Tarnu::Transform& t, const char* name);

// A layer mask of node path ids as a mask of avatar skeleton nodes: path id 0 is node 0, ids the
// skeleton lacks are dropped. Null when nothing is kept or the mask covers every node at full weight.
lathrik::SkeletonMask* CreateLayerSkeletonMask(const lathrik::SkeletonMask& constant, const lathrik::Skeleton& skeleton,
                                               lathrik::memory::Allocator& allocator);

// Entry l of memory.curveTargets for each transform curve l of the clip on a node of the skeleton
// (m_ID 0 is node 0); other curves keep no target. True when a curve lands on a node of
// humanNodes (count entries), which a generic clip on a human avatar must not drive.
bool BindClipCurveTargets(const lathrik::Skeleton& skeleton, const lathrik::ClipMuscleConstant& constant, lathrik::ClipMemory& memory,
                          const int32_t* humanNodes, uint32_t humanNodeCount);
