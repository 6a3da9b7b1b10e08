// Internal calls of TarnuEngine.Transform: poses, hierarchy, matrices, point and direction
// conversions, look-at and rotation about an axis. The hierarchy and its arithmetic are the
// Transform's; only the look-at rotation is computed here. A null or destroyed `this` raises
// NullReferenceException in every call.
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Behaviour;
using Tarnu::GameObject;
using Tarnu::Transform;
using Tarnu::kWorldPositionStays;

namespace
{
Transform* TransformOf(MonoObject* self)
{
    return ScriptingObjectToObjectChecked<Transform>(self);
}

// The full conversion, out of line and cold so that the bound case of the pose accessors saves
// no registers.
__attribute__((noinline, cold)) Transform* UnboundTransformOf(MonoObject* self)
{
    return TransformOf(self);
}

// The pose accessors' `this`: the wrapper's cached pointer as the managed side read it, set only
// while the wrapper is bound to a live engine Transform (a Transform wrapper is only ever bound to
// one), so it needs no look-up and no class test; an unbound or destroyed wrapper takes the full
// conversion, which binds it or raises.
Transform* PosedTransformOf(MonoObject* self, Object* cached)
{
    return cached != nullptr ? static_cast<Transform*>(cached) : UnboundTransformOf(self);
}

// Getters and setters of the poses: `this`, its cached pointer, then the value by address. A
// failed conversion has already raised; the binding only returns.
#define TRANSFORM_VALUE_GETTER(name, Type, expression)              \
    void name(MonoObject* self, Object* cached, Type* value)         \
    {                                                                \
        if (Transform* transform = PosedTransformOf(self, cached))   \
            *value = transform->expression;                          \
    }
#define TRANSFORM_VALUE_SETTER(name, Type, operation)                \
    void name(MonoObject* self, Object* cached, const Type* value)   \
    {                                                                \
        if (Transform* transform = PosedTransformOf(self, cached))   \
            transform->operation(*value);                            \
    }

// The general position getter, out of line behind the bound root's case.
__attribute__((noinline)) TRANSFORM_VALUE_GETTER(WorldPositionOf, Vector3f, GetWorldPosition())

// A bound root's world position is its local one: read here without a further call, which
// scripts would pay on every read.
void Transform_get_position(MonoObject* self, Object* cached, Vector3f* value)
{
    Transform* transform = static_cast<Transform*>(cached);
    if (transform != nullptr && transform->HasNoParentLink())
        *value = transform->GetLocalPosition();
    else
        WorldPositionOf(self, cached, value);
}
TRANSFORM_VALUE_SETTER(Transform_set_position, Vector3f, SetWorldPosition)
TRANSFORM_VALUE_GETTER(Transform_get_localPosition, Vector3f, GetLocalPosition())
TRANSFORM_VALUE_SETTER(Transform_set_localPosition, Vector3f, SetLocalPosition)
TRANSFORM_VALUE_GETTER(Transform_get_localEulerAngles, Vector3f, GetLocalEulerAngles())
TRANSFORM_VALUE_SETTER(Transform_set_localEulerAngles, Vector3f, SetLocalEulerAngles)
TRANSFORM_VALUE_GETTER(Transform_get_rotation, Quaternionf, GetWorldRotation())
TRANSFORM_VALUE_SETTER(Transform_set_rotation, Quaternionf, SetWorldRotation)
TRANSFORM_VALUE_GETTER(Transform_get_localRotation, Quaternionf, GetLocalRotation())
TRANSFORM_VALUE_SETTER(Transform_set_localRotation, Quaternionf, SetLocalRotation)
TRANSFORM_VALUE_GETTER(Transform_get_localScale, Vector3f, GetLocalScale())
TRANSFORM_VALUE_SETTER(Transform_set_localScale, Vector3f, SetLocalScale)
TRANSFORM_VALUE_GETTER(Transform_get_lossyScale, Vector3f, GetLossyScale())
TRANSFORM_VALUE_GETTER(Transform_get_worldToLocalMatrix, Matrix4x4f, GetWorldToLocalMatrix())
TRANSFORM_VALUE_GETTER(Transform_get_localToWorldMatrix, Matrix4x4f, GetLocalToWorldMatrix())

#undef TRANSFORM_VALUE_GETTER
#undef TRANSFORM_VALUE_SETTER

// TarnuEngine.TransformWatchState as the runtime lays it out.
struct ManagedTransformWatchState
{
    Vector3f localPosition;
    Quaternionf localRotation;
    Vector3f localScale;
    MonoBoolean activeInHierarchy;
    MonoBoolean behaviourLive;
    MonoBoolean behaviourEnabled;
};
static_assert(sizeof(ManagedTransformWatchState) == 44, "TransformWatchState is 44 bytes in managed memory");

// A destroyed transform is an answer here (false), not an error: watchers drop what is gone.
MonoBoolean Transform_GetWatchState(MonoObject* self, MonoObject* behaviour, ManagedTransformWatchState* state)
{
    Transform* transform = ScriptingObjectToObject<Transform>(self);
    if (transform == nullptr)
        return 0;
    state->localPosition = transform->GetLocalPosition();
    state->localRotation = transform->GetLocalRotation();
    state->localScale = transform->GetLocalScale();
    GameObject* gameObject = transform->GetGameObject();
    state->activeInHierarchy = gameObject != nullptr && gameObject->IsActiveInHierarchy() ? 1 : 0;
    Behaviour* watched = ScriptingObjectToObject<Behaviour>(behaviour);
    state->behaviourLive = watched != nullptr ? 1 : 0;
    state->behaviourEnabled = watched != nullptr && watched->GetEnabled() ? 1 : 0;
    return 1;
}

// TarnuEngine.TransformPlacement as the runtime lays it out.
struct ManagedTransformPlacement
{
    Vector3f position;
    Quaternionf rotation;
    Vector3f scaleProduct;
    int32_t layer;
};
static_assert(sizeof(ManagedTransformPlacement) == 44, "TransformPlacement is 44 bytes in managed memory");

// The local scales are multiplied from the transform up, each ancestor's in turn, as the managed
// walk up the parents multiplies them.
void Transform_GetPlacement(MonoObject* self, ManagedTransformPlacement* placement)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return;
    placement->position = transform->GetWorldPosition();
    placement->rotation = transform->GetWorldRotation();
    Vector3f scale = transform->GetLocalScale();
    for (Transform* above = transform->GetParent(); above != nullptr; above = above->GetParent())
    {
        const Vector3f& ancestor = above->GetLocalScale();
        scale = Vector3f(scale.x * ancestor.x, scale.y * ancestor.y, scale.z * ancestor.z);
    }
    placement->scaleProduct = scale;
    GameObject* gameObject = transform->GetGameObject();
    placement->layer = gameObject != nullptr ? static_cast<int32_t>(gameObject->GetLayer()) : 0;
}

