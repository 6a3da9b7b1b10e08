#pragma once
// Animator (class 95): the component that drives a hierarchy with the Lathrik runtime from an
// avatar and a controller asset. Animator.cpp holds its serialized fields, messages and membership
// in the update lists (AnimatorUpdateLists), which it joins only while enabled, active and given
// both assets; AnimatorBinding.cpp builds and releases the runtime structures; AnimatorStages.cpp
// runs the motion and pose stages over a list of Animators on the job scheduler, with culling by
// the hierarchy's renderers in AnimatorCulling.cpp; AnimatorEvaluation.cpp holds the steps of one
// evaluation and root motion.

#include <cstdint>

#include "Runtime/Animation/Lathrik/AvatarStructures.h"
#include "Runtime/Animation/Lathrik/Allocator.h"
#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Utilities/dynamic_array.h"

class AnimationClip;
class AnimatorAvatarAsset;
class AnimatorControllerAsset;
class Renderer;
namespace Tarnu
{
class Transform;
}

class Animator : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_Animator;
    // m_CullingMode 1: the pose is evaluated only while a renderer of the hierarchy is visible.
    enum CullingMode { kCullBasedOnRenderers = 1 };

    Animator(MemoryLabel label, ObjectCreationMode mode);
    // Releases the bindings and leaves its update list: a listed Animator must not dangle there.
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
    // "OnTransformChanged": a moved or turned Transform becomes the runtime's root.
    virtual void OnTransformChanged(int mask);

    bool HasAvatarAndController() const { return m_Avatar != 0 && m_Controller != 0; }
    int GetAvatar() const { return m_Avatar; }
    // A new reference forgets a remembered binding failure.
    void SetAvatar(int instanceID);
    int GetController() const { return m_Controller; }
    void SetController(int instanceID);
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

    // ---- Binding (AnimatorBinding.cpp) ----
    // Builds every runtime structure from the two assets; stops, keeping what it built, at the
    // first asset or constant missing.
    void Bind();
    // The bound transforms and node indexes; false (logged) without a constant or for a node without a name.
    bool BindSkeleton();
    void BindController();
    void BindClips();
    // Destroys every runtime structure and leaves both assets' dependents lists; safe in any state.
    void ReleaseBindings();
    void ReleaseClipBindings();
    void ReleaseLayerMasks();
    // Both the memory and the controller memory exist.
    bool IsBound() const { return m_Memory != nullptr && m_ControllerMemory != nullptr; }
    // Binds when unbound, unless the last try failed and neither a reference nor an asset changed
    // since (the failure and its messages are not repeated every stage).
    bool EnsureBound();

    // ---- Update stages (AnimatorStages.cpp) ----
    // The motion stage (motion flag) then the pose stage (pose flag) over count Animators.
    static void UpdateAnimators(Animator* const* animators, size_t count, float deltaTime, bool motion, bool pose);
    // The controller's layer count when bound, else 0.
    uint32_t MaxLayerCount() const;
    bool IsHuman() const;
    static int MotionJob(void* animator);
    static int RetargetJob(void* animator);
    static int IKJob(void* animator);
    static int WriteTransformsJob(void* animator);
    // An Animator's whole pose stage in one job, for a stage where no script runs between the
    // steps: a human's retargeting, IK and write-back, then its layers' IK passes each with its
    // write-back; another Animator's write-back.
    static int PoseJob(void* animator);
    // The Transforms of the bound ids, looked up on the main thread for the write-back jobs; kept
    // while the instance-id map is unchanged since the last look-up.
    void ResolveBoundTransforms();

    // ---- Culling (AnimatorCulling.cpp) ----
    void SetupCulling();
    void CollectRenderers(Tarnu::Transform& transform);
    void ClearRenderers();
    bool AnyRendererVisible() const;
    void RemoveRenderer(Renderer* renderer);
    static void OnRendererEvent(void* animator, Object* renderer, int event);
    // Coming into view evaluates the Animator alone at once, so that it is posed before it is drawn.
    void SetVisible(bool visible);

    // ---- Evaluation steps (AnimatorEvaluation.cpp) ----
    void PrepareInput(float deltaTime);
    void EvaluateMotion();
    // The frame's root motion translation in world space, turned by the root's rotation before the
    // move (scaled by a human's scale, which also scales the output's target).
    static Vector3f WorldRootMotionDelta(const lathrik::AvatarConstant& avatar, const lathrik::float4& avatarRotation, lathrik::AvatarOutput& output);
    void ApplyRootMotion();
    void ApplyBuiltinRootMotion();
    // True when a script of the game object was called.
    bool SendAnimatorIK(int layerIndex);
    // True when a script of the game object has "OnAnimatorIK".
    bool HasAnimatorIKScript();
    void EvaluateIK();
    void WriteTransforms();
    // Marks the hierarchy below the Animator's Transform changed. A walk that sent no message is
    // remembered, and the next call repeats its marks on the remembered Transforms without the
    // walk, until ForgetChangedTransforms: a stage calls that when it starts and after any script
    // ran, the only things that change a hierarchy while it runs.
    void NotifyTransformsChanged();
    void ForgetChangedTransforms() { m_ChangedTransformsRemembered = false; }

    // Runtime structures, for inspection; null while unbound.
    const lathrik::AvatarConstant* GetAvatarConstant() const { return m_AvatarConstant; }
    const lathrik::ControllerConstant* GetControllerConstant() const { return m_ControllerConstant; }
    lathrik::AvatarInput* GetInput() const { return m_Input; }
    lathrik::AvatarOutput* GetOutput() const { return m_Output; }
    lathrik::AvatarMemory* GetMemory() const { return m_Memory; }
    lathrik::AvatarWorkspace* GetWorkspace() const { return m_Workspace; }
    // The controller memory the evaluation uses: the copy inside the packed memory.
    lathrik::ControllerMemory* GetEvaluatedControllerMemory() const;
    const lathrik::ClipBindingTable* GetClipBindings() const { return m_ClipBindings; }
    const lathrik::MotionMemoryTable* GetMotionMemories() const { return m_MotionMemories; }
    uint32_t GetLayerCount() const { return m_LayerCount; }
    uint32_t GetLeafCount(uint32_t layer) const { return m_LeafCounts != nullptr && layer < m_LayerCount ? m_LeafCounts[layer] : 0; }
    const dynamic_array<int32_t>& GetBoundTransforms() const { return m_BoundTransforms; }
    const dynamic_array<int32_t>& GetBoundNodeIndexes() const { return m_BoundNodeIndexes; }
    const Vector3f& GetRootMotionDelta() const { return m_RootMotionDelta; }
    size_t GetRendererCount() const { return m_Renderers.size(); }
    bool IsAvatarLinked() const { return m_AvatarLink.IsLinked(); }
    bool IsControllerLinked() const { return m_ControllerLink.IsLinked(); }
    lathrik::memory::Allocator& GetAllocator() { return m_Allocator; }

