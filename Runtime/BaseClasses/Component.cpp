/*
 * Implements the component side of the link between a component and its GameObject. The component
 * stores a lazy pointer to its owner, which is serialized here and resolved after loading; name
 * access and messages are forwarded through it. CheckConsistency repairs the case where the
 * component names an owner that does not list it, while GameObject::CheckConsistency handles the
 * opposite direction.
 */
#include "Runtime/BaseClasses/GameObject.h"

#include <string>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace Tarnu
{
Component::Component(MemoryLabel label, ObjectCreationMode mode)
    : EditorExtension(label, mode)
{
}

void Component::PostLoadAwake(int)
{
    m_GameObject.Resolve();
}

void Component::CheckConsistency()
{
    // With no owner there is nothing to repair against. An owner that already lists this component
    // must not get it again, because AttachComponent appends without looking for duplicates.
    GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr || gameObject->IndexOfComponent(*this) != -1)
        return;
    std::string message = std::string("CheckConsistency: GameObject does not reference component ") + ClassName() + ". Fixing.";
    LogErrorString(message, __LINE__, gameObject->GetInstanceID());
    gameObject->AttachComponent(*this);
}

const char* Component::GetName() const
{
    // Tries the already resolved pointer first, then resolves a pending one, and falls back to the
    // class name when no owner can be reached.
    if (GameObject* gameObject = m_GameObject.GetResolvedPointer())
        return gameObject->GetName();
    if (m_GameObject.IsUnresolved())
    {
        // Resolving only caches the pointer; the component itself does not change.
        if (GameObject* gameObject = const_cast<LazyObjectPtr<GameObject>&>(m_GameObject).Resolve())
            return gameObject->GetName();
    }
    return ClassName();
}

void Component::SetName(const char* name)
{
    if (GameObject* gameObject = GetGameObject())
        gameObject->SetName(name);
}

// Defaults for components without special handling. Zero adds no bits to the mask the GameObject
// combines from its components.
uint32_t Component::SupportedMessages() { return 0; }
void Component::SupportedMessagesChanged(uint32_t) {}
void Component::WillDestroyComponent() {}
void Component::HandleDeactivation(int) {}

void Component::SendMessageToGameObject(const MessageDescriptor& message, MessageData& data)
{
    if (GameObject* gameObject = GetGameObject())
        gameObject->SendMessageToComponents(message, data);
}

template<class TransferFunction>
void Component::Transfer(TransferFunction& transfer)
{
    // The owner link is left out while unload dependencies are tracked, so that walk does not
    // reach the GameObject through its component.
    if (!(transfer.GetFlags() & kPerformUnloadDependencyTracking))
        transfer.Transfer(m_GameObject, "m_GameObject", kReferenceWordFlag | kStrongPPtrMask | kHierarchyLinkFlag);
}

void Component::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Component::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Component::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Component::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Component"); }

// The template body exists only in this source file, so other source files can link against
// Transfer just for the stream types instantiated here.
template void Component::Transfer(WriteStreamTransfer&);
template void Component::Transfer(ReadStreamTransfer&);
template void Component::Transfer(ReferenceRemapTransfer&);
template void Component::Transfer(TypeTreeBuildTransfer&);
} // namespace Tarnu