// The entry (row, column) of lhs * rhs, summed term by term in the managed Matrix4x4 product's
// order, so that the bits equal those of the managed arithmetic.
float ProductEntry(const Matrix4x4f& lhs, const Matrix4x4f& rhs, int row, int column)
{
    return lhs.Get(row, 0) * rhs.Get(0, column) + lhs.Get(row, 1) * rhs.Get(1, column) +
           lhs.Get(row, 2) * rhs.Get(2, column) + lhs.Get(row, 3) * rhs.Get(3, column);
}

// Count points of the transform's local space placed by the affine part of worldToSpace * its
// local-to-world matrix (the managed TransformPointAffine sums), and that product. Arrays too short
// for the count raise ArgumentException and place nothing.
void Transform_PlacePoints(MonoObject* self, const Matrix4x4f* worldToSpace, MonoArray* points, MonoArray* placed,
                           int count, Matrix4x4f* localToSpace)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return;
    if (points == nullptr || placed == nullptr)
        return (void)RaiseNullReferenceException("PlacePoints needs both point arrays");
    if (count < 0 || uintptr_t(count) > mono_array_length(points) || uintptr_t(count) > mono_array_length(placed))
        return (void)RaiseSystemException("ArgumentException", "PlacePoints: %d points do not fit the arrays", count);
    const Matrix4x4f& toWorld = transform->GetLocalToWorldMatrix();
    Matrix4x4f& m = *localToSpace;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            m.Get(row, column) = ProductEntry(*worldToSpace, toWorld, row, column);
    const Vector3f* from = mono_array_addr(points, Vector3f, 0);
    Vector3f* to = mono_array_addr(placed, Vector3f, 0);
    for (int i = 0; i < count; ++i)
    {
        const float x = from[i].x, y = from[i].y, z = from[i].z;
        to[i] = Vector3f(m.Get(0, 0) * x + m.Get(0, 1) * y + m.Get(0, 2) * z + m.Get(0, 3),
                         m.Get(1, 0) * x + m.Get(1, 1) * y + m.Get(1, 2) * z + m.Get(1, 3),
                         m.Get(2, 0) * x + m.Get(2, 1) * y + m.Get(2, 2) * z + m.Get(2, 3));
    }
}

// Conversions of points and directions: the transform first, then the input and the result.
#define TRANSFORM_CONVERSION(name, operation)                                          \
    void name(MonoObject* self, const Vector3f* input, Vector3f* result)               \
    {                                                                                  \
        if (Transform* transform = TransformOf(self))                                         \
            *result = transform->operation(*input);                                    \
    }

