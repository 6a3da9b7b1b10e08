/*
 * Keeps the clip list and the playable states built from it, and decides when the component joins
 * the manager's updates. The first state lookup turns the entries of m_Animations into
 * AnimationState objects, which sit in the sampler's list but are deleted here. Clip edits change
 * m_Animations first, then bring existing states in line and mark the sampler for rebinding. While
 * m_UpdateDepth is above zero a removed state is only marked, so lookups by name and clip skip
 * marked ones.
 */
#include "Runtime/Animation/Animation.h"

#include <climits>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const TransferMetaFlags kEditorFieldFlag = 0x800;
}

double Animation::CurrentGlobalTime()
{
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetCurTime() : 0.0;
}

Animation::Animation(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_WrapMode(0), m_PlayAutomatically(true), m_AnimatePhysics(false), m_Visible(false),
      m_CullingType(kAlwaysAnimate), m_ManagerNode(this), m_ClipBounds(ZeroAABB), m_UserAABB(ZeroAABB), m_UpdateDepth(0)
{
}

Animation::~Animation()
{
    DetachFromRenderers();
    DeleteAllStates();
    m_Sampler.ClearBindings();
    m_ManagerNode.Unlink();
}

void Animation::InitializeClass()
{
    SetClipModifiedHook(AnimationState::OnClipChanged);
    RegisterClassFieldRenameRules("Animation");
}

template<class TransferFunction>
void Animation::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_Animation, "m_Animation", kEditorFieldFlag);
    transfer.Transfer(m_Animations, "m_Animations", kEditorFieldFlag);
    // Remapping concerns object references alone, so the plain values are skipped. For the other
    // passes the order of these calls is the order of the serialized fields.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_WrapMode, "m_WrapMode");
        transfer.Transfer(m_PlayAutomatically, "m_PlayAutomatically", kEditorFieldFlag);
        transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
        transfer.Align();
        transfer.Transfer(m_CullingType, "m_CullingType");
        transfer.Transfer(m_UserAABB, "m_UserAABB");
    }
}

void Animation::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Animation::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Animation::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Animation::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Animation"); }

template void Animation::Transfer(WriteStreamTransfer&);
template void Animation::Transfer(ReadStreamTransfer&);
template void Animation::Transfer(ReferenceRemapTransfer&);
template void Animation::Transfer(TypeTreeBuildTransfer&);

bool Animation::HasOwnerActive()
{
    Tarnu::GameObject* owner = GetGameObject();
    return owner != nullptr && owner->IsActiveInHierarchy();
}

void Animation::AttachToManager()
{
    // Unlinking first makes this a full re-evaluation: a component that no longer qualifies stays
    // out. The states are not built here, so one with unbuilt states waits until
    // BuildAnimationStates calls this.
    m_ManagerNode.Unlink();
    AnimationManager* manager = AnimationManagerInstance();
    if (manager == nullptr || !GetEnabled() || !(m_Visible || m_CullingType == kAlwaysAnimate) || !HasOwnerActive() || GetStates().empty())
        return;
    manager->Add(*this);
}

void Animation::DetachFromManager()
{
    m_ManagerNode.Unlink();
}

void Animation::PostLoadAwake(int mode)
{
    Behaviour::PostLoadAwake(mode);
    m_Sampler.SetAnimatePhysics(m_AnimatePhysics);
    // Old registrations go first, so that a changed culling type does not leave the component
    // registered in two ways.
    DetachFromRenderers();
    UnlinkFromCulling();
    if (m_CullingType == kBasedOnClipBounds || m_CullingType == kBasedOnUserBounds)
    {
        if (m_CullingType == kBasedOnClipBounds)
            ComputeClipBounds();
        GetRenderScene().AddAnimationForCulling(*this);
    }
    else if (m_CullingType == kBasedOnRenderers && !GetStates().empty())
        AttachToRenderers();
    // One of the bits 1, 4 and 8 must be set for the automatic start: mode 5 passes, mode 2 does
    // not, as 2 & 13 is 0.
    if (m_PlayAutomatically && (mode & (0x1 | 0x4 | 0x8)) && HasOwnerActive() && IsGamePlaying())
        PlayDefaultAnimation(kStopAll);
}

void Animation::HandleDeactivation(int mode)
{
    // Mode 1 leaves playback and bindings untouched; other modes stop playback before the bound
    // curves are dropped.
    if (mode == 1)
        return;
    Stop();
    if (!m_Sampler.GetBoundCurves().empty())
        m_Sampler.ClearBindings();
}

