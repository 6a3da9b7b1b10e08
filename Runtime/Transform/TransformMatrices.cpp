// Transform matrices: the local-to-world matrix with its per-transform cache, the world-to-local
// matrices, the renderers' matrix-and-scale form, direction conversion, axis rotations and the
// world pose queries and setters.

#include <cmath>

#include "Runtime/Math/MatrixSimd.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformMath.h"

namespace Tarnu
{
namespace
{
// This transform and 30 ancestors; a longer uncached chain caches its 31st ancestor first.
constexpr int kMatrixStackSize = 31;

// Non-uniform wins over uniform: one level that scales non-uniformly makes the chain do so, and 3
// becomes 2. The mirroring bit passes through, so 7 becomes 6.
int ClearUniformWhenNonUniform(int bits)
{
    return (bits & kNonUniformScaleTransform) ? (bits & ~kUniformScaleTransform) : bits;
}

// OR for the scale bits, exclusive or for mirroring.
int CombineScaleKinds(int bits, int kind)
{
    // Two mirrorings cancel while scale bits add up. For bits 5 (uniform, mirrored) and kind 6
    // (non-uniform, mirrored) the left half gives 3 and the right half 0, so the result is 3,
    // which ClearUniformWhenNonUniform later turns into 2.
    return ((bits | kind) & ~kOddNegativeScaleTransform) | ((bits ^ kind) & kOddNegativeScaleTransform);
}
}

// An OR of scale kinds tells that some level mirrors, but not how many do. A set mirroring bit is
// therefore replaced by the parity counted upwards from transform: a mirrored child under a
// mirrored parent turns 4 into 0. With the bit clear the walk is skipped.
int CombineTransformType(int bits, Transform& transform)
{
    if (bits & kOddNegativeScaleTransform)
    {
        int mirrored = 0;
        int depth = 0;
        for (Transform* t = &transform; t != nullptr; t = NextAncestor(*t, depth))
            mirrored ^= t->m_ScaleKind & kOddNegativeScaleTransform;
        bits = (bits & ~kOddNegativeScaleTransform) | mirrored;
    }
    return ClearUniformWhenNonUniform(bits);
}

int Transform::GetLocalMatrix(Matrix4x4f& out) const
{
    // The kind decides whether the scale is read at all. A scale written through LocalScaleField
    // has no effect here while the kind is still 0, hence the need to call UpdateScaleKind after
    // such a write.
    if (m_ScaleKind != kNoScaleTransform)
        out.MakeTranslationRotationScale(m_LocalPosition, m_LocalRotation, m_LocalScale);
    else
        out.MakeTranslationRotation(m_LocalPosition, m_LocalRotation);
    return m_ScaleKind;
}

// Climbs to the nearest ancestor with a valid cache, stacking the uncached transforms on the way,
// then pops them from the top down so that each multiplies its parent's finished matrix by its own
// local one. The stacked transforms all end up cached, so a later query on a sibling can stop at
// the shared parent. A valid cache is returned unchecked: code that changes a local value must
// clear it on this transform and its descendants.
int Transform::GetCachedLocalToWorldMatrix(Matrix4x4f& out)
{
    if (!m_HasCachedLocalToWorld)
    {
        Transform* stack[kMatrixStackSize];
        int count = 0;
        stack[count++] = this;
        Transform* top = nullptr;
        int depth = 0;
        for (Transform* ancestor = GetParent(); ancestor != nullptr; ancestor = NextAncestor(*ancestor, depth))
        {
            if (ancestor->m_HasCachedLocalToWorld)
            {
                top = ancestor;
                break;
            }
            // Slot 0 holds this transform, so the stack is full after 30 ancestors. The next
            // uncached one is computed by a loop that needs no stack and serves as the starting
            // matrix; the ancestors above it stay uncached.
            if (count == kMatrixStackSize)
            {
                Matrix4x4f unused;
                ancestor->RecomputeCachedMatrixRecursive(unused);
                top = ancestor;
                break;
            }
            stack[count++] = ancestor;
        }

        int accumulated = 0;
        Matrix4x4f local;
        while (count > 0)
        {
            Transform& entry = *stack[--count];
            const int kind = entry.GetLocalMatrix(local);
            if (top != nullptr)
            {
                MultiplyMatrix4x4Simd(&top->m_CachedLocalToWorld, &local, &entry.m_CachedLocalToWorld);
                // The parent's cached type already sums up the levels above it, so their scale
                // kinds need not be collected again.
                accumulated |= kind | top->m_CachedTransformType;
            }
            else
            {
                CopyMatrix4x4Simd(&local, &entry.m_CachedLocalToWorld);
                accumulated |= kind;
            }
            entry.m_CachedTransformType = static_cast<uint8_t>(CombineTransformType(accumulated, entry));
            entry.m_HasCachedLocalToWorld = 1;
            top = &entry;
        }
    }
    CopyMatrix4x4Simd(&m_CachedLocalToWorld, &out);
    return m_CachedTransformType;
}

// Multiplies upwards in a loop, parent times the product so far, until a cached ancestor or the
// root ends it. After a fresh computation the return value is the plain OR, where two mirrored
// levels still show 4, while m_CachedTransformType holds the parity. Use the field when the parity
// matters.
int Transform::RecomputeCachedMatrixRecursive(Matrix4x4f& out)
{
    if (m_HasCachedLocalToWorld)
    {
        CopyMatrix4x4Simd(&m_CachedLocalToWorld, &out);
        return m_CachedTransformType;
    }
    int bits = GetLocalMatrix(out);
    Matrix4x4f local;
    int depth = 0;
    for (Transform* ancestor = GetParent(); ancestor != nullptr; ancestor = NextAncestor(*ancestor, depth))
    {
        if (ancestor->m_HasCachedLocalToWorld)
        {
            // The cached matrix covers the levels above as well, hence the break. The product goes
            // into its own right operand, so this relies on a multiply that allows the output to
            // overlap an input.
            MultiplyMatrix4x4Simd(&ancestor->m_CachedLocalToWorld, &out, &out);
            bits |= ancestor->m_CachedTransformType;
            break;
        }
        bits |= ancestor->GetLocalMatrix(local);
        MultiplyMatrix4x4Simd(&local, &out, &out);
    }
    CopyMatrix4x4Simd(&out, &m_CachedLocalToWorld);
    m_CachedTransformType = static_cast<uint8_t>(CombineTransformType(bits, *this));
    m_HasCachedLocalToWorld = 1;
    return bits;
}

Matrix4x4f Transform::GetLocalToWorldMatrix()
{
    Matrix4x4f out;
    GetCachedLocalToWorldMatrix(out);
    return out;
}

// Works from the local values and neither reads nor fills the cache, so each call costs a walk up
// the whole chain.
Matrix4x4f Transform::GetWorldToLocalMatrix()
{
    // M = own x parent's x grandparent's ...: each level applies after the one above it.
    Matrix4x4f result;
    Matrix4x4f level;
    Matrix4x4f scale;
    bool first = true;
    int depth = 0;
    for (Transform* t = this; t != nullptr; t = NextAncestor(*t, depth))
    {
        level.MakeInverseTranslationRotation(t->m_LocalPosition, t->m_LocalRotation);
        if (t->m_ScaleKind != kNoScaleTransform)
        {
            // The inverse of T x R x S is the inverse scale times the inverse of T x R, so the
            // scale multiplies from the left. A scale of (2, 0, 4) inverts to (0.5, 0, 0.25): the
            // flattened axis maps to 0 instead of infinity.
            scale.MakeScale(InverseScaleOrZero(t->m_LocalScale));
            MultiplyMatrix4x4Simd(&scale, &level, &level);
        }
        if (first)
            CopyMatrix4x4Simd(&level, &result);
        else
            MultiplyMatrix4x4Simd(&result, &level, &result);
        first = false;
    }
    return result;
}

Matrix4x4f Transform::GetLocalToWorldMatrixNoScale()
{
    Vector3f position;
    Quaternionf rotation;
    GetWorldPositionAndRotation(position, rotation);
    Matrix4x4f out;
    out.MakeTranslationRotation(position, rotation);
    return out;
}

Matrix4x4f Transform::GetWorldToLocalMatrixNoScale()
{
    Vector3f position;
    Quaternionf rotation;
    GetWorldPositionAndRotation(position, rotation);
    Matrix4x4f out;
    out.MakeInverseTranslationRotation(position, rotation);
    return out;
}

// Multiplies the chain without the cache and tracks the mirroring parity as it climbs. The product
// of the x factors is meaningful only while no level scales non-uniformly: 2 under a parent of 3
// gives 6.
int Transform::GetWorldMatrixAndScale(Matrix4x4f& out, Matrix4x4f& scaleOut, float& uniformScale)
{
    uniformScale = m_LocalScale.x;
    int bits = m_ScaleKind;
    GetLocalMatrix(out);
    Matrix4x4f local;
    int depth = 0;
    for (Transform* a = GetParent(); a != nullptr; a = NextAncestor(*a, depth))
    {
        bits = CombineScaleKinds(bits, a->m_ScaleKind);
        a->GetLocalMatrix(local);
        MultiplyMatrix4x4Simd(&local, &out, &out);
        uniformScale *= a->m_LocalScale.x;
    }
    bits = ClearUniformWhenNonUniform(bits);

    if (!(bits & kNonUniformScaleTransform))
    {
        scaleOut.MakeIdentity();
        return bits;
    }
    Vector3f position;
    Quaternionf rotation;
    GetWorldPositionAndRotation(position, rotation);
    Matrix4x4f inverse;
    inverse.MakeInverseTranslationRotation(position, rotation);
    // Taking the world position and rotation out of the full matrix leaves just scale and shear.
    // This must read out before it is overwritten below.
    MultiplyMatrix4x4Simd(&inverse, &out, &scaleOut);
    // The translation elements would be zero apart from rounding; clearing them keeps S from
    // shifting anything.
    scaleOut[12] = scaleOut[13] = scaleOut[14] = 0.0f;
    out.MakeTranslationRotation(position, rotation);
    uniformScale = 1.0f;
    return bits;
}

// World pose queries.

void Transform::GetWorldPositionAndRotation(Vector3f& position, Quaternionf& rotation)
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    int depth = 0;
    for (Transform* a = GetParent(); a != nullptr; a = NextAncestor(*a, depth))
    {
        // The parent's scale applies first, then its rotation, then its position: a local (1, 0,
        // 0) under an unrotated parent at (10, 0, 0) with scale 2 lands on (12, 0, 0). The
        // transform's own scale plays no part in its position.
        position = a->m_LocalPosition + RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, position));
        rotation = a->m_LocalRotation * rotation;
    }
}

