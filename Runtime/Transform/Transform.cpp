/*
 * Keeps an object's position, rotation and scale relative to its parent and works out world values
 * on request by walking up the parents. Changes travel the other way: setters store the local
 * value, then MarkChanged goes down the subtree and notifies the objects that listen. The link to
 * the parent and the parent's child list describe the same relation twice, so reparenting updates
 * both and CheckConsistency repairs them when they disagree. Recursive walks carry a depth and
 * stop at kMaximumHierarchyDepth, so even a cyclic hierarchy cannot recurse without end.
 */
#include "Runtime/Transform/Transform.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformMath.h"
#include "Runtime/Utilities/Log.h"

namespace Tarnu
{
namespace
{
constexpr float kScaleKindTolerance = 1e-4f;
constexpr float kDegreesToRadians = 0.017453294f; // one unit in the last place above pi / 180
constexpr float kRadiansToDegrees = 57.295776f;   // one unit in the last place below 180 / pi

// An infinity or NaN (all exponent bits set) becomes 0.
void ZeroIfNotFinite(float& value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    if ((bits & 0x7F800000u) == 0x7F800000u)
        value = 0.0f;
}
}

Transform* GetTransformOf(GameObject& gameObject)
{
    return static_cast<Transform*>(gameObject.FindComponentExact(ClassID_Transform));
}

// Rotation and scale start as all zeros, which is not a usable pose; ResetToDefaults sets identity
// and one.
Transform::Transform(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), m_LocalRotation(0.0f, 0.0f, 0.0f, 0.0f), m_LocalPosition(), m_LocalScale(0.0f, 0.0f, 0.0f),
      m_CachedTransformType(0), m_HasCachedLocalToWorld(0), m_HasChanged(0), m_ScaleKind(0), m_ReceivesChangeMessages(0),
      m_Children(kMemTransform)
{
}

Transform::~Transform() = default;

void Transform::InitializeClass()
{
    InstallTransformHierarchy();
}

void Transform::CleanupClass()
{
    UninstallTransformHierarchy();
}

// Object operations.

void Transform::ResetToDefaults()
{
    m_LocalRotation = Quaternionf::identity();
    m_LocalPosition = Vector3f::zero;
    m_LocalScale = Vector3f::one;
    UpdateScaleKind();
    m_HasCachedLocalToWorld = 0;
    m_HasChanged = 1;
    // Without a game object there is nobody to notify, so only the flags are set.
    if (GetGameObject() != nullptr)
        MarkChanged(kEverythingChanged);
}

void Transform::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    InvalidateSubtree();
    if (!(mode & kDidLoadFromDisk))
    {
        UpdateScaleKind();
        MarkChanged(kPositionRotationAndScaleChanged);
    }
}

void Transform::CheckConsistency()
{
    Component::CheckConsistency();

    for (float* value : { &m_LocalRotation.x, &m_LocalRotation.y, &m_LocalRotation.z, &m_LocalRotation.w,
                          &m_LocalPosition.x, &m_LocalPosition.y, &m_LocalPosition.z,
                          &m_LocalScale.x, &m_LocalScale.y, &m_LocalScale.z })
        ZeroIfNotFinite(*value);
    // Normalizing comes after the zeroing, since a single NaN component would otherwise spread
    // through the length into all four.
    m_LocalRotation = NormalizeOrIdentity(m_LocalRotation);

    // A transform taken out of a cycle is a root now and has no parent list to check. Otherwise a
    // parent that lacks an entry for this child gets one appended.
    if (!BreakParentCycle())
    {
        Transform* parent = GetParent();
        if (parent != nullptr && parent->FindChildEntry(this) == parent->GetChildrenCount())
            parent->AppendChild(*this);
    }

    // The index moves on only when an entry is kept, because erasing shifts the next entry into
    // the same place.
    for (int i = 0; i < GetChildrenCount();)
    {
        Transform* child = GetChild(i);
        if (child == nullptr)
        {
            LogErrorString("CheckConsistency: Transform child can't be loaded", __LINE__, GetInstanceID());
            EraseChildEntry(i);
            continue;
        }
        if (child->GetParent() != this)
        {
            LogErrorString("CheckConsistency: Transform child has another parent", __LINE__, child->GetInstanceID());
            EraseChildEntry(i);
            continue;
        }
        // A child listed twice would be visited, detached and destroyed twice.
        if (FindChildEntry(child) != i)
        {
            LogErrorString("CheckConsistency: Transform child is listed more than once", __LINE__, child->GetInstanceID());
            EraseChildEntry(i);
            continue;
        }
        ++i;
    }
}

