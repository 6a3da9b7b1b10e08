// Internal calls of TarnuEngine.Physics, TarnuEngine.Collider and TarnuEngine.BoxCollider: the
// ray cast against the physics scene, the collider's flags, rigidbody and bounds, the box's centre
// and size; and the conversion of a collision record into the managed Collision. A null or
// destroyed `this` raises NullReferenceException; nothing else raises.
#include <cmath>

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/Collision.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/ExportGenerated/CollisionToManaged.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/Log.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>
#include <mono/metadata/class.h>

namespace
{
// The value fields of the managed RaycastHit, in order; its collider reference follows them.
struct ManagedRaycastHitValues
{
    // Order and sizes have to mirror the managed record, because the ray cast writes through this
    // struct straight into managed memory. With three-float and two-float vectors the fields start
    // at 0, 12, 24, 28 and 32 and end at 40, where the collider reference is expected.
    Vector3f point;
    Vector3f normal;
    uint32_t faceID;
    float distance;
    Vector2f barycentric;
};

// The byte offset of a field inside a value of its class (boxed offsets include the header).
int ValueFieldOffset(ScriptingClass* klass, const char* name)
{
    // A null class and a missing field both end as -1, so callers have a single failure value to
    // test.
    MonoClassField* field = klass != nullptr ? mono_class_get_field_from_name(klass, name) : nullptr;
    if (field == nullptr)
        return -1;
    const int offset = static_cast<int>(mono_field_get_offset(field));
    // Mono counts field offsets from the start of the boxed object. For a value type the header is
    // taken off: with a 16-byte header, a reported 56 becomes 40 inside the raw value. A reference
    // class keeps its offset, since its instances do start with the header.
    return mono_class_is_valuetype(klass) ? offset - static_cast<int>(sizeof(MonoObject)) : offset;
}

// The collider field of the RaycastHit record, looked up once per loaded engine assembly.
ScriptingObject** RaycastHitColliderField(void* hit)
{
    static ScriptingClass* cachedClass = nullptr;
    static int offset = -1;
    ScriptingClass* klass = GetScriptingManager().GetCommonClasses().raycastHit;
    // Comparing class pointers refreshes the offset after the engine assembly is loaded again.
    // While the class is still null it equals the initial cache value, and the offset stays -1.
    if (klass != cachedClass)
    {
        cachedClass = klass;
        offset = ValueFieldOffset(klass, "m_Collider");
        // An offset of -1, meaning the class or field wasn't found, passes quietly; only a field
        // found at another place is reported.
        ASSERT_LOG(offset == -1 || offset == static_cast<int>(sizeof(ManagedRaycastHitValues)), "RaycastHit: unexpected layout of m_Collider");
    }
    // Only the expected offset gives an address. In any other case the ray cast still fills the
    // value fields but leaves the collider reference alone, rather than writing a pointer over
    // unrelated bytes.
    return offset == static_cast<int>(sizeof(ManagedRaycastHitValues)) ? reinterpret_cast<ScriptingObject**>(static_cast<char*>(hit) + offset) : nullptr;
}

MonoBoolean Physics_Raycast(const Vector3f* origin, const Vector3f* direction, void* hit, float distance, int layerMask)
{
    ScriptingObject** colliderField = RaycastHitColliderField(hit);
    // Cleared before the first early return, so a miss can't leave a collider from an earlier cast
    // in the record; the value fields keep their old contents. References go through the write
    // barrier because the garbage collector has to learn of pointers stored into managed memory.
    if (colliderField != nullptr)
        mono_gc_wbarrier_generic_store(colliderField, nullptr);
    const float length = Magnitude(*direction);
    PhysicsManager* manager = PhysicsManagerInstance();
    // Written as a negated "greater than" so that a NaN length is rejected too, along with zero
    // and tiny directions that would spoil the division below.
    if (!(length > 0.00001f) || manager == nullptr)
        return 0;
    // The engine collider stays in this local; only its managed object reaches the record.
    RaycastHit nativeHit;
    // The direction is normalised but the distance isn't scaled: a direction of (0, 0, 2) with
    // distance 10 casts along (0, 0, 1) for 10 units, not 20.
    if (!manager->Raycast(Ray(*origin, *direction / length), distance, nativeHit, layerMask))
        return 0;
    // These fields hold no references, so plain assignments are enough; only the collider below
    // needs the barrier.
    ManagedRaycastHitValues* values = static_cast<ManagedRaycastHitValues*>(hit);
    values->point = nativeHit.point;
    values->normal = nativeHit.normal;
    values->faceID = nativeHit.faceID;
    values->distance = nativeHit.distance;
    values->barycentric = nativeHit.barycentric;
    if (colliderField != nullptr)
        mono_gc_wbarrier_generic_store(colliderField, GetOrCreateManagedObject(nativeHit.collider));
    return 1;
}

Collider* SelfCollider(MonoObject* self) { return ScriptingObjectToObjectChecked<Collider>(self); }
BoxCollider* SelfBox(MonoObject* self) { return ScriptingObjectToObjectChecked<BoxCollider>(self); }

MonoBoolean Collider_get_enabled(MonoObject* self)
{
    Collider* collider = SelfCollider(self);
    // A collider that can't be resolved reads as 0, the same value as a disabled one.
    return collider != nullptr && collider->GetEnabled() ? 1 : 0;
}

void Collider_set_enabled(MonoObject* self, MonoBoolean enabled)
{
    if (Collider* collider = SelfCollider(self))
        collider->SetEnabled(enabled != 0);
}

// Collider::GetRigidbody is GetAttachedRigidbody here.
MonoObject* Collider_get_attachedRigidbody(MonoObject* self)
{
    Collider* collider = SelfCollider(self);
    return collider != nullptr ? GetOrCreateManagedObject(collider->GetAttachedRigidbody()) : nullptr;
}

void Collider_set_isTrigger(MonoObject* self, MonoBoolean trigger)
{
    if (Collider* collider = SelfCollider(self))
        collider->SetIsTrigger(trigger != 0);
}

void Collider_get_bounds(MonoObject* self, AABB* bounds)
{
    // The caller's bounds are written only when the collider resolves; otherwise its storage keeps
    // what it held. The centre and size getters below behave the same way.
    if (Collider* collider = SelfCollider(self))
        collider->GetWorldBounds(*bounds);
}

void BoxCollider_get_center(MonoObject* self, Vector3f* center)
{
    if (BoxCollider* box = SelfBox(self))
        *center = box->GetCenter();
}

void BoxCollider_set_center(MonoObject* self, const Vector3f* center)
{
    // The pointer is read only after the box has resolved, and is assumed to be non-null.
    if (BoxCollider* box = SelfBox(self))
        box->SetCenter(*center);
}

void BoxCollider_get_size(MonoObject* self, Vector3f* size)
{
    if (BoxCollider* box = SelfBox(self))
        *size = box->GetSize();
}

void BoxCollider_set_size(MonoObject* self, const Vector3f* size)
{
    if (BoxCollider* box = SelfBox(self))
        box->SetSize(*size);
}

// Field offsets of the managed Collision and ContactPoint, looked up once per loaded assembly.
struct CollisionLayout
{
    // The two classes double as the cache key: GetCollisionLayout compares them with the current
    // ones to decide whether the rest is still valid.
    ScriptingClass* collision = nullptr;
    ScriptingClass* contactPoint = nullptr;
    // The Collision is a single object filled through mono_field_set_value, so it needs field
    // handles. Contact points are written in place inside an array, so they need byte offsets.
    MonoClassField* relativeVelocity = nullptr;
    MonoClassField* rigidbody = nullptr;
    MonoClassField* collider = nullptr;
    MonoClassField* contacts = nullptr;
    int point = -1, normal = -1, thisCollider = -1, otherCollider = -1;