TRANSFORM_CONVERSION(Transform_TransformDirection, TransformDirection)
TRANSFORM_CONVERSION(Transform_InverseTransformDirection, InverseTransformDirection)
TRANSFORM_CONVERSION(Transform_TransformPoint, TransformPoint)
TRANSFORM_CONVERSION(Transform_InverseTransformPoint, InverseTransformPoint)

#undef TRANSFORM_CONVERSION

MonoObject* Transform_get_parent(MonoObject* self)
{
    Transform* transform = TransformOf(self);
    return transform != nullptr ? GetOrCreateManagedObject(transform->GetParent()) : nullptr;
}

// A null, destroyed or non-transform parent moves the transform to the root. Refusals leave the
// hierarchy as it was.
void Transform_set_parent(MonoObject* self, MonoObject* parent)
{
    if (Transform* transform = TransformOf(self))
        transform->SetParentKeepingWorldPose(ScriptingObjectToObject<Transform>(parent), kWorldPositionStays);
}

MonoObject* Transform_get_root(MonoObject* self)
{
    Transform* transform = TransformOf(self);
    return transform != nullptr ? GetOrCreateManagedObject(transform->GetRoot()) : nullptr;
}

// A point at the transform's own position leaves the rotation alone; an up parallel to the
// direction falls back to the from-to rotation of the forward axis.
void Transform_LookAt(MonoObject* self, const Vector3f* point, const Vector3f* up)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return;
    Vector3f direction = *point - transform->GetWorldPosition();
    Quaternionf rotation(0.0f, 0.0f, 0.0f, 1.0f);
    if (!LookRotationToQuaternion(direction, *up, rotation))
    {
        if (!(Magnitude(direction) > 0.00001f))
            return;
        Matrix3x3f matrix;
        matrix.MakeFromToRotation(Vector3f(0.0f, 0.0f, 1.0f), Normalize(direction));
        Matrix3x3ToQuaternion(matrix, rotation);
    }
    transform->SetWorldRotation(rotation);
}

void Transform_RotateAround(MonoObject* self, const Vector3f* axis, float radians)
{
    if (Transform* transform = TransformOf(self))
        transform->RotateAround(*axis, radians);
}

void Transform_RotateAroundLocal(MonoObject* self, const Vector3f* axis, float radians)
{
    if (Transform* transform = TransformOf(self))
        transform->RotateAroundLocal(*axis, radians);
}

int Transform_get_childCount(MonoObject* self)
{
    Transform* transform = TransformOf(self);
    return transform != nullptr ? transform->GetChildrenCount() : 0;
}

MonoObject* Transform_GetChild(MonoObject* self, int index)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return nullptr;
    if (index < 0 || index >= transform->GetChildrenCount())
        return RaiseTarnuException("Transform child out of bounds");
    return GetOrCreateManagedObject(transform->GetChild(index));
}

// Walks a snapshot of the children by instance id: a child whose reparenting is refused stays in
// the list and is skipped, and a child destroyed by an earlier reparenting's messages is passed by.
void Transform_DetachChildren(MonoObject* self)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return;
    std::vector<int> children;
    children.reserve(transform->GetChildrenCount());
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
    {
        if (Transform* child = transform->GetChild(i))
            children.push_back(child->GetInstanceID());
    }
    for (int instanceID : children)
    {
        Transform* child = CastResolvedObject<Transform>(ResolveInstanceID(instanceID));
        if (child != nullptr && child->GetParent() == transform)
            child->SetParentKeepingWorldPose(nullptr, kWorldPositionStays);
    }
}

MonoObject* Transform_Find(MonoObject* self, MonoString* name)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return nullptr;
    EngineString path = ScriptingStringToEngineString(name);
    return GetOrCreateManagedObject(transform->FindByPath(path.c_str()));
}

MonoBoolean Transform_IsChildOf(MonoObject* self, MonoObject* parent)
{
    Transform* transform = TransformOf(self);
    if (transform == nullptr)
        return 0;
    Transform* ancestor = ScriptingObjectToObjectChecked<Transform>(parent);
    if (ancestor == nullptr)
        return 0;
    return transform->IsChildOf(ancestor) ? 1 : 0;
}

MonoBoolean Transform_get_hasChanged(MonoObject* self)
{
    Transform* transform = TransformOf(self);
    return transform != nullptr && transform->GetHasChanged() ? 1 : 0;
}

void Transform_set_hasChanged(MonoObject* self, MonoBoolean changed)
{
    if (Transform* transform = TransformOf(self))
        transform->SetHasChanged(changed != 0);
}
}

