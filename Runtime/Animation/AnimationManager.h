#pragma once
// AnimationManager (class 71, ManagerTable slot 8): drives every Animation component. Two lists:
// components updated in the frame update and those updated in the fixed step (m_AnimatePhysics).
// The manager does not own the components. Main thread only.

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Misc/BehaviourListNode.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

class Animation;

class AnimationManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_AnimationManager;

    AnimationManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, ClassName()); }

    // Appends the component to the list its m_AnimatePhysics chooses.
    void Add(Animation& animation);
    // Updates the list of the step the time manager is in (fixed step or frame) at its time. Each
    // component returns to the list before its update, so updates may detach, attach or move
    // components: those detached while waiting are skipped, those attached wait for the next pass.
    void Update();

    bool HasFrameUpdates() const { return !m_Frame.empty(); }
    bool HasFixedUpdates() const { return !m_Fixed.empty(); }

private:
    BehaviourList m_Frame;
    BehaviourList m_Fixed;
};

AnimationManager* AnimationManagerInstance();
