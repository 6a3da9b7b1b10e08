#pragma once
// Transform: the component that places a game object in the scene hierarchy. It holds a local
// position, rotation and scale relative to its parent, the parent and the ordered children, and a
// cached local-to-world matrix. Every change notifies the game object ("OnTransformChanged", when
// one of its components listens) and the whole subtree below it.
//
// Parent and children are held lazily (LazyObjectPtr): loaded references are resolved on first use
// and written back in place. Transform.cpp holds the record, the hierarchy and the world position
// and rotation; TransformMatrices.cpp the matrices, their cache and the world-pose queries;
// TransformPathLookup.cpp the lookup by path; TransformTransfer.cpp the serialized form.
// Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

namespace Tarnu
{
// Transform-type bits, shared by a transform's own scale kind and the cached bits of a chain.
enum TransformTypeBits
{
    kNoScaleTransform = 0,
    kUniformScaleTransform = 1,     // uniform scale other than 1
    kNonUniformScaleTransform = 2,
    kOddNegativeScaleTransform = 4, // mirroring: the product of the scale factors is negative
};

// Change-mask bits passed to Transform::MarkChanged and on to "OnTransformChanged".
enum TransformChangeMask
{
    kPositionChanged = 0x1,
    kRotationChanged = 0x2,
    kScaleChanged = 0x8,
    kParentChanged = 0x20,
    kPositionAndRotationChanged = kPositionChanged | kRotationChanged,                    // 3
    kPositionRotationAndScaleChanged = kPositionAndRotationChanged | kScaleChanged,      // 11
    kEverythingChanged = kPositionRotationAndScaleChanged | kParentChanged,              // 43
};

// Walks up or down the hierarchy stop after this many levels, so that they end even on loaded
// data whose parent links form a cycle (CheckConsistency repairs those).
constexpr int kMaximumHierarchyDepth = 2000;

// Options of Transform::SetParentKeepingWorldPose.
enum SetParentOptions
{
    kWorldPositionStays = 0x1,
    kSkipPrefabCheck = 0x4,
};

class Transform : public Component
{
public:
    static constexpr int kClassID = ClassID_Transform;
    typedef dynamic_array<LazyObjectPtr<Transform>, 16> TransformChildren;

    Transform(MemoryLabel label, ObjectCreationMode mode);
    ~Transform() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    uint32_t SupportedMessages() override;
    void SupportedMessagesChanged(uint32_t messages) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Class callbacks: install (and remove) the transform hierarchy of game objects.
    static void InitializeClass();
    static void CleanupClass();

    // Hierarchy.
    Transform* GetParent() { return m_Father.Resolve(); }
    // Whether the parent link is empty, told without resolving it: a root whose world pose is its
    // local one (false for a link still to resolve, which may yet prove null).
    bool HasNoParentLink() const { return m_Father.GetRawWord() == 0; }
    int GetChildrenCount() const { return static_cast<int>(m_Children.size()); }
    // The caller checks the index.
    Transform* GetChild(int index) { return m_Children[index].Resolve(); }
    Transform* GetRoot();
    // True when other is this transform or one of its ancestors; false for null.
    bool IsChildOf(const Transform* other);
    int GetDepth();
    // The position of child in the children (GetChildrenCount() when absent).
    int FindChildEntry(const Transform* child);
    // Removes this transform from its parent's children, keeping the others' order; the parent
    // reference itself stays (destruction of a hierarchy relies on it).
    void RemoveFromParent();
    // Clears the parent reference alone; for a transform already removed from a parent that is
    // being deleted, so that it never refers to freed memory.
    void ForgetParent() { m_Father.SetPointer(nullptr); }
    // Sets the parent reference alone, leaving both children lists as they are; cloning builds
    // the copied hierarchy's links with it.
    void SetFatherLink(Transform* father) { m_Father.SetPointer(father); }
    // False when refused: being destroyed, an activation pass running on the old or new parent,
    // newParent inside this subtree, or a prefab asset.
    bool SetParentKeepingWorldPose(Transform* newParent, int options);
    // Moves every child to the root keeping its world pose; a child that refuses stays.
    void DetachChildren();
    // A descendant by "/"-separated names ("..": the parent); null when none or nested too deeply.
    Transform* FindByPath(const char* path);
    // This game object first, then every descendant's, depth first in child order.
    void SendMessageToHierarchy(const MessageDescriptor& message, MessageData& data);

