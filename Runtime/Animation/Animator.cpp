/*
 * Holds the Animator's two asset references and settings, and decides when its runtime structures
 * are built and when it is listed for updates. Loading reads the fields, then PostLoadAwake binds
 * if the game object is active and brings the list membership in line. Changed assets release the
 * bindings through messages, and a moved Transform writes its position or rotation into the bound
 * memory. m_BindingFailed connects these paths: it remembers a failed try until new data or a new
 * reference clears it.
 */
#include "Runtime/Animation/Animator.h"

#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const uint32_t kRuntimeBlockSize = 32 * 1024;

// Message handlers are plain functions, so these cast the receiver; that holds because they are
// registered for the Animator class alone.
void AnimatorTransformChanged(Object* receiver, int, MessageData& data) { static_cast<Animator*>(receiver)->OnTransformChanged(data.GetInt()); }
void AnimatorAssetModified(Object* receiver, int, MessageData&) { static_cast<Animator*>(receiver)->ReleaseBindings(); }
}

// List indexes of -1 mean not listed and asset ids of 0 mean no asset; UpdateListMembership and
// HasAvatarAndController test for exactly these values.
Animator::Animator(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_NormalListIndex(-1), m_PhysicsListIndex(-1), m_Visible(false), m_CullingMode(kCullBasedOnRenderers),
      m_Avatar(0), m_Controller(0), m_Allocator(kRuntimeBlockSize), m_AvatarConstant(nullptr), m_Input(nullptr), m_Output(nullptr), m_Memory(nullptr),
      m_MemoryPacked(false), m_Workspace(nullptr), m_ControllerConstant(nullptr), m_ControllerMemory(nullptr), m_ClipBindings(nullptr),
      m_MotionMemories(nullptr), m_LeafCounts(nullptr), m_LayerCount(0), m_RootMotionDelta(Vector3f::zero), m_ApplyRootMotion(true),
      m_AnimatePhysics(false), m_BindingFailed(false), m_BoundTransforms(kMemDynamicArray), m_BoundNodeIndexes(kMemDynamicArray),
      m_ResolvedTransforms(kMemDynamicArray), m_TransformsResolved(false), m_ResolvedAtMapChange(0),
      m_ChangedTransforms(kMemDynamicArray), m_ChangedTransformsRemembered(false),
      m_Renderers(kMemDynamicArray), m_AvatarLink(this), m_ControllerLink(this)
{
}

Animator::~Animator()
{
    ReleaseBindings();
    // Get gives null when the lists do not exist, so an Animator destroyed after CleanupClass
    // skips this step.
    if (AnimatorUpdateLists* lists = AnimatorUpdateLists::Get())
        lists->Remove(*this);
}

void Animator::InitializeClass()
{
    // The change mask travels as the message's integer, which AnimatorTransformChanged reads with
    // GetInt; the parameter type given here has to match.
    AddMessageHandlerForClass(kClassID, kOnTransformChanged, AnimatorTransformChanged, kIntMessageParameter);
    AddMessageHandlerForClass(kClassID, kOnDidModifyAnimatorController, AnimatorAssetModified);
    AddMessageHandlerForClass(kClassID, kOnDidModifyAvatar, AnimatorAssetModified);
    AnimatorUpdateLists::Create();
    lathrik::BuildCrc32Table();
}
void Animator::CleanupClass() { AnimatorUpdateLists::Destroy(); }

template<class TransferFunction>
void Animator::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    TransferInstanceIDReference(m_Avatar, "m_Avatar", "PPtr<Avatar>", transfer);
    TransferInstanceIDReference(m_Controller, "m_Controller", "PPtr<AnimatorController>", transfer);
    // Remapping deals with references to objects, so the plain settings are left out for it.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_CullingMode, "m_CullingMode");
        transfer.Transfer(m_ApplyRootMotion, "m_ApplyRootMotion");
        transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
    }
}