bool Transform::BreakParentCycle()
{
    // Floyd's walk up the parents: it ends on any chain, and the fast walker, checked at every
    // step, reaches this transform before the two meet whenever this transform is on the cycle.
    bool cycle = false;
    // For a transform whose grandparent is itself, fast reaches the parent and then this
    // transform, which sets cycle in the second step. At a null parent the assignment is not
    // evaluated, so cycle stays false.
    for (Transform *slow = this, *fast = this;;)
    {
        fast = fast->GetParent();
        if (fast == nullptr || (cycle = fast == this))
            break;
        fast = fast->GetParent();
        if (fast == nullptr || (cycle = fast == this))
            break;
        slow = slow->GetParent();
        if (slow == fast)
            break; // a cycle above that this transform is not part of; its members repair it
    }
    if (!cycle)
        return false;
    LogErrorString("CheckConsistency: Transform is its own ancestor. Moving it to the root.", __LINE__, GetInstanceID());
    Transform* parent = GetParent();
    int index = parent->FindChildEntry(this);
    if (index != parent->GetChildrenCount())
        parent->EraseChildEntry(index);
    m_Father.SetPointer(nullptr);
    return true;
}

uint32_t Transform::SupportedMessages()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->HasMessageReceiver(kOnTransformChanged) ? 8u : 0u;
}

void Transform::SupportedMessagesChanged(uint32_t messages)
{
    // This is the same bit that SupportedMessages returns. Keeping it as a flag spares
    // MarkChangedAtDepth a receiver lookup at every transform it visits.
    m_ReceivesChangeMessages = (messages & 8u) != 0 ? 1 : 0;
}

// Hierarchy.

Transform* Transform::GetRoot()
{
    Transform* root = this;
    int depth = 0;
    for (Transform* parent = GetParent(); parent != nullptr; parent = NextAncestor(*parent, depth))
        root = parent;
    return root;
}

// A transform counts as a child of itself, because the walk starts at this.
bool Transform::IsChildOf(const Transform* other)
{
    if (other == nullptr)
        return false;
    int depth = 0;
    for (Transform* t = this; t != nullptr; t = NextAncestor(*t, depth))
    {
        if (t == other)
            return true;
    }
    return false;
}

// NextAncestor does the counting through depth; for a root the loop does not run and the result is
// 0.
int Transform::GetDepth()
{
    int depth = 0;
    for (Transform* t = GetParent(); t != nullptr;)
        t = NextAncestor(*t, depth);
    return depth;
}

// A missing child gives the child count, not -1. Callers compare with the count before they erase
// anything.
int Transform::FindChildEntry(const Transform* child)
{
    const int count = GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetChild(i) == child)
            return i;
    }
    return count;
}

void Transform::AppendChild(Transform& child)
{
    m_Children.push_back(LazyObjectPtr<Transform>(&child));
}

void Transform::EraseChildEntry(int index)
{
    // Both branches keep the order of the remaining children; the last entry just needs no
    // shifting.
    if (index == GetChildrenCount() - 1)
        m_Children.pop_back();
    else
        m_Children.erase(m_Children.begin() + index);
}

// Changes the parent's list only: m_Father still names the parent afterwards, unlike after
// SetParentKeepingWorldPose.
void Transform::RemoveFromParent()
{
    Transform* parent = GetParent();
    if (parent == nullptr)
        return;
    int count = parent->GetChildrenCount();
    // Looking at the last entry first makes removing children from last to first free of searches.
    if (count > 0 && parent->GetChild(count - 1) == this)
    {
        parent->m_Children.pop_back();
        return;
    }
    int index = parent->FindChildEntry(this);
    if (index != count)
        parent->EraseChildEntry(index);
}

