/*
 * Implements the component list, activation state, tag lists and serialization of a GameObject.
 * Whether an object is active depends on its own flag and on its parents; the answer is cached,
 * and an activation pass resets the cache, compares old and new state from the parent down, and
 * wakes or deactivates components only where the state changed. Active objects are also linked
 * into one of two global lists, chosen by tag. Changes to the component list are followed by
 * RefreshSupportedMessages, which keeps the combined message mask current.
 */
#include "Runtime/BaseClasses/GameObject.h"

#include <new>
#include <string>

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/BaseClasses/InternedNameTransfer.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace Tarnu
{
namespace
{
ActiveGameObjectNode* gActiveLists = nullptr; // [0] tagged, [1] untagged

// A third cache value beside 0 and 1, meaning that the state has to be computed on the next query.
constexpr uint8_t kActiveStateUnknown = 255;
constexpr TransferMetaFlags kOwnerLinkFlags = kReferenceWordFlag | kStrongPPtrMask | kHierarchyLinkFlag;

// Writes only the objects' own flags, children first. The caller has to run an activation pass
// afterwards for the change to take effect; until then the cached states are the old ones the pass
// compares with.
void SetActiveFlagDepthFirst(GameObject& gameObject, bool active, GameObjectHierarchy* hierarchy)
{
    if (hierarchy != nullptr)
    {
        for (int i = 0; i < hierarchy->ChildCount(gameObject); ++i)
        {
            if (GameObject* child = hierarchy->ChildGameObject(gameObject, i))
                SetActiveFlagDepthFirst(*child, active, hierarchy);
        }
    }
    gameObject.SetSelfActiveFlag(active);
}
}

void ActiveGameObjectNode::Unlink()
{
    // A null next means the node is in no list, which makes repeated unlinking harmless. Linked
    // nodes always have both neighbors, as the lists are circular.
    if (next == nullptr)
        return;
    prev->next = next;
    next->prev = prev;
    next = nullptr;
    prev = nullptr;
}

// The node must not be linked when this is called. It becomes the first element, and head.next is
// overwritten last because the old first element is still reached through it.
void ActiveGameObjectNode::InsertAfter(ActiveGameObjectNode& head)
{
    next = head.next;
    prev = &head;
    head.next->prev = this;
    head.next = this;
}

ActiveGameObjectLists GetActiveGameObjectLists()
{
    if (gActiveLists == nullptr)
        return ActiveGameObjectLists{ nullptr, nullptr };
    return ActiveGameObjectLists{ &gActiveLists[0], &gActiveLists[1] };
}

void GameObject::InitializeClass()
{
    if (gActiveLists != nullptr)
        return;
    void* memory = LabeledAlloc(2 * sizeof(ActiveGameObjectNode), kMemBaseObject, false, __FILE__, __LINE__);
    if (memory == nullptr)
        return;
    gActiveLists = new (memory) ActiveGameObjectNode[2];
    for (int i = 0; i < 2; ++i)
        gActiveLists[i].next = gActiveLists[i].prev = &gActiveLists[i];
}

void GameObject::CleanupClass()
{
    if (gActiveLists != nullptr)
    {
        for (int i = 0; i < 2; ++i)
        {
            // Each Unlink moves the head on to the next node. Detaching the nodes before the heads
            // are freed means an object destroyed later finds a null next and does not write into
            // freed memory.
            while (gActiveLists[i].next != &gActiveLists[i])
                gActiveLists[i].next->Unlink();
        }
        LabeledFree(gActiveLists, kMemBaseObject);
        gActiveLists = nullptr;
    }
    DestroyMessageRegistry();
}

GameObject::GameObject(MemoryLabel label, ObjectCreationMode mode)
    : EditorExtension(label, mode), m_Components(kMemBaseObject), m_Layer(0), m_Tag(0), m_IsActive(0),
      m_ActiveCache(kActiveStateUnknown), m_IsDestroying(0), m_IsActivating(0), m_SupportedMessages(0)
{
    m_Name.Init();
    m_ActiveNode.owner = this;
}

GameObject::~GameObject()
{
    // Has to happen while the node still exists, otherwise its neighbors in the active list would
    // keep pointing to it.
    m_ActiveNode.Unlink();
    m_Name.Destroy();
}

void GameObject::PostLoadAwake(int)
{
    RefreshSupportedMessages();
    RelinkActiveList();
}

void GameObject::ResetToDefaults()
{
    m_Layer = 0;
    m_Tag = 0;
}

void GameObject::SetName(const char* name)
{
    // Null and empty names are ignored and the current name is kept.
    if (name == nullptr || name[0] == '\0')
        return;
    m_Name.Set(name, GetMemoryLabel());
}

void GameObject::SetHideFlags(int hideFlags)
{
    Object::SetHideFlags(hideFlags);
    // Components carry the same hide flags as their object; AttachComponent copies them for
    // components added later.
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        if (Component* component = m_Components[i].component.Resolve())
            component->SetHideFlags(hideFlags);
    }
}