int Transform::GetWorldPositionRotationAndType(Vector3f& position, Quaternionf& rotation)
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    int bits = m_ScaleKind;
    int depth = 0;
    for (Transform* a = GetParent(); a != nullptr; a = NextAncestor(*a, depth))
    {
        position = a->m_LocalPosition + RotateVectorByQuat(a->m_LocalRotation, Scale(a->m_LocalScale, position));
        rotation = a->m_LocalRotation * rotation;
        bits = CombineScaleKinds(bits, a->m_ScaleKind);
    }
    return ClearUniformWhenNonUniform(bits);
}

// Undoes the world rotation on the left and reads the diagonal, dropping any shear. A child turned
// 90 degrees about z under a parent scaled (2, 1, 1) gives (1, 2, 1). The conjugate is the inverse
// only for a unit rotation.
Vector3f Transform::GetLossyScale()
{
    Matrix3x3f inverseRotation;
    QuaternionToMatrix3x3(Conjugate(GetWorldRotation()), inverseRotation);
    const Matrix3x3f scale = inverseRotation * GetWorldRotationAndScale();
    return Vector3f(scale.Get(0, 0), scale.Get(1, 1), scale.Get(2, 2));
}

// Applies the rotation alone, so neither scale nor position affects the result.
Vector3f Transform::TransformDirection(const Vector3f& direction)
{
    return RotateVectorByQuat(GetWorldRotation(), direction);
}