// All refusals come before the first change, so false means that the hierarchy is as it was.
// Passing the current parent is allowed and moves this transform to the end of its siblings.
bool Transform::SetParentKeepingWorldPose(Transform* newParent, int options)
{
    GameObject* gameObject = GetGameObject();
    GameObject* newParentObject = newParent != nullptr ? newParent->GetGameObject() : nullptr;
    if ((gameObject != nullptr && gameObject->IsBeingDestroyed()) || (newParentObject != nullptr && newParentObject->IsBeingDestroyed()))
        return false;

    Transform* oldParent = GetParent();
    GameObject* oldParentObject = oldParent != nullptr ? oldParent->GetGameObject() : nullptr;
    if ((oldParentObject != nullptr && oldParentObject->IsActivating()) || (newParentObject != nullptr && newParentObject->IsActivating()))
    {
        LogErrorString("Cannot change GameObject hierarchy while activating or deactivating the parent.", __LINE__, GetInstanceID());
        return false;
    }

    int depth = 0;
    // The walk includes newParent itself, so a transform can be put neither under itself nor under
    // one of its descendants; either would close a cycle.
    for (Transform* t = newParent; t != nullptr; t = NextAncestor(*t, depth))
    {
        if (t == this)
            return false;
    }

    if (!(options & kSkipPrefabCheck) && (IsInPrefabAsset() || (newParent != nullptr && newParent->IsInPrefabAsset())))
    {
        LogErrorString("Setting the parent of a transform which resides in a prefab is disabled to prevent data corruption.", __LINE__);
        return false;
    }

    // These values depend on the old parents and have to be read before the links change.
    const Vector3f worldPosition = GetWorldPosition();
    const Quaternionf worldRotation = GetWorldRotation();
    const Matrix3x3f worldRotationAndScale = GetWorldRotationAndScale();

    if (oldParent != nullptr)
    {
        int index = oldParent->FindChildEntry(this);
        if (index != oldParent->GetChildrenCount())
            oldParent->EraseChildEntry(index);
    }
    if (newParent != nullptr)
        newParent->AppendChild(*this);
    m_Father.SetPointer(newParent);

    if (options & kWorldPositionStays)
    {
        // Rotation has to be set before scale, because SetWorldRotationAndScale solves for the
        // scale with the current local rotation. Each setter sends its own change notice; the
        // final MarkChanged adds the change of parent.
        SetWorldRotation(worldRotation);
        SetWorldPosition(worldPosition);
        SetWorldRotationAndScale(worldRotationAndScale);
        MarkChanged(kParentChanged);
    }
    else
        MarkChanged(kEverythingChanged);

    InvalidateSubtree();
    return true;
}

void Transform::DetachChildren()
{
    // Last to first over the current entries: each child is tried once, so a child that refuses
    // to move cannot keep the loop going.
    for (int i = GetChildrenCount() - 1; i >= 0; --i)
    {
        // Reparenting notifies components, and these may shorten the list further, so the index is
        // checked again.
        if (i >= GetChildrenCount())
            continue;
        if (Transform* child = GetChild(i))
            child->SetParentKeepingWorldPose(nullptr, kWorldPositionStays);
    }
}

void Transform::SendMessageToHierarchy(const MessageDescriptor& message, MessageData& data)
{
    SendMessageToHierarchyAtDepth(message, data, 0);
}

void Transform::SendMessageToHierarchyAtDepth(const MessageDescriptor& message, MessageData& data, int depth)
{
    if (GameObject* gameObject = GetGameObject())
        gameObject->SendMessageToComponents(message, data);
    if (depth + 1 >= kMaximumHierarchyDepth)
        return;
    // The count is read anew at each step because the receivers called here may add or remove
    // children.
    for (int i = 0; i < GetChildrenCount(); ++i)
    {
        if (Transform* child = GetChild(i))
            child->SendMessageToHierarchyAtDepth(message, data, depth + 1);
    }
}

// Local values.

void Transform::SetLocalPosition(const Vector3f& position)
{
    m_LocalPosition = position;
    MarkChanged(kPositionChanged);
}

void Transform::SetLocalRotation(const Quaternionf& rotation)
{
    m_LocalRotation = NormalizeOrIdentity(rotation);
    MarkChanged(kRotationChanged);
}

void Transform::SetLocalScale(const Vector3f& scale)
{
    m_LocalScale = scale;
    // The kind is updated before the notification, as a receiver may call InverseTransformPoint,
    // which relies on it.
    UpdateScaleKind();
    MarkChanged(kPositionRotationAndScaleChanged);
}