AnimationClip* Animation::CheckLegacyClip(AnimationClip* clip)
{
    if (clip == nullptr)
        return nullptr;
    if (clip->GetAnimationType() != 1)
    {
        LogWarningString(FormatString("The AnimationClip '%s' used by the Animation component '%s' must be marked as Legacy.", clip->GetName(), GetName()),
                         __LINE__, clip->GetInstanceID());
        return nullptr;
    }
    return clip;
}

// The new state is deleted later by RemoveState or DeleteAllStates. The sampler is not marked
// dirty here, so the caller must request the rebind, as BuildAnimationStates and AddClip do.
AnimationState* Animation::NewState(const std::string& name, AnimationClip* clip, bool isClone, int wrapMode)
{
    AnimationState* state = new AnimationState();
    state->Init(name, clip, CurrentGlobalTime(), wrapMode, isClone);
    m_Sampler.GetStates().push_back(state);
    return state;
}

void Animation::BuildAnimationStates()
{
    if (!GetStates().empty() || m_Animations.empty())
        return;
    DeleteAllStates();
    m_Sampler.GetStates().reserve(m_Animations.size());
    for (const PPtr<AnimationClip>& entry : m_Animations)
    {
        // Clips that do not resolve or are not legacy get no state, so state indices need not
        // match those of m_Animations.
        if (AnimationClip* clip = CheckLegacyClip(entry.Resolve()))
            NewState(clip->GetName(), clip, false, WrapModeFor(*clip));
    }
    if (m_CullingType == kBasedOnRenderers)
        AttachToRenderers();
    m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind);
    // Must follow the creation of the states, because AttachToManager refuses a component without
    // any.
    AttachToManager();
}

AnimationState* Animation::GetState(const std::string& name)
{
    BuildAnimationStates();
    for (AnimationState* state : GetStates())
    {
        // A marked state can still be in the list; skipping it lets a replacement of the same name
        // be found.
        if (!state->IsMarkedForRemoval() && state->GetName() == name)
            return state;
    }
    return nullptr;
}

AnimationState* Animation::GetStateForClip(AnimationClip* clip)
{
    BuildAnimationStates();
    for (AnimationState* state : GetStates())
    {
        if (!state->IsMarkedForRemoval() && state->GetClip() == clip)
            return state;
    }
    return nullptr;
}

int Animation::GetStateCount()
{
    BuildAnimationStates();
    // States marked for removal are counted too, which matches the indices GetStateAtIndex
    // accepts.
    return static_cast<int>(GetStates().size());
}

AnimationState* Animation::GetStateAtIndex(int index)
{
    BuildAnimationStates();
    if (index < 0 || index >= static_cast<int>(GetStates().size()))
        return nullptr;
    return GetStates()[index];
}

bool Animation::IsInStateList(const AnimationState& state)
{
    for (AnimationState* candidate : GetStates())
    {
        if (candidate == &state)
            return true;
    }
    return false;
}

void Animation::RemoveState(size_t index)
{
    States& states = m_Sampler.GetStates();
    AnimationState* state = states[index];
    // An update may be walking the list, so the state stays in it, and its queue entries stay as
    // well.
    if (m_UpdateDepth > 0)
    {
        state->MarkForRemoval();
        return;
    }
    // Queue entries hold raw pointers, so they go before the state is deleted. Walking backwards
    // keeps the unvisited indices valid after an erase, and the i-- > 0 test ends at once on an
    // empty queue despite the unsigned index.
    for (size_t i = m_PlayQueue.size(); i-- > 0;)
    {
        if (m_PlayQueue[i].state == state)
            m_PlayQueue.erase(m_PlayQueue.begin() + i);
    }
    states.erase(states.begin() + index);
    delete state;
    m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind | AnimationSampler::kDirtyResort);
}

// Deletes at once, without RemoveState's deferral, so it must not run while an update walks the
// states.
void Animation::DeleteAllStates()
{
    for (AnimationState* state : GetStates())
        delete state;
    m_Sampler.GetStates().clear();
    m_PlayQueue.clear();
    m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind);
}

