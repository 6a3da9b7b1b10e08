/*
 * Keeps Animation components in two lists by update step; Update drains the list of the current
 * step through a temporary one, handing each owner the same time value.
 */
#include "Runtime/Animation/AnimationManager.h"

#include "Runtime/Animation/Animation.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/TimeManager.h"

// GetAnimationManager: the manager in its table slot.
AnimationManager* AnimationManagerInstance()
{
    return static_cast<AnimationManager*>(FindGameManager(ManagerContext_AnimationManager));
}

void AnimationManager::Add(Animation& animation)
{
    (animation.GetAnimatePhysics() ? m_Fixed : m_Frame).push_back(animation.GetManagerNode());
}

void AnimationManager::Update()
{
    TimeManager& time = GetTimeManager();
    const double globalTime = time.GetCurTime();
    BehaviourList& list = time.IsInFixedStep() ? m_Fixed : m_Frame;
    BehaviourList pending;
    pending.splice_back(list);
    while (!pending.empty())
    {
        // Appending moves the node out of pending, which ends the loop. The owner cast is
        // unchecked, so listed nodes must belong to Animation components.
        BehaviourListNode& node = pending.front();
        list.push_back(node);
        static_cast<Animation*>(node.GetOwner())->UpdateAnimation(globalTime);
    }
}