void Transform::SetLocalEulerAngles(const Vector3f& degrees)
{
    SetLocalRotation(EulerToQuaternion(degrees * kDegreesToRadians));
}

Vector3f Transform::GetLocalEulerAngles() const
{
    // Normalizing here matters because SetWorldRotationUnnormalized can leave a rotation that is
    // not of unit length.
    return QuaternionToEuler(NormalizeOrIdentity(m_LocalRotation)) * kRadiansToDegrees;
}

// Sorts the scale by an absolute tolerance: (1, 1, 1) is no scale, (2, 2, 2) uniform, (1, 2, 1)
// non-uniform. An odd number of negative factors mirrors the object, which the sign of the product
// shows: (1, -1, 1) gets the odd-negative flag, (-1, -1, 1) does not.
void Transform::UpdateScaleKind()
{
    const float x = m_LocalScale.x, y = m_LocalScale.y, z = m_LocalScale.z;
    if (std::fabs(x - y) >= kScaleKindTolerance || std::fabs(y - z) >= kScaleKindTolerance)
        m_ScaleKind = x * y * z < 0.0f ? (kNonUniformScaleTransform | kOddNegativeScaleTransform) : kNonUniformScaleTransform;
    else if (std::fabs(x - 1.0f) < kScaleKindTolerance)
        m_ScaleKind = kNoScaleTransform;
    else
        m_ScaleKind = x < 0.0f ? (kNonUniformScaleTransform | kOddNegativeScaleTransform) : kUniformScaleTransform;
}

void Transform::MarkChanged(int mask)
{
    MarkChangedAtDepth(mask, 0, nullptr);
}

bool Transform::MarkChangedRecording(int mask, dynamic_array<Transform*>& marked)
{
    return MarkChangedAtDepth(mask, 0, &marked);
}

// Records transforms parent first. The result is true only if no object in the subtree was sent
// the message or had its activation reevaluated.
bool Transform::MarkChangedAtDepth(int mask, int depth, dynamic_array<Transform*>* marked)
{
    MarkChangedQuietly();
    if (marked != nullptr)
        marked->push_back(this);
    bool quiet = true;
    if (m_ReceivesChangeMessages || (mask & kParentChanged))
    {
        if (GameObject* gameObject = GetGameObject())
        {
            quiet = false;
            if (m_ReceivesChangeMessages)
            {
                MessageData data = MessageData::FromInt(mask);
                gameObject->SendMessageToComponents(kOnTransformChanged, data);
            }
            if (mask & kParentChanged)
                gameObject->ReevaluateActivation();
        }
    }
    if (depth + 1 >= kMaximumHierarchyDepth)
        return quiet;
    for (int i = 0; i < GetChildrenCount(); ++i)
    {
        // Any change of a parent can move its children in the world, hence the added position bit.
        // The recursive call stands left of && so that it runs even when quiet is already false. A
        // parent-changed bit is handed down too, so descendants also reevaluate their activation.
        if (Transform* child = GetChild(i))
            quiet = child->MarkChangedAtDepth(mask | kPositionChanged, depth + 1, marked) && quiet;
    }
    return quiet;
}

void Transform::InvalidateSubtree()
{
    InvalidateSubtreeAtDepth(0);
}

// Resets the flags without sending messages, unlike MarkChanged.
void Transform::InvalidateSubtreeAtDepth(int depth)
{
    m_HasCachedLocalToWorld = 0;
    m_HasChanged = 1;
    if (depth + 1 >= kMaximumHierarchyDepth)
        return;
    for (int i = 0; i < GetChildrenCount(); ++i)
    {
        if (Transform* child = GetChild(i))
            child->InvalidateSubtreeAtDepth(depth + 1);
    }
}

// World position and rotation.

Vector3f Transform::GetWorldPosition()
{
    Vector3f p = m_LocalPosition;
    int depth = 0;
    // Each ancestor applies scale, then rotation, then translation. With local (1, 0, 0) and an
    // unrotated parent at (10, 0, 0) with scale 2, the result is (12, 0, 0).
    for (Transform* a = GetParent(); a != nullptr; a = NextAncestor(*a, depth))
        p = a->m_LocalPosition + RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, p));
    return p;
}