void Animation::AddClip(AnimationClip* source, const std::string& newName, int firstFrame, int lastFrame, bool addLoopFrame)
{
    AnimationClip* clip = CheckLegacyClip(source);
    if (clip == nullptr)
        return;
    const bool wholeClip = firstFrame == INT_MIN && lastFrame == INT_MAX && !addLoopFrame;
    // Only the whole clip under its own name is used directly. A new name or a cut range needs a
    // copy, because renaming or clearing curves would change the caller's clip.
    if (!(wholeClip && newName == clip->GetName()))
    {
        AnimationClip* copy = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemAnimation, CreationModeDefault));
        CopyObjectData(*clip, *copy);
        copy->SetName(newName.c_str());
        if (!wholeClip)
        {
            const float rate = clip->GetSampleRate();
            copy->ClearCurves();
            // Frames become seconds: at a rate of 30, frames 15 to 45 give 0.5 to 1.5.
            AnimationClip::ExtractTimeRange(*clip, *copy, firstFrame / rate, lastFrame / rate, addLoopFrame);
        }
        clip = copy;
    }

    bool replaced = false;
    for (PPtr<AnimationClip>& entry : m_Animations)
    {
        AnimationClip* existing = entry.Resolve();
        if (existing != nullptr && newName == existing->GetName())
        {
            entry = PPtr<AnimationClip>(clip);
            replaced = true;
            break;
        }
    }
    if (!replaced)
        m_Animations.push_back(PPtr<AnimationClip>(clip));

    // Without states nothing more is needed here, as the first lookup builds them from
    // m_Animations, the new clip included.
    if (!GetStates().empty())
    {
        m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind);
        for (size_t i = 0; i < GetStates().size(); ++i)
        {
            if (!GetStates()[i]->IsMarkedForRemoval() && GetStates()[i]->GetName() == newName)
            {
                RemoveState(i);
                break;
            }
        }
        NewState(newName, clip, false, WrapModeFor(*clip));
    }
    if (m_CullingType == kBasedOnClipBounds)
        ComputeClipBounds();
}

void Animation::RemoveClip(AnimationClip* clip)
{
    bool removed = false;
    for (size_t i = m_Animations.size(); i-- > 0;)
    {
        if (m_Animations[i].Resolve() == clip)
        {
            m_Animations.erase(m_Animations.begin() + i);
            removed = true;
        }
    }
    if (!removed)
        return;
    // States are matched by clip, whatever their names. A clip absent from m_Animations has
    // already returned, leaving the states alone.
    for (size_t i = GetStates().size(); i-- > 0;)
    {
        if (GetStates()[i]->GetClip() == clip)
            RemoveState(i);
    }
    if (m_CullingType == kBasedOnClipBounds)
        ComputeClipBounds();
    m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind);
}

void Animation::RemoveClipByName(const std::string& name)
{
    bool removed = false;
    for (size_t i = m_Animations.size(); i-- > 0;)
    {
        AnimationClip* clip = m_Animations[i].Resolve();
        if (clip != nullptr && name == clip->GetName())
        {
            m_Animations.erase(m_Animations.begin() + i);
            removed = true;
        }
    }
    if (!removed)
        return;
    // States are matched by their own name here, not by the clip they play, so one playing the
    // same clip under another name survives.
    for (size_t i = GetStates().size(); i-- > 0;)
    {
        if (GetStates()[i]->GetName() == name)
            RemoveState(i);
    }
    if (m_CullingType == kBasedOnClipBounds)
        ComputeClipBounds();
    m_Sampler.MarkDirty(AnimationSampler::kDirtyRebind);
}

void Animation::SetWrapMode(int wrapMode)
{
    // Kept for states created later, where WrapModeFor uses it only if the clip's own mode is 0: a
    // clip with mode 2 still gives its new state 2.
    m_WrapMode = wrapMode;
    for (AnimationState* state : GetStates())
        state->SetWrapMode(wrapMode);
}

void Animation::SetAnimatePhysics(bool animatePhysics)
{
    m_AnimatePhysics = animatePhysics;
    m_Sampler.SetAnimatePhysics(animatePhysics);
    // A linked component must move to the list for the new setting; one not linked gets its list
    // when it joins.
    if (!m_ManagerNode.IsInList())
        return;
    m_ManagerNode.Unlink();
    if (AnimationManager* manager = AnimationManagerInstance())
        manager->Add(*this);
}

void Animation::SampleInternal()
{
    Tarnu::GameObject* owner = GetGameObject();
    if (owner == nullptr)
        return;
    Tarnu::Transform* root = static_cast<Tarnu::Transform*>(owner->FindComponentDerived(ClassID_Transform));
    if (root == nullptr)
        return;
    // The root is set before sampling, so that the pass works on the owner's current transform.
    m_Sampler.SetRootIfChanged(root);
    m_Sampler.SampleInternal();
}