void Animator::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Animator::ReadSerialized(ReadStreamTransfer& transfer)
{
    Transfer(transfer);
    // Newly read data may name other assets, so an earlier failure no longer counts. It is cleared
    // here and not in Transfer, which also runs for writing and remapping.
    m_BindingFailed = false;
}
void Animator::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Animator::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Animator"); }

// The template's body is visible in this source file alone; these instantiations let other files
// link against it.
template void Animator::Transfer(WriteStreamTransfer&);
template void Animator::Transfer(ReadStreamTransfer&);
template void Animator::Transfer(ReferenceRemapTransfer&);
template void Animator::Transfer(TypeTreeBuildTransfer&);

void Animator::PostLoadAwake(int mode)
{
    Behaviour::PostLoadAwake(mode);
    Tarnu::GameObject* owner = GetGameObject();
    // An inactive Animator is not bound yet, and m_BindingFailed stays as it was, so a later
    // EnsureBound is not held back by a try that never took place.
    if (owner != nullptr && owner->IsActiveInHierarchy())
    {
        Bind();
        m_BindingFailed = !IsBound();
    }
    // Membership depends on the assets and on being attached, not on the result of Bind, so a
    // failed binding does not take the Animator off the lists.
    UpdateListMembership();
}

void Animator::AttachToManager()
{
    if (AnimatorUpdateLists* lists = AnimatorUpdateLists::Get())
        lists->Add(*this);
}

void Animator::DetachFromManager()
{
    if (AnimatorUpdateLists* lists = AnimatorUpdateLists::Get())
        lists->Remove(*this);
}

// Acts only when wish and state differ, so repeated calls change nothing. An index in either list
// counts as listed: with the controller set to 0, a listed Animator is detached.
void Animator::UpdateListMembership()
{
    const bool wanted = HasAvatarAndController() && IsAttached();
    const bool listed = m_NormalListIndex != -1 || m_PhysicsListIndex != -1;
    if (listed && !wanted)
        DetachFromManager();
    else if (wanted && !listed)
        AttachToManager();
}

void Animator::LogWarning(const char* text)
{
    // The line number is that of this call for all warnings, so the text and the instance id tell
    // them apart.
    LogWarningString(text, __LINE__, GetInstanceID());
}

void Animator::SetAvatar(int instanceID)
{
    // Just the id changes: structures built from the previous avatar stay until ReleaseBindings,
    // and the list membership until UpdateListMembership.
    m_Avatar = instanceID;
    m_BindingFailed = false;
}

void Animator::SetController(int instanceID)
{
    m_Controller = instanceID;
    m_BindingFailed = false;
}

Tarnu::Transform* Animator::OwnTransform()
{
    Tarnu::GameObject* owner = GetGameObject();
    // The cast relies on the lookup being limited to Transform and classes derived from it. Null
    // without a game object.
    return owner != nullptr ? static_cast<Tarnu::Transform*>(owner->FindComponentDerived(ClassID_Transform)) : nullptr;
}

// Copies just the parts asked for, so a pure move leaves the rotation in the runtime root as it
// was. Does nothing before the memory exists.
void Animator::TakeAvatarXFromTransform(bool position, bool rotation)
{
    Tarnu::Transform* transform = OwnTransform();
    if (m_Memory == nullptr || transform == nullptr)
        return;
    if (position)
    {
        const Vector3f p = transform->GetWorldPosition();
        m_Memory->m_AvatarX.t = {p.x, p.y, p.z, 0.0f};
    }
    if (rotation)
    {
        const Quaternionf q = transform->GetWorldRotation();
        m_Memory->m_AvatarX.q = {q.x, q.y, q.z, q.w};
    }
}

void Animator::OnTransformChanged(int mask)
{
    // A mask with neither bit, such as a change of scale alone, copies nothing. While unbound the
    // message is dropped.
    if (IsBound())
        TakeAvatarXFromTransform((mask & Tarnu::kPositionChanged) != 0, (mask & Tarnu::kRotationChanged) != 0);
}