    // Local values; each setter notifies.
    const Vector3f& GetLocalPosition() const { return m_LocalPosition; }
    const Quaternionf& GetLocalRotation() const { return m_LocalRotation; }
    const Vector3f& GetLocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vector3f& position);
    // Stores the rotation normalised (the identity below length 1e-5).
    void SetLocalRotation(const Quaternionf& rotation);
    void SetLocalScale(const Vector3f& scale);
    void SetLocalEulerAngles(const Vector3f& degrees);
    Vector3f GetLocalEulerAngles() const;
    // Direct field access for code that writes many transforms at once (animation); it calls
    // UpdateScaleKind after writing the scale and MarkChanged itself.
    Vector3f& LocalPositionField() { return m_LocalPosition; }
    Quaternionf& LocalRotationField() { return m_LocalRotation; }
    Vector3f& LocalScaleField() { return m_LocalScale; }

    // Scale kind (the transform-type bits of the local scale alone) and change notification.
    void UpdateScaleKind();
    int GetScaleKind() const { return m_ScaleKind; }
    void MarkChanged(int mask);
    // MarkChanged that also appends every transform it marks to marked, in order. False when it
    // sent a message or re-evaluated an activation: the marked set then depends on what that code
    // did. While true and the hierarchy stays as it is, MarkChangedQuietly on each marked transform
    // repeats the same marks.
    bool MarkChangedRecording(int mask, dynamic_array<Transform*>& marked);
    void MarkChangedQuietly()
    {
        m_HasCachedLocalToWorld = 0;
        m_HasChanged = 1;
    }
    // Clears the matrix cache and sets hasChanged on this transform and all descendants, silently.
    void InvalidateSubtree();
    bool GetHasChanged() const { return m_HasChanged != 0; }
    void SetHasChanged(bool changed) { m_HasChanged = changed ? 1 : 0; }
    bool ReceivesChangeMessages() const { return m_ReceivesChangeMessages != 0; }

    // World position and rotation.
    Vector3f GetWorldPosition();
    Vector3f TransformPoint(const Vector3f& point);
    Vector3f InverseTransformPoint(const Vector3f& point);
    Quaternionf GetWorldRotation();
    // R(rotation) x S(scale) of the whole chain.
    Matrix3x3f GetWorldRotationAndScale();
    void SetWorldPosition(const Vector3f& position);
    void SetWorldRotation(const Quaternionf& rotation);
    void SetWorldRotationUnnormalized(const Quaternionf& rotation);
    // Keeps only the diagonal of the local scale the matrix needs: a shear is dropped.
    void SetWorldRotationAndScale(const Matrix3x3f& rotationAndScale);

    // Matrices (TransformMatrices.cpp).
    // The local matrix; returns the scale kind.
    int GetLocalMatrix(Matrix4x4f& out) const;
    // The cached local-to-world matrix, recomputed from the nearest cached ancestor when invalid;
    // returns the transform-type bits of the chain.
    int GetCachedLocalToWorldMatrix(Matrix4x4f& out);
    // Computes and caches this transform's matrix only; returns the bits accumulated on the walk.
    int RecomputeCachedMatrixRecursive(Matrix4x4f& out);
    Matrix4x4f GetLocalToWorldMatrix();
    // Not cached; a scale factor of magnitude 1e-5 or less inverts to 0.
    Matrix4x4f GetWorldToLocalMatrix();
    Matrix4x4f GetLocalToWorldMatrixNoScale();
    Matrix4x4f GetWorldToLocalMatrixNoScale();
    // The form renderers draw with: without non-uniform scale the full world matrix (S identity,
    // uniformScale the product of the x factors); with it the world position and rotation only,
    // the remaining scale and shear in S and uniformScale 1. Returns the chain's bits.
    int GetWorldMatrixAndScale(Matrix4x4f& out, Matrix4x4f& scaleOut, float& uniformScale);

