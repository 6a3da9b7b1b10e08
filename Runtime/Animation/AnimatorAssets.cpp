/*
 * Turns the Animator's stored references into its two asset interfaces and folds each unusable
 * case into one null or empty answer, so that callers need a single test. It also links a
 * controller asset to the clips that it plays.
 */
#include "Runtime/Animation/AnimatorAssets.h"

#include "Runtime/BaseClasses/InstanceIDs.h"

AnimatorAvatarAsset* ResolveAvatarAsset(int instanceID)
{
    return dynamic_cast<AnimatorAvatarAsset*>(PPtr<Object>(instanceID).Resolve());
}

AnimatorControllerAsset* ResolveControllerAsset(int instanceID)
{
    return dynamic_cast<AnimatorControllerAsset*>(PPtr<Object>(instanceID).Resolve());
}

const lathrik::AvatarConstant* AvatarGetConstant(const AnimatorAvatarAsset& avatar)
{
    const lathrik::AvatarConstant* constant = avatar.GetConstant();
    // A skeleton without nodes counts as no constant, so a caller that gets one can take node 0
    // for granted.
    if (constant == nullptr || constant->m_AvatarSkeleton.IsNull() || constant->m_AvatarSkeleton->m_Count == 0)
        return nullptr;
    return constant;
}

const char* AvatarLookupName(const AnimatorAvatarAsset& avatar, uint32_t id)
{
    const char* name = avatar.FindNodeName(id);
    return name != nullptr ? name : "";
}

void ControllerRegisterWithClips(AnimatorControllerAsset& controller)
{
    DependentList& dependents = controller.GetClipDependents();
    // Old links go first, so that registering again does not pile new ones on top of them.
    dependents.ReleaseAll();
    const AnimatorControllerAsset::ClipList& clips = controller.GetClipList();
    dependents.Reserve(clips.size());
    for (const PPtr<AnimationClip>& reference : clips)
        if (AnimationClip* clip = reference.Resolve())
            dependents.AddMutual(clip->GetDependents());
}