Vector3f Transform::InverseTransformDirection(const Vector3f& direction)
{
    return RotateVectorByQuat(Conjugate(GetWorldRotation()), direction);
}

// Axis rotations.

void Transform::RotateAroundLocal(const Vector3f& axis, float radians)
{
    const float squaredLength = SqrMagnitude(axis);
    // The threshold applies to the squared length, so axes shorter than about 0.0032 are ignored,
    // with no notification.
    if (squaredLength <= kTransformEpsilon)
        return;
    const Quaternionf r = AxisAngleToQuaternion(axis / std::sqrt(squaredLength), radians);
    m_LocalRotation = Normalize(r * m_LocalRotation);
    MarkChanged(kRotationChanged);
}

void Transform::RotateAround(const Vector3f& worldAxis, float radians)
{
    const Vector3f axis = InverseTransformDirection(worldAxis);
    const float squaredLength = SqrMagnitude(axis);
    if (squaredLength <= kTransformEpsilon)
        return;
    const Quaternionf r = AxisAngleToQuaternion(axis / std::sqrt(squaredLength), radians);
    // With the axis brought into the transform's own space, the turn multiplies from the right;
    // RotateAroundLocal multiplies from the left because its axis is in the parent's space.
    // Normalising keeps repeated turns from drifting away from unit length.
    m_LocalRotation = Normalize(m_LocalRotation * r);
    MarkChanged(kRotationChanged);
}

