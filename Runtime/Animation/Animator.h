#pragma once
// Animator (class 95): the component that drives a hierarchy with the Lathrik runtime from an
// avatar and a controller asset. Here: its serialized fields and its membership in the update
// lists (AnimatorUpdateLists), which it joins only while enabled, active and given both assets.

#include <cstdint>

#include "Runtime/Misc/Behaviour.h"

class Animator : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_Animator;
    // m_CullingMode 1: the pose is evaluated only while a renderer of the hierarchy is visible.
    enum CullingMode { kCullBasedOnRenderers = 1 };

    Animator(MemoryLabel label, ObjectCreationMode mode);
    // Leaves its update list: a listed Animator must not dangle there.
    ~Animator() override;

    static void InitializeClass();
    static void CleanupClass();

    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void AttachToManager() override;
    void DetachFromManager() override;
    // Joins or leaves the lists so that it is listed exactly while attached with both assets.
    void UpdateListMembership();

    bool HasAvatarAndController() const { return m_Avatar != 0 && m_Controller != 0; }
    int GetAvatar() const { return m_Avatar; }
    void SetAvatar(int instanceID) { m_Avatar = instanceID; }
    int GetController() const { return m_Controller; }
    void SetController(int instanceID) { m_Controller = instanceID; }
    int GetCullingMode() const { return m_CullingMode; }
    void SetCullingMode(int mode) { m_CullingMode = mode; }
    bool GetApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }
    bool GetAnimatePhysics() const { return m_AnimatePhysics; }
    // Takes effect the next time the Animator is detached and attached.
    void SetAnimatePhysics(bool animatePhysics) { m_AnimatePhysics = animatePhysics; }
    bool IsVisible() const { return m_Visible; }

    // Warning log entry with the Animator's instance id.
    void LogWarning(const char* text);

private:
    friend class AnimatorUpdateLists;
    int32_t m_NormalListIndex;
    int32_t m_PhysicsListIndex;
    bool m_Visible;
    int32_t m_CullingMode;
    int32_t m_Avatar;
    int32_t m_Controller;
    bool m_ApplyRootMotion;
    bool m_AnimatePhysics;
};