// Components.

void GameObject::AttachComponent(Component& component)
{
    ComponentPair pair;
    pair.classID = component.GetClassID();
    pair.component.SetPointer(&component);
    // The entry is added before anything is called on the component, so code run from here on
    // already finds it in the list. The component must not be listed yet, as no duplicate check is
    // made.
    m_Components.push_back(pair);
    component.SetHideFlags(GetHideFlags());
    // The owner is set before PostLoadAwake, which can then reach the GameObject through it.
    component.SetGameObject(this);
    component.PostLoadAwake(IsActiveInHierarchy() ? kActivateAwakeFromLoad : kDefaultAwakeFromLoad);
    MessageData data = MessageData::FromPointer(ClassID_Component, &component);
    SendMessageToComponents(kOnDidAddComponent, data);
    RefreshSupportedMessages();
}

Component* GameObject::FindComponentDerived(int classID)
{
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        // Matches on the class id stored in the entry, so entries of other classes are never
        // resolved. The first match in list order decides the result.
        if (ClassRegistry::IsDerivedFrom(m_Components[i].classID, classID))
            return m_Components[i].component.Resolve();
    }
    return nullptr;
}

int GameObject::CountComponentsDerived(int classID) const
{
    int count = 0;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        if (ClassRegistry::IsDerivedFrom(m_Components[i].classID, classID))
            ++count;
    }
    return count;
}

int GameObject::IndexOfComponent(const Component& component)
{
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        if (m_Components[i].component.Resolve() == &component)
            return static_cast<int>(i);
    }
    return -1;
}

void GameObject::RemoveComponentAtIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_Components.size())
        return;
    // Resolved before the erase, which discards the only pointer held here. The component is not
    // destroyed; it just loses its owner.
    Component* component = m_Components[index].component.Resolve();
    m_Components.erase(m_Components.begin() + index);
    if (component != nullptr)
        component->SetGameObject(nullptr);
    RefreshSupportedMessages();
}

uint32_t GameObject::ComputeSupportedMessages()
{
    uint32_t messages = 0;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        // The union of all bits: components with masks 0x1 and 0x6 give 0x7.
        if (Component* component = m_Components[i].component.Resolve())
            messages |= component->SupportedMessages();
    }
    return messages;
}

void GameObject::RefreshSupportedMessages()
{
    uint32_t old = m_SupportedMessages;
    // During destruction the mask stays 0 and components are no longer told about changes.
    m_SupportedMessages = 0;
    if (m_IsDestroying)
        return;
    m_SupportedMessages = ComputeSupportedMessages();
    // Components are notified only if the union differs. Removing one of two components that both
    // supply the same bits changes nothing and calls nobody.
    if (m_SupportedMessages == old)
        return;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        if (Component* component = m_Components[i].component.Resolve())
            component->SupportedMessagesChanged(m_SupportedMessages);
    }
}

