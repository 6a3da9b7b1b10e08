/*
 * Keeps a box shape in the physics scene in step with m_Size, m_Center and the transform. The
 * setters store the field first and push it to m_Shape only if one exists; Create reads the same
 * fields, so values set without a shape still count later. TransformChanged places the box by one
 * of two routes: a pose relative to the body under a rigid body, a world pose on a static actor.
 */
#include "Runtime/Dynamics/BoxCollider.h"

#include <cmath>

#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Component;
using Tarnu::Transform;

namespace
{
// The change mask of a moved centre: position and rotation, marked as the collider's own.
constexpr int kCenterChanged = static_cast<int>(0x80000003u);
// Only tested, not sent. It shares the top bit with kCenterChanged: 0x80000003 & 0x80000008 is
// 0x80000000, so a moved centre passes the test, while a plain mask of 3 gives 0.
constexpr int kCenterOrScaleChanged = static_cast<int>(0x80000008u);

// Indices into the points array of CreateCCDSkeleton, so the two must change together. The first
// entry joins (h,-h,-h), (h,h,-h) and (h,h,h), whose edges have a cross product along +x, out of
// the box; swapping two indices would turn it inward.
const uint32_t kSkeletonTriangles[12][3] = {
    { 0, 1, 3 }, { 0, 3, 2 }, { 3, 7, 6 }, { 3, 6, 2 }, { 1, 5, 7 }, { 1, 7, 3 },
    { 4, 6, 7 }, { 4, 7, 5 }, { 1, 0, 4 }, { 5, 1, 4 }, { 4, 0, 2 }, { 4, 2, 6 },
};
}

BoxCollider::BoxCollider(MemoryLabel label, ObjectCreationMode mode)
    : Collider(label, mode), m_Center(Vector3f::zero), m_Size(Vector3f::one)
{
}

template<class TransferFunction>
void BoxCollider::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    Collider::Transfer(transfer);
    // Size and centre hold no object references, so a remapping pass is done once the base has
    // handled m_Material.
    if constexpr (TransferFunction::IsRemapping())
        return;
    transfer.Transfer(m_Size, "m_Size", 0x800);
    transfer.Transfer(m_Center, "m_Center");
}

void BoxCollider::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void BoxCollider::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void BoxCollider::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void BoxCollider::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "BoxCollider"); }

// Writes the fields alone and leaves an existing shape as it is, unlike ContextualReset, which
// goes through the setters.
void BoxCollider::ResetToDefaults()
{
    m_Center = Vector3f::zero;
    m_Size = Vector3f::one;
}

// Renderers are not part of this build, so no renderer bounds exist to fit.
void BoxCollider::ContextualReset()
{
    SetSize(Vector3f::one);
    SetCenter(Vector3f::zero);
}

// A load may have overwritten the fields behind an existing shape, so they are pushed again
// through the setters. Without a shape the base call creates one from these fields if the collider
// is active and enabled.
void BoxCollider::PostLoadAwake(int mode)
{
    if (m_Shape != nullptr)
    {
        SetSize(m_Size);
        SetCenter(m_Center);
    }
    Collider::PostLoadAwake(mode);
}

Vector3f BoxCollider::GetHalfExtents()
{
    Transform* transform = GetTransform();
    const Vector3f scale = transform != nullptr ? transform->GetLossyScale() : Vector3f::one;
    // Abs keeps mirrored transforms usable: scale (-3,1,1) with size (2,1,1) gives (-6,1,1),
    // halved and made positive (3,0.5,0.5).
    return Abs(Scale(scale, m_Size) * 0.5f);
}

void BoxCollider::SetSize(const Vector3f& size)
{
    m_Size = size;
    if (m_Shape == nullptr)
        return;
    m_Shape->setDimensions(GetHalfExtents());
    UpdateRigidbodyMass();
}

void BoxCollider::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(kCenterChanged);
}

// An old shape goes first, since the new one replaces the only pointer to it. No pose is set here:
// CreateColliderShape gets it from the ComputeLocalPose or FetchPoseFromTransform override, which
// both add m_Center.
void BoxCollider::Create(const Component* ignoredRigidbody)
{
    if (m_Shape != nullptr)
        Cleanup();
    NxBoxShapeDesc desc;
    desc.dimensions = GetHalfExtents();
    CreateColliderShape(desc, true, ignoredRigidbody);
}

void BoxCollider::ScaleChanged()
{
    if (m_Shape != nullptr)
        m_Shape->setDimensions(GetHalfExtents());
}

void BoxCollider::FetchPoseFromTransform()
{
    Transform* transform = GetTransform();
    if (m_Shape != nullptr && transform != nullptr)
        m_Shape->setGlobalPose(NxMat34(transform->TransformPoint(m_Center), transform->GetWorldRotation()));
}

// Has no shortcut for a collider on the body's own transform, because m_Center can still offset
// the box there.
bool BoxCollider::ComputeLocalPose(Transform& colliderTransform, Transform& bodyTransform, NxMat34& pose)
{
    return ComputePoseRelativeTo(colliderTransform.TransformPoint(m_Center), colliderTransform, bodyTransform, pose);
}

void BoxCollider::TransformChanged(int changeMask)
{
    Collider::TransformChanged(changeMask);
    // Tested after the base call, which may have recreated the shape under another body or ended
    // up without one.
    if (m_Shape == nullptr)
        return;
    if (Component* body = GetAttachedRigidbody())
    {
        Transform* own = GetTransform();
        Transform* bodyTransform = body->GetGameObject() != nullptr ? Tarnu::GetTransformOf(*body->GetGameObject()) : nullptr;
        NxMat34 pose;
        if (own != nullptr && bodyTransform != nullptr && ComputeLocalPose(*own, *bodyTransform, pose))
            m_Shape->setLocalPose(pose);
        // A body on the same game object moves along with the box, so its mass distribution
        // changes only with centre or scale. A box on a child object may have shifted against the
        // body on any change.
        if (body->GetGameObject() != GetGameObject() || (changeMask & kCenterOrScaleChanged) != 0)
            UpdateRigidbodyMass();
    }
    else
        FetchPoseFromTransform();
    if (changeMask & Tarnu::kScaleChanged)
        ScaleChanged();
}

NxCCDSkeleton* BoxCollider::CreateCCDSkeleton(float scale)
{
    NxPhysicsSDK* sdk = PhysicsSdkInstance();
    if (sdk == nullptr)
        return nullptr;
    const Vector3f h = GetHalfExtents() * scale;
    // x from bit 2, z from bit 1, y from bit 0: the listed triangles then face outward.
    Vector3f points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = Vector3f((i & 4) ? -h.x : h.x, (i & 1) ? h.y : -h.y, (i & 2) ? h.z : -h.z);
    NxSimpleTriangleMesh mesh;
    mesh.numVertices = 8;
    mesh.numTriangles = 12;
    mesh.pointStrideBytes = sizeof(Vector3f);
    mesh.triangleStrideBytes = 3 * sizeof(uint32_t);
    mesh.points = points;
    mesh.triangles = kSkeletonTriangles;
    return sdk->createCCDSkeleton(mesh);
}
