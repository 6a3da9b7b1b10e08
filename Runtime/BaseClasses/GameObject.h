#pragma once
// GameObject: a node of the scene with a name, layer, tag, active flag and an ordered list of
// components. Component: any object that lives on a game object. The transform hierarchy is
// reached through GameObjectHierarchy; message dispatch is in MessageHandler.h. Main thread only,
// except that loading constructs and reads objects on the loading thread before registering them.

#include <cstdint>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InternedName.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"

class LoadedObjectAwakeQueue;

namespace Tarnu
{
class GameObject;
class Component;

// Node of one of the two active game-object lists; unlinked when next is null.
struct ActiveGameObjectNode
{
    ActiveGameObjectNode* next = nullptr;
    ActiveGameObjectNode* prev = nullptr;
    GameObject* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
    void Unlink();
    void InsertAfter(ActiveGameObjectNode& head);
};

// List 0: active game objects whose tag is not 0; list 1: those whose tag is 0. Each is a
// circular list whose head node has no owner. Null before GameObject's class initialize.
struct ActiveGameObjectLists
{
    ActiveGameObjectNode* taggedHead;
    ActiveGameObjectNode* untaggedHead;
};
ActiveGameObjectLists GetActiveGameObjectLists();

class GameObject : public EditorExtension
{
public:
    static constexpr int kClassID = ClassID_GameObject;

    // Serialized as "pair" of "first" (SInt32) and "second" (PPtr<Component>).
    struct ComponentPair
    {
        int32_t classID;
        LazyObjectPtr<Component> component;

        static const char* GetTypeString() { return "pair"; }
        template<class TransferFunction> void Transfer(TransferFunction& transfer);
    };
    typedef dynamic_array<ComponentPair> Container;

    GameObject(MemoryLabel label, ObjectCreationMode mode);
    ~GameObject() override;

    // Object operations.
    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    const char* GetName() const override { return m_Name.c_str(); }
    // An empty text is ignored.
    void SetName(const char* name) override;
    void SetHideFlags(int hideFlags) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The serialized walk (version 4), instantiated for the four transfers.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Components.
    void AttachComponent(Component& component);
    // Inline: the scripts' GetComponent of an engine class is this loop over a few entries.
    Component* FindComponentExact(int classID)
    {
        for (size_t i = 0; i < m_Components.size(); ++i)
        {
            if (m_Components[i].classID == classID)
                return m_Components[i].component.Resolve();
        }
        return nullptr;
    }
    Component* FindComponentDerived(int classID);
    int CountComponentsDerived(int classID) const;
    int IndexOfComponent(const Component& component);
    void RemoveComponentAtIndex(int index);
    int GetComponentCount() const { return static_cast<int>(m_Components.size()); }
    int GetComponentClassIDAtIndex(int index) const { return m_Components[index].classID; }
    Component* GetComponentAtIndex(int index) { return m_Components[index].component.Resolve(); }
    Container& GetComponentContainer() { return m_Components; }

    // Supported messages: the OR of the components' message-support bits.
    uint32_t GetSupportedMessages() const { return m_SupportedMessages; }
    uint32_t ComputeSupportedMessages();
    void RefreshSupportedMessages();

    // Activation.
    bool IsActiveInHierarchy();
    bool IsSelfActive() const { return m_IsActive != 0; }
    // Only the own flag: no activation pass runs (SetActiveRecursively and the loaders use it).
    void SetSelfActiveFlag(bool active) { m_IsActive = active ? 1 : 0; }
    void ActivateSelf();
    void DeactivateSelf(int mode);
    void SetActiveRecursively(bool active);
    void ReevaluateActivation();
    void RunActivationPass(int mode);
    void ApplyActivationRecursively(int mode, LoadedObjectAwakeQueue& queue);
    void RelinkActiveList();
    bool IsInActiveList() const { return m_ActiveNode.IsLinked(); }
    // The guard of ApplyActivationRecursively: an activation or deactivation pass is running on it.
    bool IsActivating() const { return m_IsActivating != 0; }
    const ActiveGameObjectNode& GetActiveListNode() const { return m_ActiveNode; }

    // Layer (0-31) and tag.
    unsigned GetLayer() const { return m_Layer; }
    void SetLayer(unsigned layer);
    uint16_t GetTag() const { return m_Tag; }
    void SetTag(uint16_t tag);

    // Destruction: marks the object and tells every component.
    void WillDestroy();
    bool IsBeingDestroyed() const { return m_IsDestroying != 0; }

    // Messages (MessageHandler.cpp).
    void SendMessageToComponents(const MessageDescriptor& message, MessageData& data);
    bool HasMessageReceiver(const MessageDescriptor& message);

    bool IsStatic() const { return false; }
    void SetIsStatic(bool) {}
    bool IsStaticBatchable() const { return false; }

    // Class callbacks: the active lists (initialize); the lists and the message tables (cleanup).
    static void InitializeClass();
    static void CleanupClass();

private:
    Container m_Components;
    uint32_t m_Layer;
    uint16_t m_Tag;
    uint8_t m_IsActive;
    uint8_t m_ActiveCache;     // 255 = not computed, else active in the hierarchy
    uint8_t m_IsDestroying;
    uint8_t m_IsActivating;    // guard of ApplyActivationRecursively
    uint32_t m_SupportedMessages;
    InternedName m_Name;
    ActiveGameObjectNode m_ActiveNode;
};

class Component : public EditorExtension
{
public:
    static constexpr int kClassID = ClassID_Component;

    Component(MemoryLabel label, ObjectCreationMode mode);

    // Object operations.
    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    // Component operations.
    virtual uint32_t SupportedMessages();
    virtual void SupportedMessagesChanged(uint32_t messages);
    virtual void WillDestroyComponent();
    virtual void HandleDeactivation(int mode);

    GameObject* GetGameObject() { return m_GameObject.Resolve(); }
    // The game object if already resolved, without loading; for repairs after loading.
    GameObject* GetGameObjectIfResolved() const { return m_GameObject.GetResolvedPointer(); }
    void SetGameObject(GameObject* gameObject) { m_GameObject.SetPointer(gameObject); }
    int GetGameObjectInstanceID() const { return m_GameObject.GetInstanceID(); }
    void SendMessageToGameObject(const MessageDescriptor& message, MessageData& data);

    // The walk every component class runs before its own fields ("m_GameObject"), instantiated
    // for the four transfers.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    LazyObjectPtr<GameObject> m_GameObject;
};

} // namespace Tarnu