void RegisterTarnuEngineTransformBindings()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    static const Entry kEntries[] = {
        { "TarnuEngine.Transform::INTERNAL_get_position", reinterpret_cast<const void*>(Transform_get_position) },
        { "TarnuEngine.Transform::INTERNAL_set_position", reinterpret_cast<const void*>(Transform_set_position) },
        { "TarnuEngine.Transform::INTERNAL_get_localPosition", reinterpret_cast<const void*>(Transform_get_localPosition) },
        { "TarnuEngine.Transform::INTERNAL_set_localPosition", reinterpret_cast<const void*>(Transform_set_localPosition) },
        { "TarnuEngine.Transform::INTERNAL_get_localEulerAngles", reinterpret_cast<const void*>(Transform_get_localEulerAngles) },
        { "TarnuEngine.Transform::INTERNAL_set_localEulerAngles", reinterpret_cast<const void*>(Transform_set_localEulerAngles) },
        { "TarnuEngine.Transform::INTERNAL_get_rotation", reinterpret_cast<const void*>(Transform_get_rotation) },
        { "TarnuEngine.Transform::INTERNAL_set_rotation", reinterpret_cast<const void*>(Transform_set_rotation) },
        { "TarnuEngine.Transform::INTERNAL_get_localRotation", reinterpret_cast<const void*>(Transform_get_localRotation) },
        { "TarnuEngine.Transform::INTERNAL_set_localRotation", reinterpret_cast<const void*>(Transform_set_localRotation) },
        { "TarnuEngine.Transform::INTERNAL_get_localScale", reinterpret_cast<const void*>(Transform_get_localScale) },
        { "TarnuEngine.Transform::INTERNAL_set_localScale", reinterpret_cast<const void*>(Transform_set_localScale) },
        { "TarnuEngine.Transform::get_parent", reinterpret_cast<const void*>(Transform_get_parent) },
        { "TarnuEngine.Transform::set_parent", reinterpret_cast<const void*>(Transform_set_parent) },
        { "TarnuEngine.Transform::INTERNAL_CALL_GetWatchState", reinterpret_cast<const void*>(Transform_GetWatchState) },
        { "TarnuEngine.Transform::INTERNAL_CALL_PlacePoints", reinterpret_cast<const void*>(Transform_PlacePoints) },
        { "TarnuEngine.Transform::INTERNAL_CALL_GetPlacement", reinterpret_cast<const void*>(Transform_GetPlacement) },
        { "TarnuEngine.Transform::INTERNAL_get_worldToLocalMatrix", reinterpret_cast<const void*>(Transform_get_worldToLocalMatrix) },
        { "TarnuEngine.Transform::INTERNAL_get_localToWorldMatrix", reinterpret_cast<const void*>(Transform_get_localToWorldMatrix) },
        { "TarnuEngine.Transform::INTERNAL_CALL_LookAt", reinterpret_cast<const void*>(Transform_LookAt) },
        { "TarnuEngine.Transform::INTERNAL_CALL_TransformDirection", reinterpret_cast<const void*>(Transform_TransformDirection) },
        { "TarnuEngine.Transform::INTERNAL_CALL_InverseTransformDirection", reinterpret_cast<const void*>(Transform_InverseTransformDirection) },
        { "TarnuEngine.Transform::INTERNAL_CALL_TransformPoint", reinterpret_cast<const void*>(Transform_TransformPoint) },
        { "TarnuEngine.Transform::INTERNAL_CALL_InverseTransformPoint", reinterpret_cast<const void*>(Transform_InverseTransformPoint) },
        { "TarnuEngine.Transform::get_root", reinterpret_cast<const void*>(Transform_get_root) },
        { "TarnuEngine.Transform::get_childCount", reinterpret_cast<const void*>(Transform_get_childCount) },
        { "TarnuEngine.Transform::DetachChildren", reinterpret_cast<const void*>(Transform_DetachChildren) },
        { "TarnuEngine.Transform::Find", reinterpret_cast<const void*>(Transform_Find) },
        { "TarnuEngine.Transform::INTERNAL_get_lossyScale", reinterpret_cast<const void*>(Transform_get_lossyScale) },
        { "TarnuEngine.Transform::IsChildOf", reinterpret_cast<const void*>(Transform_IsChildOf) },
        { "TarnuEngine.Transform::get_hasChanged", reinterpret_cast<const void*>(Transform_get_hasChanged) },
        { "TarnuEngine.Transform::set_hasChanged", reinterpret_cast<const void*>(Transform_set_hasChanged) },
        { "TarnuEngine.Transform::INTERNAL_CALL_RotateAround", reinterpret_cast<const void*>(Transform_RotateAround) },
        { "TarnuEngine.Transform::INTERNAL_CALL_RotateAroundLocal", reinterpret_cast<const void*>(Transform_RotateAroundLocal) },
        { "TarnuEngine.Transform::GetChild", reinterpret_cast<const void*>(Transform_GetChild) },
        { "TarnuEngine.Transform::GetChildCount", reinterpret_cast<const void*>(Transform_get_childCount) },
    };
    for (const Entry& entry : kEntries)
        RegisterInternalCall(entry.name, entry.function);
}
