#pragma once
// BoxCollider: a box of m_Size around m_Center (in the transform's space), scaled by the
// transform's lossy scale.

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Math/Vector3.h"

class BoxCollider : public Collider
{
public:
    static constexpr int kClassID = ClassID_BoxCollider;

    BoxCollider(MemoryLabel label, ObjectCreationMode mode);

    // Object operations.
    void PostLoadAwake(int mode) override;
    void ResetToDefaults() override;
    // Fits the box to the game object's renderer bounds; without them size 1 and centre 0.
    void ContextualReset() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Collider operations.
    void Create(const Tarnu::Component* ignoredRigidbody) override;
    void ScaleChanged() override;
    bool ComputeLocalPose(Tarnu::Transform& colliderTransform, Tarnu::Transform& bodyTransform, NxMat34& pose) override;
    void TransformChanged(int changeMask) override;
    void FetchPoseFromTransform() override;
    // Eight corners at scale x the half extents and twelve outward-wound triangles.
    NxCCDSkeleton* CreateCCDSkeleton(float scale) override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    const Vector3f& GetSize() const { return m_Size; }
    void SetSize(const Vector3f& size);
    // |lossy scale x size x 0.5| per axis.
    Vector3f GetHalfExtents();

private:
    Vector3f m_Center;
    Vector3f m_Size;
};