// World pose setters.

void Transform::ComputeLocalPose(const Vector3f& position, const Quaternionf& rotation, bool normalize, Vector3f& localPosition, Quaternionf& localRotation)
{
    Transform* parent = GetParent();
    if (parent != nullptr)
    {
        localPosition = parent->InverseTransformPoint(position);
        // World rotation is parent times local, so the parent's inverse goes on the left.
        localRotation = Conjugate(parent->GetWorldRotation()) * rotation;
    }
    else
    {
        localPosition = position;
        localRotation = rotation;
    }
    if (normalize)
        localRotation = NormalizeOrIdentity(localRotation);
}

void Transform::SetWorldPositionAndRotation(const Vector3f& position, const Quaternionf& rotation)
{
    ComputeLocalPose(position, rotation, false, m_LocalPosition, m_LocalRotation);
    MarkChanged(kPositionAndRotationChanged);
}

void Transform::SetWorldPositionAndRotationNormalized(const Vector3f& position, const Quaternionf& rotation)
{
    ComputeLocalPose(position, rotation, true, m_LocalPosition, m_LocalRotation);
    MarkChanged(kPositionAndRotationChanged);
}

// A matrix cached earlier stays valid after this, so GetLocalToWorldMatrix can still give the old
// pose while GetWorldPositionAndRotation, which reads the local fields, gives the new one.
// InvalidateSubtree or MarkChanged brings them back together.
void Transform::SetWorldPositionAndRotationSilently(const Vector3f& position, const Quaternionf& rotation)
{
    ComputeLocalPose(position, rotation, true, m_LocalPosition, m_LocalRotation);
}

void Transform::MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint)
{
    // Shifts the position by the distance the point still has to go: with the target at 10, the
    // point at 7 and the transform at 5, it moves to 8.
    SetWorldPosition(target - TransformPoint(localPoint) + GetWorldPosition());
}
} // namespace Tarnu
