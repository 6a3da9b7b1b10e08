#pragma once
// The process-wide lists of Animators updated together: the normal-update list and the physics
// (fixed-step) list. An Animator is in at most one, and knows its position there. Main thread
// only; the lists change only outside the update stages.

#include "Runtime/Utilities/dynamic_array.h"

class Animator;

class AnimatorUpdateLists
{
public:
    typedef dynamic_array<Animator*> List;

    // The instance; null before the Animator class is initialised and after its clean-up.
    static AnimatorUpdateLists* Get();
    static void Create();
    static void Destroy();

    // Appends the Animator to the list of its m_AnimatePhysics when it is enabled, active and has
    // both assets; otherwise nothing.
    void Add(Animator& animator);
    // Takes it out of whichever list holds it: the last element moves into its place.
    void Remove(Animator& animator);

    const List& GetNormalList() const { return m_Normal; }
    const List& GetPhysicsList() const { return m_Physics; }

private:
    AnimatorUpdateLists();

    List m_Normal;
    List m_Physics;
};