private:
    friend class AnimatorUpdateLists;
    Tarnu::Transform* OwnTransform();
    void BindLeaf(uint32_t layer, uint32_t leaf, const PPtr<AnimationClip>& reference, bool additive, bool human);
    void PackMemory();
    // The runtime root taken from the Transform's world position and rotation.
    void TakeAvatarXFromTransform(bool position, bool rotation);

    int32_t m_NormalListIndex;
    int32_t m_PhysicsListIndex;
    bool m_Visible;
    int32_t m_CullingMode;
    int32_t m_Avatar;
    int32_t m_Controller;
    // Every runtime structure comes from this chain of large blocks and goes back with it at
    // release: the structures' offset pointers reach only nearby memory, which separate heap
    // blocks of different sizes are not.
    lathrik::memory::ChainedAllocator m_Allocator;
    const lathrik::AvatarConstant* m_AvatarConstant;
    lathrik::AvatarInput* m_Input;
    lathrik::AvatarOutput* m_Output;
    lathrik::AvatarMemory* m_Memory;
    bool m_MemoryPacked;
    lathrik::AvatarWorkspace* m_Workspace;
    const lathrik::ControllerConstant* m_ControllerConstant;
    lathrik::ControllerMemory* m_ControllerMemory;
    lathrik::ClipBindingTable* m_ClipBindings;
    lathrik::MotionMemoryTable* m_MotionMemories;
    uint32_t* m_LeafCounts;
    uint32_t m_LayerCount;
    Vector3f m_RootMotionDelta;
    bool m_ApplyRootMotion;
    bool m_AnimatePhysics;
    bool m_BindingFailed;
    dynamic_array<int32_t> m_BoundTransforms;
    dynamic_array<int32_t> m_BoundNodeIndexes;
    // The bound ids as Transforms (null when gone), resolved when a pose stage selects the Animator.
    dynamic_array<Tarnu::Transform*> m_ResolvedTransforms;
    bool m_TransformsResolved;
    uint64_t m_ResolvedAtMapChange;
    // What the last NotifyTransformsChanged marked, and whether it may be repeated as it is.
    dynamic_array<Tarnu::Transform*> m_ChangedTransforms;
    bool m_ChangedTransformsRemembered;
    dynamic_array<Renderer*> m_Renderers;
    DependentListNode m_AvatarLink;
    DependentListNode m_ControllerLink;
};
