#pragma once
// Behaviour: a component that can be switched on and off and takes part in per-frame work only
// while it is enabled and its game object is active in the hierarchy. Invariant, after any of the
// operations below: IsAttached() == (enabled && owner active). What attaching means (entering
// behaviour managers) is the subclass's business.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/BehaviourManager.h"

namespace Tarnu
{
class Behaviour : public Component
{
public:
    static constexpr int kClassID = ClassID_Behaviour;

    Behaviour(MemoryLabel label, ObjectCreationMode mode);

    // Per-frame work called by the managers' passes; nothing in the base.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    // Stores the flag and attaches or detaches accordingly; the same value changes nothing.
    virtual void SetEnabled(bool enabled);
    virtual void AttachToManager() = 0;
    virtual void DetachFromManager() = 0;

    bool GetEnabled() const { return m_Enabled != 0; }
    bool IsAttached() const { return m_IsAttached != 0; }
    // Attaches or detaches so that the invariant holds for the given state of the owner.
    void ApplyEnabledState(bool ownerActive);

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The Component part, then "m_Enabled" (UInt8), aligned.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Class callbacks: the four behaviour managers.
    static void InitializeClass();
    static void CleanupClass();

private:
    uint8_t m_Enabled;
    uint8_t m_IsAttached;
};
} // namespace Tarnu
