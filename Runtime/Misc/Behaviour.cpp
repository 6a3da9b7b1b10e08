/*
 * Keeps a component's place in its manager in step with its own enabled flag and the active state
 * of its game object. SetEnabled, PostLoadAwake and HandleDeactivation all funnel into
 * ApplyEnabledState, which calls the subclass's attach or detach hook only when the outcome
 * changes. The enabled flag is serialized; the attached flag is runtime state and starts at 0.
 */
#include "Runtime/Misc/Behaviour.h"

#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace Tarnu
{
Behaviour::Behaviour(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_Enabled(1), m_IsAttached(0)
{
}

void Behaviour::Update() {}
void Behaviour::FixedUpdate() {}
void Behaviour::LateUpdate() {}

void Behaviour::SetEnabled(bool enabled)
{
    if (GetEnabled() == enabled)
        return;
    m_Enabled = enabled ? 1 : 0;
    GameObject* owner = GetGameObject();
    ApplyEnabledState(owner != nullptr && owner->IsActiveInHierarchy());
}

void Behaviour::ApplyEnabledState(bool ownerActive)
{
    const bool shouldBeAttached = ownerActive && GetEnabled();
    if (shouldBeAttached == IsAttached())
        return;
    // The flag is stored before the hook runs, so a hook that reads IsAttached or re-enters this
    // method sees the new state and does not attach twice.
    m_IsAttached = shouldBeAttached ? 1 : 0;
    if (shouldBeAttached)
        AttachToManager();
    else
        DetachFromManager();
}

void Behaviour::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    GameObject* owner = GetGameObject();
    ApplyEnabledState(owner != nullptr && owner->IsActiveInHierarchy());
}

void Behaviour::HandleDeactivation(int)
{
    // Passes false instead of asking the owner, so the behaviour detaches whatever the hierarchy
    // reports now. m_Enabled is untouched, so a later activation can attach it again.
    ApplyEnabledState(false);
}

template<class TransferFunction>
void Behaviour::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", kReferenceWordFlag | kBooleanByteFlag);
    transfer.Align();
}

void Behaviour::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Behaviour::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Behaviour::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Behaviour::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Behaviour"); }

void Behaviour::InitializeClass() { CreateBehaviourManagers(); }
void Behaviour::CleanupClass() { DestroyBehaviourManagers(); }

template void Behaviour::Transfer(WriteStreamTransfer&);
template void Behaviour::Transfer(ReadStreamTransfer&);
template void Behaviour::Transfer(ReferenceRemapTransfer&);
template void Behaviour::Transfer(TypeTreeBuildTransfer&);
} // namespace Tarnu
