#include "Runtime/Animation/Animator.h"

#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

Animator::Animator(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_NormalListIndex(-1), m_PhysicsListIndex(-1), m_Visible(false), m_CullingMode(kCullBasedOnRenderers),
      m_Avatar(0), m_Controller(0), m_ApplyRootMotion(true), m_AnimatePhysics(false)
{
}

Animator::~Animator()
{
    if (AnimatorUpdateLists* lists = AnimatorUpdateLists::Get())
        lists->Remove(*this);
}

void Animator::InitializeClass() { AnimatorUpdateLists::Create(); }
void Animator::CleanupClass() { AnimatorUpdateLists::Destroy(); }

template<class TransferFunction>
void Animator::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    TransferInstanceIDReference(m_Avatar, "m_Avatar", "PPtr<Avatar>", transfer);
    TransferInstanceIDReference(m_Controller, "m_Controller", "PPtr<AnimatorController>", transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_CullingMode, "m_CullingMode");
        transfer.Transfer(m_ApplyRootMotion, "m_ApplyRootMotion");
        transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
    }
}

void Animator::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Animator::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Animator::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Animator::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Animator"); }

template void Animator::Transfer(WriteStreamTransfer&);
template void Animator::Transfer(ReadStreamTransfer&);
template void Animator::Transfer(ReferenceRemapTransfer&);
template void Animator::Transfer(TypeTreeBuildTransfer&);

void Animator::PostLoadAwake(int mode)
{
    Behaviour::PostLoadAwake(mode);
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
    LogWarningString(text, __LINE__, GetInstanceID());
}