    bool IsComplete() const
    {
        // Offset 0 is valid, as the first field of a value type sits there, so only negative
        // offsets count as missing.
        return relativeVelocity != nullptr && rigidbody != nullptr && collider != nullptr && contacts != nullptr && point >= 0 && normal >= 0
            && thisCollider >= 0 && otherCollider >= 0;
    }
};

const CollisionLayout* GetCollisionLayout()
{
    static CollisionLayout layout;
    const CommonScriptingClasses& common = GetScriptingManager().GetCommonClasses();
    // A change in either class rebuilds everything, so handles from two different loads never mix.
    if (layout.collision != common.collision || layout.contactPoint != common.contactPoint)
    {
        // Resetting first drops the old handles even when a new class is null and the lookups
        // below are skipped.
        layout = CollisionLayout();
        // The keys are stored even if the lookups fail, so an incomplete layout isn't searched for
        // again until a class pointer changes.
        layout.collision = common.collision;
        layout.contactPoint = common.contactPoint;
        if (common.collision != nullptr && common.contactPoint != nullptr)
        {
            layout.relativeVelocity = mono_class_get_field_from_name(common.collision, "m_RelativeVelocity");
            layout.rigidbody = mono_class_get_field_from_name(common.collision, "m_Rigidbody");
            layout.collider = mono_class_get_field_from_name(common.collision, "m_Collider");
            layout.contacts = mono_class_get_field_from_name(common.collision, "m_Contacts");
            layout.point = ValueFieldOffset(common.contactPoint, "m_Point");
            layout.normal = ValueFieldOffset(common.contactPoint, "m_Normal");
            layout.thisCollider = ValueFieldOffset(common.contactPoint, "m_ThisCollider");
            layout.otherCollider = ValueFieldOffset(common.contactPoint, "m_OtherCollider");
        }
    }
    // The result points at the static layout, which a later rebuild overwrites in place, so
    // callers should fetch it anew for each use rather than keep it.
    return layout.IsComplete() ? &layout : nullptr;
}

void StoreReference(void* address, ScriptingObject* value)
{
    mono_gc_wbarrier_generic_store(address, value);
}
}

