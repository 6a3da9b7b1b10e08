#pragma once
// Collider: the component that gives its game object a shape in the physics scene. It owns one
// kit shape while its game object is active, it is enabled and the kit accepted it; the shape
// sits on the actor of the nearest active rigid body (its own game object or an ancestor) or, with
// none, on a static actor of its own. The shape's user data is the collider; its actor's user data
// is the owning rigid body, null for a static actor. Concrete colliders (BoxCollider) describe the
// shape. Main thread only.

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Dynamics/Kit/NxDescriptions.h"
#include "Runtime/Math/AABB.h"

class NxShape;
class Rigidbody;
namespace Tarnu { class Transform; }

class Collider : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_Collider;

    Collider(MemoryLabel label, ObjectCreationMode mode);
    ~Collider() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    // A static actor's report group follows the collision messages its game object's scripts handle.
    void SupportedMessagesChanged(uint32_t messages) override;
    void HandleDeactivation(int mode) override;

    // Collider operations.
    virtual void SetEnabled(bool enabled);
    // From the shape's world bounds; without a shape the transform's position and no extent.
    virtual void GetWorldBounds(AABB& bounds);
    // Makes the shape, leaving out the given rigid body when looking for the owning one.
    virtual void Create(const Tarnu::Component* ignoredRigidbody) = 0;
    virtual void ScaleChanged() = 0;
    virtual void Cleanup();
    virtual void Recreate();
    // The collider's pose relative to the rigid body's transform; false (logged) when not finite.
    virtual bool ComputeLocalPose(Tarnu::Transform& colliderTransform, Tarnu::Transform& bodyTransform, NxMat34& pose);
    virtual void TransformChanged(int changeMask);
    virtual void FetchPoseFromTransform();
    virtual NxCCDSkeleton* CreateCCDSkeleton(float scale);

    bool GetEnabled() const { return m_Enabled; }
    bool GetIsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    PPtr<Object> GetMaterial() const { return m_Material; }
    void SetMaterial(PPtr<Object> material);
    NxShape* GetShape() const { return m_Shape; }

    // The rigid body whose actor carries the shape; null without a shape or on a static actor.
    Tarnu::Component* GetAttachedRigidbody() const;
    // The active rigid body of the game object or, failing that, of the nearest ancestor.
    Tarnu::Component* FindAttachedRigidbody(const Tarnu::Component* ignored);

    // Class callbacks: the layer, re-creation and transform-change message handlers.
    static void InitializeClass();

protected:
    void CreateColliderShape(NxShapeDesc& desc, bool useMaterial, const Tarnu::Component* ignored);
    void AttachToRigidbody(NxShapeDesc& desc, Rigidbody& body);
    void UpdateRigidbodyMass();
    // The pose at position with the collider transform's rotation, relative to the body's
    // transform without scale; false (logged) when not finite.
    bool ComputePoseRelativeTo(const Vector3f& position, Tarnu::Transform& colliderTransform, Tarnu::Transform& bodyTransform, NxMat34& pose);
    void CreateIfNeeded();
    bool IsActiveAndEnabled();
    // Null for a collider without a game object or transform.
    Tarnu::Transform* GetTransform();
    bool IsOnStaticActor() const;

    PPtr<Object> m_Material;  // a PhysicMaterial: no such class in this build
    NxShape* m_Shape;
    bool m_IsTrigger;
    bool m_Enabled;
};