    // World pose queries.
    void GetWorldPositionAndRotation(Vector3f& position, Quaternionf& rotation);
    int GetWorldPositionRotationAndType(Vector3f& position, Quaternionf& rotation);
    // The diagonal of the world rotation-and-scale seen in the transform's own axes.
    Vector3f GetLossyScale();
    Vector3f TransformDirection(const Vector3f& direction);
    Vector3f InverseTransformDirection(const Vector3f& direction);

    // Rotation about an axis, in radians: in the parent's space, or in world space.
    void RotateAroundLocal(const Vector3f& axis, float radians);
    void RotateAround(const Vector3f& worldAxis, float radians);

    // World pose setters: notify with mask 3; Normalized normalises the rotation; Silently
    // normalises too but neither notifies nor clears the cache (physics before its fixed steps).
    void SetWorldPositionAndRotation(const Vector3f& position, const Quaternionf& rotation);
    void SetWorldPositionAndRotationNormalized(const Vector3f& position, const Quaternionf& rotation);
    void SetWorldPositionAndRotationSilently(const Vector3f& position, const Quaternionf& rotation);
    // Moves the transform so that its own point localPoint lands on the world position target.
    void MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint);

    TransformChildren& GetChildrenInternal() { return m_Children; }
    bool HasValidMatrixCache() const { return m_HasCachedLocalToWorld != 0; }

private:
    friend int CombineTransformType(int bits, Transform& transform);

    // Returns false when a message was sent or an activation re-evaluated; marked may be null.
    bool MarkChangedAtDepth(int mask, int depth, dynamic_array<Transform*>* marked);
    void InvalidateSubtreeAtDepth(int depth);
    void SendMessageToHierarchyAtDepth(const MessageDescriptor& message, MessageData& data, int depth);
    Vector3f InverseTransformPointAtDepth(const Vector3f& point, int depth);
    Matrix3x3f GetWorldRotationAndScaleAtDepth(int depth);

    // The local values a world pose gives under the current parent.
    void ComputeLocalPose(const Vector3f& position, const Quaternionf& rotation, bool normalize, Vector3f& localPosition, Quaternionf& localRotation);
    void AppendChild(Transform& child);
    void EraseChildEntry(int index);
    // Breaks a parent link that makes this transform its own ancestor (loaded data).
    bool BreakParentCycle();

    Quaternionf m_LocalRotation;
    Vector3f m_LocalPosition;
    Vector3f m_LocalScale;
    Matrix4x4f m_CachedLocalToWorld;
    uint8_t m_CachedTransformType;
    uint8_t m_HasCachedLocalToWorld;
    uint8_t m_HasChanged;
    uint8_t m_ScaleKind;
    uint8_t m_ReceivesChangeMessages;
    TransformChildren m_Children;
    LazyObjectPtr<Transform> m_Father;
};

// The transform-type bits of a chain from the OR of its scale kinds: mirroring replaced by the
// parity of the mirroring transforms from transform up to the root; uniform scale dropped when
// the chain scales non-uniformly.
int CombineTransformType(int bits, Transform& transform);

// The parent of an ancestor reached after depth steps up, or null once the walk is too deep.
inline Transform* NextAncestor(Transform& ancestor, int& depth)
{
    return ++depth < kMaximumHierarchyDepth ? ancestor.GetParent() : nullptr;
}

// The game object's Transform, or null.
Transform* GetTransformOf(GameObject& gameObject);

// The transform of an active game object matching a "/"-separated path, tagged game objects
// first; a leading "/" accepts only root game objects.
Transform* FindGameObjectByPath(const char* path);
Transform* MatchGameObjectPath(const char* path, GameObject& gameObject, bool rootOnly);
} // namespace Tarnu
