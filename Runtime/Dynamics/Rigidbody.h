#pragma once
// Rigidbody: the component that makes its game object a simulated body. It owns one dynamic kit
// actor, to which the colliders of its game object and of its descendants (up to the next rigid
// body) attach their shapes. The actor lives in the main scene while the game object is active and
// is parked in the spare scene while it is not. Transform changes made by scripts reach the actor;
// the fixed step writes the simulated pose back. Main thread only.

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/RigidbodyLists.h"

class NxActor;
struct NxBodyDesc;
namespace Tarnu { class Transform; }

// The animator's root motion for a body ("OnAnimatorMoveBuiltin").
struct AnimatorMoveData
{
    Vector3f deltaPosition;
    Quaternionf targetRotation;
    float gravityWeight;
    bool consumed;
};

class Rigidbody : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_Rigidbody;
    // Constraint bits: frozen position x, y, z (2, 4, 8) and rotation x, y, z (16, 32, 64).
    static constexpr int kConstraintMask = 126;

    Rigidbody(MemoryLabel label, ObjectCreationMode mode);
    ~Rigidbody() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    // The actor's contact report group follows the collision messages the scripts handle.
    void SupportedMessagesChanged(uint32_t messages) override;
    void HandleDeactivation(int mode) override;

    // The actor in the main scene (true) or the spare scene; nothing when it is there already.
    void RigidbodyCreateActor(bool inMainScene);
    // With recreate, the colliders that were on the actor are made again without this body.
    void RigidbodyReleaseActor(bool recreate);
    NxActor* GetActor() const { return m_Actor; }
    bool IsInMainScene() const { return m_InMainScene; }

    void SetMass(float mass);
    float GetMass() const { return m_Mass; }
    void SetDrag(float drag);
    void SetAngularDrag(float drag);
    void SetIsKinematic(bool kinematic);
    bool GetIsKinematic() const { return m_IsKinematic; }
    void SetUseGravity(bool useGravity);
    void SetConstraints(int constraints);
    int GetConstraints() const { return m_Constraints; }
    void SetCollisionDetectionMode(int mode);
    int GetCollisionDetectionMode() const { return m_CollisionDetection; }
    // 0 none, 1 interpolate, 2 extrapolate.
    void SetInterpolation(int interpolate);
    int GetInterpolation() const { return m_Interpolate; }
    void UpdateMassFromShapes();
    void UpdateInterpolationNode();
    InterpolationNode* GetInterpolationNode() const { return m_InterpolationNode; }
    void SyncActorPoseFromTransform();
    // The actor of a kinematic body was just moved from its transform: the fixed step leaves its
    // pose alone.
    bool IsKinematicDriven() const { return m_KinematicDriven != 0; }

    // Movers: kinematic bodies are moved by the kit, others take the pose at once (teleport).
    void MovePosition(const Vector3f& position);
    void MoveRotation(const Quaternionf& rotation);
    void SetRotationMatrix(const Quaternionf& rotation);
    void AddForceIfDynamic(const Vector3f& force, int mode);

    // Message handlers.
    void TransformChanged(int changeMask);
    void AnimatorMove(AnimatorMoveData& data);

    ListLink<Rigidbody>& GetDepthLink() { return m_DepthLink; }
    Tarnu::Transform* GetTransform();

    // Class callbacks: the transform-change and root-motion handlers.
    static void InitializeClass();

private:
    void ApplySettingsToActor();
    void FillNewBodyDesc(NxBodyDesc& body) const;
    void SetInterpolationSkip();

    ListLink<Rigidbody> m_DepthLink;
    NxActor* m_Actor;
    float m_Mass;
    float m_Drag;
    float m_AngularDrag;
    bool m_InMainScene;
    bool m_MassFromShapes;
    bool m_UseGravity;
    bool m_IsKinematic;
    int m_Constraints;
    int m_CollisionDetection;
    int m_AppliedCollisionDetection;
    uint8_t m_Interpolate;
    int32_t m_KinematicDriven;
    InterpolationNode* m_InterpolationNode;
};
