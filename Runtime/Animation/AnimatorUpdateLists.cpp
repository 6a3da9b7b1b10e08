/*
 * Keeps the single instance of the update lists and the membership of Animators in them. Each
 * Animator stores its index in its list, with -1 for none, so removal needs no search but does not
 * preserve order. Add overwrites that index, so an Animator must be out of the lists before it is
 * added.
 */
#include "Runtime/Animation/AnimatorUpdateLists.h"

#include "Runtime/Animation/Animator.h"

namespace
{
AnimatorUpdateLists* gLists = nullptr;

// The last element takes the place; its index field (the one for this list) follows.
void RemoveAt(AnimatorUpdateLists::List& list, int32_t& index, int32_t Animator::*listIndex)
{
    if (index == -1)
        return;
    Animator* last = list.back();
    list[index] = last;
    last->*listIndex = index;
    // When the Animator removed is itself the last one, the line above has just rewritten its
    // index, so the -1 must be stored last.
    list.pop_back();
    index = -1;
}
}

AnimatorUpdateLists::AnimatorUpdateLists() : m_Normal(kMemDynamicArray), m_Physics(kMemDynamicArray) {}

AnimatorUpdateLists* AnimatorUpdateLists::Get() { return gLists; }

void AnimatorUpdateLists::Create()
{
    if (gLists == nullptr)
        gLists = new AnimatorUpdateLists();
}

void AnimatorUpdateLists::Destroy()
{
    delete gLists;
    gLists = nullptr;
}

void AnimatorUpdateLists::Add(Animator& animator)
{
    Tarnu::GameObject* owner = animator.GetGameObject();
    if (!animator.GetEnabled() || owner == nullptr || !owner->IsActiveInHierarchy() || !animator.HasAvatarAndController())
        return;
    if (animator.m_AnimatePhysics)
    {
        animator.m_PhysicsListIndex = static_cast<int32_t>(m_Physics.size());
        m_Physics.push_back(&animator);
    }
    else
    {
        animator.m_NormalListIndex = static_cast<int32_t>(m_Normal.size());
        m_Normal.push_back(&animator);
    }
}

void AnimatorUpdateLists::Remove(Animator& animator)
{
    RemoveAt(m_Normal, animator.m_NormalListIndex, &Animator::m_NormalListIndex);
    RemoveAt(m_Physics, animator.m_PhysicsListIndex, &Animator::m_PhysicsListIndex);
}