Vector3f Transform::TransformPoint(const Vector3f& point)
{
    Vector3f p = point;
    int depth = 0;
    // Starts at this transform instead of its parent, so its own scale and rotation act on the
    // point as well.
    for (Transform* a = this; a != nullptr; a = NextAncestor(*a, depth))
        p = a->m_LocalPosition + RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, p));
    return p;
}

Vector3f Transform::InverseTransformPoint(const Vector3f& point)
{
    return InverseTransformPointAtDepth(point, 0);
}

Vector3f Transform::InverseTransformPointAtDepth(const Vector3f& point, int depth)
{
    // The outermost transform has to be undone first, which is why this recurses to the root
    // before doing its own step.
    Transform* parent = depth + 1 < kMaximumHierarchyDepth ? GetParent() : nullptr;
    Vector3f p = parent != nullptr ? parent->InverseTransformPointAtDepth(point, depth + 1) : point;
    // Undoes the forward steps in reverse: for the parent at (10, 0, 0) with scale 2, the point
    // (12, 0, 0) becomes (2, 0, 0) and then (1, 0, 0).
    p = RotateVectorByQuat(Conjugate(m_LocalRotation), p - m_LocalPosition);
    // A stale m_ScaleKind would skip this step wrongly, so code that writes m_LocalScale has to
    // call UpdateScaleKind.
    if (m_ScaleKind != kNoScaleTransform)
        p = Scale(p, InverseScaleOrZero(m_LocalScale));
    return p;
}

Quaternionf Transform::GetWorldRotation()
{
    Quaternionf q = m_LocalRotation;
    int depth = 0;
    for (Transform* a = GetParent(); a != nullptr; a = NextAncestor(*a, depth))
        q = a->m_LocalRotation * q;
    return q;
}

Matrix3x3f Transform::GetWorldRotationAndScale()
{
    return GetWorldRotationAndScaleAtDepth(0);
}

// Returns a matrix because a rotated child below a non-uniformly scaled parent is sheared, which a
// rotation and three scale factors cannot express.
Matrix3x3f Transform::GetWorldRotationAndScaleAtDepth(int depth)
{
    Matrix3x3f scale;
    scale.MakeScale(m_LocalScale);
    Matrix3x3f result;
    QuaternionToMatrix3x3(m_LocalRotation, result);
    result.MultiplyInPlace(scale);
    Transform* parent = depth + 1 < kMaximumHierarchyDepth ? GetParent() : nullptr;
    if (parent != nullptr)
        return parent->GetWorldRotationAndScaleAtDepth(depth + 1) * result;
    return result;
}

void Transform::SetWorldPosition(const Vector3f& position)
{
    Transform* parent = GetParent();
    m_LocalPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    MarkChanged(kPositionChanged);
}

void Transform::SetWorldRotation(const Quaternionf& rotation)
{
    Transform* parent = GetParent();
    // World rotation is parent * local, so local is the inverse of parent * world. The conjugate
    // is that inverse only for unit quaternions, which is why stored rotations are kept
    // normalized.
    m_LocalRotation = NormalizeOrIdentity(parent != nullptr ? Conjugate(parent->GetWorldRotation()) * rotation : rotation);
    MarkChanged(kRotationChanged);
}

void Transform::SetWorldRotationUnnormalized(const Quaternionf& rotation)
{
    Transform* parent = GetParent();
    m_LocalRotation = parent != nullptr ? Conjugate(parent->GetWorldRotation()) * rotation : rotation;
    MarkChanged(kRotationChanged);
}

void Transform::SetWorldRotationAndScale(const Matrix3x3f& rotationAndScale)
{
    // With the own scale at one, the matrix holds just the parents and the local rotation; its
    // inverse times the target leaves the scale to be set. For an unrotated parent of scale 2 and
    // a target of 6 that is 0.5 * 6 = 3.
    m_LocalScale = Vector3f::one;
    Matrix3x3f inverse = GetWorldRotationAndScale();
    inverse.Invert();
    const Matrix3x3f local = inverse * rotationAndScale;
    // Only the diagonal is kept. Shear in the other elements is dropped, so under rotated,
    // non-uniformly scaled parents the world scale is matched approximately.
    m_LocalScale = Vector3f(local.Get(0, 0), local.Get(1, 1), local.Get(2, 2));
    UpdateScaleKind();
    MarkChanged(kPositionRotationAndScaleChanged);
}
} // namespace Tarnu