// Activation.

bool GameObject::IsActiveInHierarchy()
{
    if (m_ActiveCache != kActiveStateUnknown)
        return m_ActiveCache != 0;
    // Persistent objects and objects in a prefab asset count as inactive whatever their own flag
    // says.
    bool active = m_IsActive != 0 && !IsPersistent() && !IsInPrefabAsset();
    m_ActiveCache = active ? 1 : 0;
    if (active)
    {
        GameObjectHierarchy* hierarchy = GetGameObjectHierarchy();
        GameObject* parent = hierarchy != nullptr ? hierarchy->ParentGameObject(*this) : nullptr;
        // An active parent is required too, and the recursion fills the cache of each ancestor it
        // asks. An object with its own flag set under an inactive parent ends with 0.
        if (parent != nullptr)
            m_ActiveCache = parent->IsActiveInHierarchy() ? 1 : 0;
    }
    return m_ActiveCache != 0;
}

void GameObject::ApplyActivationRecursively(int mode, LoadedObjectAwakeQueue& queue)
{
    // HandleDeactivation runs inside this method, so a component could start another pass on the
    // same object; the flag rejects that instead of walking the list twice.
    if (m_IsActivating)
    {
        LogErrorString("GameObject is already being activated or deactivated.", __LINE__, GetInstanceID());
        return;
    }
    m_IsActivating = 1;

    // An unknown cache means no earlier state to compare with, so the object is treated as changed
    // and its components are processed.
    bool changed = true;
    bool active;
    if (m_ActiveCache == kActiveStateUnknown)
        active = IsActiveInHierarchy();
    else
    {
        bool wasActive = m_ActiveCache != 0;
        // The cache must be dropped before asking again, or the old answer would come back. This
        // object is settled before its children are visited, because they compute their state from
        // it.
        m_ActiveCache = kActiveStateUnknown;
        active = IsActiveInHierarchy();
        changed = active != wasActive;
    }

    // Children before this object's components; the count may change under us.
    if (GameObjectHierarchy* hierarchy = GetGameObjectHierarchy())
    {
        // Children are visited even if this object did not change, since their own flags may have.
        // A child whose own flag is 0 goes from inactive to inactive when its parent turns on, so
        // its components are left alone.
        for (int i = 0; i < hierarchy->ChildCount(*this); ++i)
        {
            if (GameObject* child = hierarchy->ChildGameObject(*this, i))
                child->ApplyActivationRecursively(mode, queue);
        }
    }

    if (changed)
    {
        for (size_t i = 0; i < m_Components.size(); ++i)
        {
            Component* component = m_Components[i].component.Resolve();
            if (component == nullptr)
                continue;
            if (active)
            {
                component->SetGameObject(this);
                // Waking is only queued here, whereas deactivation takes effect at once.
                queue.Add(*component);
            }
            else
                component->HandleDeactivation(mode);
        }
        if (active)
            RelinkActiveList();
        else
            m_ActiveNode.Unlink();
    }
    m_IsActivating = 0;
}

void GameObject::RunActivationPass(int mode)
{
    LoadedObjectAwakeQueue queue(kMemDynamicArray);
    ApplyActivationRecursively(mode, queue);
    // Components wake after the whole subtree has its new state and the activation guards are
    // cleared, so awake code sees settled objects and may change activation again. The mode
    // parameter only reaches HandleDeactivation.
    queue.AwakeAll(kActivateAwakeFromLoad);
}

void GameObject::SetActiveRecursively(bool active)
{
    if (IsInPrefabAsset())
    {
        std::string message = std::string("Prefab GameObject's can not be made active! (") + GetName() + ")";
        LogErrorString(message, __LINE__, GetInstanceID());
        return;
    }
    SetActiveFlagDepthFirst(*this, active, GetGameObjectHierarchy());
    RunActivationPass(kDefaultAwakeFromLoad);
}

