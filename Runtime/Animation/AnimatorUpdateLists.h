#pragma once
// The process-wide lists of Animators updated together: the normal-update list and the physics
// (fixed-step) list. An Animator is in at most one, and knows its position there. Main thread
// only; the lists change only outside the update stages (AnimatorStages.cpp runs them).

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

    // The stage entry points of the player loop: the physics list with the fixed time step, the
    // normal list with the frame's delta time. Nothing for an empty list or a delta time of 0.
    void FixedUpdateMotion();
    void FixedUpdatePose();
    void UpdateMotion();
    void UpdatePose();

private:
    AnimatorUpdateLists();
    static float FrameDeltaTime();
    static float FixedDeltaTime();
    static void RunList(const List& list, float deltaTime, bool motion, bool pose);

    List m_Normal;
    List m_Physics;
};
