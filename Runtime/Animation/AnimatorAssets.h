#pragma once
// What an Animator needs of its two assets. The avatar and controller asset classes implement
// these interfaces; the Animator finds them through its "m_Avatar" and "m_Controller" references
// and takes nothing else from them. Main thread only.

#include <cstdint>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/Lathrik/AvatarConstant.h"
#include "Runtime/Animation/Lathrik/ControllerConstant.h"
#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Utilities/dynamic_array.h"

class AnimatorAvatarAsset
{
public:
    virtual ~AnimatorAvatarAsset() = default;
    // The avatar constant, or null.
    virtual const lathrik::AvatarConstant* GetConstant() const = 0;
    // The name of a skeleton node id; null when the name table lacks it.
    virtual const char* FindNodeName(uint32_t id) const = 0;
    // The bound Animators; the asset sends them "OnDidModifyAvatar" when it changes.
    virtual DependentList& GetAnimatorDependents() = 0;
};

class AnimatorControllerAsset
{
public:
    typedef dynamic_array<PPtr<AnimationClip>> ClipList;

    virtual ~AnimatorControllerAsset() = default;
    virtual const lathrik::ControllerConstant* GetConstant() = 0;
    // One entry per (layer, state, leaf clip) in binding order.
    virtual const ClipList& GetClipList() const = 0;
    // The bound Animators; the asset sends them "OnDidModifyAnimatorController" when it changes.
    virtual DependentList& GetAnimatorDependents() = 0;
    // Linked two-way with the dependents of its clips, so that a changed clip reaches the asset.
    virtual DependentList& GetClipDependents() = 0;
};

// The assets behind the references; null when the id gives no object or one of another kind.
AnimatorAvatarAsset* ResolveAvatarAsset(int instanceID);
AnimatorControllerAsset* ResolveControllerAsset(int instanceID);
// The constant only when its avatar skeleton has a node.
const lathrik::AvatarConstant* AvatarGetConstant(const AnimatorAvatarAsset& avatar);
// The empty text for an id the name table lacks.
const char* AvatarLookupName(const AnimatorAvatarAsset& avatar, uint32_t id);
// Clears the clip dependents, then links them two-way with those of every clip that resolves.
void ControllerRegisterWithClips(AnimatorControllerAsset& controller);