void GameObject::ActivateSelf()
{
    // This query also fills an unknown cache, giving the pass a real former state. Under an
    // inactive parent the flag is still set, but the object wakes only once the parent becomes
    // active.
    if (IsActiveInHierarchy())
        return;
    m_IsActive = 1;
    RunActivationPass(kDefaultAwakeFromLoad);
}

void GameObject::DeactivateSelf(int mode)
{
    // Asked before the flag is cleared. An object that is already inactive, for example through
    // its parent, only has its flag changed, and its components are not deactivated a second time.
    if (IsActiveInHierarchy())
    {
        m_IsActive = 0;
        RunActivationPass(mode);
    }
    else
        m_IsActive = 0;
}

void GameObject::ReevaluateActivation()
{
    // With no cached state there is nothing outdated; the next query computes it from the current
    // parents.
    if (m_ActiveCache == kActiveStateUnknown)
        return;
    RunActivationPass(kDefaultAwakeFromLoad);
}

void GameObject::RelinkActiveList()
{
    // Unlinked first because the object may be inactive now or belong to the other list after a
    // tag change.
    m_ActiveNode.Unlink();
    if (gActiveLists == nullptr || !IsActiveInHierarchy())
        return;
    m_ActiveNode.InsertAfter(m_Tag != 0 ? gActiveLists[0] : gActiveLists[1]);
}

// Layer and tag.

void GameObject::SetLayer(unsigned layer)
{
    // An invalid layer is rejected before anything changes, so the old layer stays and no message
    // is sent.
    if (layer >= 32)
    {
        LogErrorString("A game object can only be in one layer. The layer needs to be in the range [0...31]", __LINE__, GetInstanceID());
        return;
    }
    m_Layer = layer;
    MessageData data;
    SendMessageToComponents(kOnLayersChanged, data);
}

void GameObject::SetTag(uint16_t tag)
{
    m_Tag = tag;
    // Zero and nonzero tags live in different lists, so the object may have to move. Components
    // are told with the same message as for a layer change.
    RelinkActiveList();
    MessageData data;
    SendMessageToComponents(kOnLayersChanged, data);
}

void GameObject::WillDestroy()
{
    // Set before the components are called, so a RefreshSupportedMessages triggered by them leaves
    // the mask empty.
    m_IsDestroying = 1;
    for (size_t i = 0; i < m_Components.size(); ++i)
    {
        if (Component* component = m_Components[i].component.Resolve())
            component->WillDestroyComponent();
    }
}

// Repairs after loading.