ScriptingObject* CollisionToManaged(const Collision& collision)
{
    const CollisionLayout* layout = GetCollisionLayout();
    // Without a complete layout no managed object is built at all, and the caller has to cope with
    // a null collision.
    if (layout == nullptr)
        return nullptr;
    // The receiver sees the other side of the pair: the first when it is the second, and the
    // relative velocity and normals turned accordingly.
    const bool receiverIsSecond = collision.ReceiverIsSecond();
    // Index of the side to report: a receiver at index 1 is told about index 0, and the other way
    // round.
    const int reported = receiverIsSecond ? 0 : 1;
    // The velocity is negated for the first side and the normals below for the second. With a
    // stored velocity of (0, -3, 0) and normal (0, 1, 0), the first side gets (0, 3, 0) and (0, 1,
    // 0), the second (0, -3, 0) and (0, -1, 0).
    const Vector3f relativeVelocity = receiverIsSecond ? collision.relativeVelocity : -collision.relativeVelocity;

    const uintptr_t count = collision.contacts.size();
    // No contacts gives an empty array rather than null, so scripts can loop over it without a
    // test.
    MonoArray* contacts = mono_array_new(mono_domain_get(), layout->contactPoint, count);
    // The stride comes from the one-dimensional array class of the contact type, so it follows the
    // managed layout instead of a native struct size.
    const int elementSize = mono_array_element_size(mono_array_class_get(layout->contactPoint, 1));
    for (uintptr_t i = 0; i < count; ++i)
    {
        const CollisionContact& contact = collision.contacts[i];
        char* element = mono_array_addr_with_size(contacts, elementSize, i);
        *reinterpret_cast<Vector3f*>(element + layout->point) = contact.point;
        *reinterpret_cast<Vector3f*>(element + layout->normal) = receiverIsSecond ? -contact.normal : contact.normal;
        // Here "this" is the receiver's own collider, so the pair is swapped when the receiver is
        // second, in step with the flipped normal.
        Collider* thisCollider = receiverIsSecond ? contact.colliders[1] : contact.colliders[0];
        Collider* otherCollider = receiverIsSecond ? contact.colliders[0] : contact.colliders[1];
        StoreReference(element + layout->thisCollider, GetOrCreateManagedObject(thisCollider));
        StoreReference(element + layout->otherCollider, GetOrCreateManagedObject(otherCollider));
    }

    ScriptingObject* managed = ScriptingObjectNew(layout->collision);
    // mono_field_set_value takes the address of the data for a value type but the object itself
    // for a reference, hence the & here and not on the next three calls. The const_cast only
    // satisfies the void* parameter; Mono copies from the address.
    mono_field_set_value(managed, layout->relativeVelocity, const_cast<Vector3f*>(&relativeVelocity));
    // Rigidbody and collider both use the reported index, so they describe the other object, not
    // the receiver.
    mono_field_set_value(managed, layout->rigidbody, GetOrCreateManagedObject(collision.rigidbodies[reported]));
    mono_field_set_value(managed, layout->collider, GetOrCreateManagedObject(collision.colliders[reported]));
    mono_field_set_value(managed, layout->contacts, contacts);
    return managed;
}

void RegisterTarnuEnginePhysicsBindings()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    // Vectors, bounds and the hit record travel by pointer in these functions, while numbers,
    // flags and objects go by value; a new entry has to agree with its managed declaration in the
    // same way, as the casts hide any mismatch.
    static const Entry kEntries[] = {
        { "TarnuEngine.Physics::INTERNAL_CALL_Internal_Raycast", reinterpret_cast<const void*>(Physics_Raycast) },
        { "TarnuEngine.Collider::get_enabled", reinterpret_cast<const void*>(Collider_get_enabled) },
        { "TarnuEngine.Collider::set_enabled", reinterpret_cast<const void*>(Collider_set_enabled) },
        { "TarnuEngine.Collider::get_attachedRigidbody", reinterpret_cast<const void*>(Collider_get_attachedRigidbody) },
        { "TarnuEngine.Collider::set_isTrigger", reinterpret_cast<const void*>(Collider_set_isTrigger) },
        { "TarnuEngine.Collider::INTERNAL_get_bounds", reinterpret_cast<const void*>(Collider_get_bounds) },
        { "TarnuEngine.BoxCollider::INTERNAL_get_center", reinterpret_cast<const void*>(BoxCollider_get_center) },
        { "TarnuEngine.BoxCollider::INTERNAL_set_center", reinterpret_cast<const void*>(BoxCollider_set_center) },
        { "TarnuEngine.BoxCollider::INTERNAL_get_size", reinterpret_cast<const void*>(BoxCollider_get_size) },
        { "TarnuEngine.BoxCollider::INTERNAL_set_size", reinterpret_cast<const void*>(BoxCollider_set_size) },
    };
    for (const Entry& entry : kEntries)
        RegisterInternalCall(entry.name, entry.function);
}