void GameObject::CheckConsistency()
{
    const int instanceID = GetInstanceID();
    for (size_t i = 0; i < m_Components.size();)
    {
        if (IsObjectAvailable(m_Components[i].component.GetInstanceID()))
        {
            ++i;
            continue;
        }
        std::string message = std::string("Component ") + ClassRegistry::ClassIDToName(m_Components[i].classID)
            + " could not be loaded when loading game object. Cleaning up!";
        LogErrorString(message, __LINE__, instanceID);
        // The index is not advanced after an erase, because the next entry has moved into this
        // position.
        m_Components.erase(m_Components.begin() + i);
    }

    // Resolves all entries once before the next loop starts to check, repair and remove them one
    // by one.
    for (size_t i = 0; i < m_Components.size(); ++i)
        m_Components[i].component.Resolve();

    for (size_t i = 0; i < m_Components.size();)
    {
        Component* component = m_Components[i].component.Resolve();
        if (component == nullptr)
        {
            std::string message = std::string("Failed to load component (") + ClassRegistry::ClassIDToName(m_Components[i].classID) + ")! Removing it!";
            LogErrorString(message, __LINE__, instanceID);
            m_Components.erase(m_Components.begin() + i);
            continue;
        }
        GameObject* owner = component->GetGameObject();
        if (owner == this)
        {
            // Messages are dispatched by the entry's class id: it must be the component's own.
            m_Components[i].classID = component->GetClassID();
            ++i;
            continue;
        }
        if (owner == nullptr)
        {
            // After the repair the same entry is tested again and now takes the owner == this
            // branch, which also refreshes its class id.
            component->SetGameObject(this);
            std::string message = std::string("Component (") + component->ClassName() + ") has a broken GameObject reference. Fixing!";
            LogErrorString(message, __LINE__, instanceID);
            continue; // the same entry again
        }
        std::string message = std::string("Failed to load component (") + component->ClassName() + ")! Removing it!";
        LogErrorString(message, __LINE__, instanceID);
        // The component belongs to another GameObject, so the entry is dropped here and the
        // component's owner is left as it is.
        component->SetHideFlags(kHideAndDontSaveFlags);
        m_Components.erase(m_Components.begin() + i);
    }

    bool hasTransform = false;
    // Compares exact class ids, relying on the loop above having replaced the stored ids with the
    // components' own.
    for (size_t i = 0; i < m_Components.size(); ++i)
        hasTransform = hasTransform || m_Components[i].classID == ClassID_Transform;
    if (!hasTransform)
    {
        LogErrorString("Transform component could not be found on game object. Adding one!", __LINE__, instanceID);
        if (GameObjectHierarchy* hierarchy = GetGameObjectHierarchy())
            hierarchy->AddTransform(*this);
    }
    RefreshSupportedMessages();
}

// Serialization.
} // namespace Tarnu

// A stream entry is at least its class id and the two reference words.
template<>
struct SerializeTraits<Tarnu::GameObject::ComponentPair> : SerializeTraitsBase<Tarnu::GameObject::ComponentPair>
{
    // Four bytes for the SInt32 class id plus two reference words of four bytes each.
    static constexpr size_t kMinimumByteSize = 12;
    static const char* GetTypeString() { return "pair"; }
    template<class TransferFunction> static void Transfer(Tarnu::GameObject::ComponentPair& data, TransferFunction& transfer) { data.Transfer(transfer); }
};

namespace Tarnu
{
template<class TransferFunction>
void GameObject::ComponentPair::Transfer(TransferFunction& transfer)
{
    // The call order is the order in the stream, so the class id always precedes the reference.
    transfer.TransferWithTypeString(classID, "first", "SInt32");
    transfer.Transfer(component, "second");
}

template<class TransferFunction>
void GameObject::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(4);
    // Skipped for unload dependency tracking, as Component::Transfer does for the link in the
    // other direction.
    if (!(transfer.GetFlags() & kPerformUnloadDependencyTracking))
        transfer.Transfer(m_Components, "m_Component", kOwnerLinkFlags);
    // Remapping only deals with references, and the component list holds the only ones transferred
    // here. The branch is chosen at compile time, so the fields below are not compiled for that
    // stream.
    if constexpr (TransferFunction::IsRemapping())
        return;
    else
    {
        transfer.TransferWithTypeString(m_Layer, "m_Layer", "UInt32");
        TransferInternedName(transfer, m_Name, "m_Name", kNoTransferFlags, GetMemoryLabel());
        transfer.Transfer(m_Tag, "m_Tag");
        transfer.TransferWithTypeString(m_IsActive, "m_IsActive", "bool");
        if constexpr (TransferFunction::IsReading())
            m_ActiveCache = kActiveStateUnknown;
    }
}

void GameObject::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void GameObject::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void GameObject::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void GameObject::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "GameObject"); }

template void GameObject::Transfer(WriteStreamTransfer&);
template void GameObject::Transfer(ReadStreamTransfer&);
template void GameObject::Transfer(ReferenceRemapTransfer&);
template void GameObject::Transfer(TypeTreeBuildTransfer&);

} // namespace Tarnu
