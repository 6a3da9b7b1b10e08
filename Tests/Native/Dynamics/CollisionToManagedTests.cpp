// A native collision record as the managed Collision each receiver of the pair sees.
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "Runtime/Dynamics/Collision.h"
#include "Runtime/ExportGenerated/CollisionToManaged.h"
#include "Runtime/Mono/ScriptBehaviourHooks.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"

namespace
{
// Copies a field's raw bytes out of a managed object, so T must have the field's exact layout: a
// pointer for a reference, the native struct for a value type. An unknown name fails the test but
// returns a zeroed value, which lets the remaining checks run.
template<class T>
T FieldOf(MonoObject* object, const char* name)
{
    MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(object), name);
    EXPECT_NE(nullptr, field) << name;
    T value{};
    if (field != nullptr)
        mono_field_get_value(object, field, &value);
    return value;
}

// A field of element i of an array of value types.
template<class T>
T ElementField(MonoArray* array, size_t index, const char* name)
{
    // Elements of a value-type array lie unboxed one after another, so the element's size is the
    // stride and the class comes from the array, not from an element.
    MonoClass* elementClass = mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(array)));
    MonoClassField* field = mono_class_get_field_from_name(elementClass, name);
    const int32_t size = mono_class_array_element_size(elementClass);
    const char* element = mono_array_addr_with_size(array, size, index);
    T value;
    // Mono counts a field's offset from the start of a boxed object, header included. An array
    // element has no header, so its size is taken off again.
    std::memcpy(&value, element + mono_field_get_offset(field) - sizeof(MonoObject), sizeof(T));
    return value;
}
}

// One record serves both receivers, with bit 0 of the flags choosing the side. The stored velocity
// is as the second collider sees it and is negated for the first, whereas the stored normal suits
// the first and is negated for the second.
TEST_F(PhysicsTest, EachReceiverSeesTheOtherSideOfTheRecord)
{
    BoxCollider* first = NewBoxCollider("first", Vector3f::zero);
    BoxCollider* second = NewBoxCollider("second", Vector3f(0, 1, 0));
    Collision record;
    record.colliders[0] = first;
    record.colliders[1] = second;
    record.relativeVelocity = Vector3f(1, 2, 3);
    record.contacts.push_back(CollisionContact{ Vector3f(0, 0.5f, 0), Vector3f(0, 1, 0), { first, second } });

    // Bit 0 clear: the receiver is the first, so it is told about the second.
    MonoObject* forFirst = CollisionToManaged(record);
    ASSERT_NE(nullptr, forFirst);
    EXPECT_EQ(GetOrCreateManagedObject(second), FieldOf<MonoObject*>(forFirst, "m_Collider"));
    // Neither box has a rigid body, so the managed field is null even though the collider is
    // filled in.
    EXPECT_EQ(nullptr, FieldOf<MonoObject*>(forFirst, "m_Rigidbody"));
    EXPECT_EQ(Vector3f(-1, -2, -3), FieldOf<Vector3f>(forFirst, "m_RelativeVelocity"));
    MonoArray* contacts = FieldOf<MonoArray*>(forFirst, "m_Contacts");
    ASSERT_EQ(1u, mono_array_length(contacts));
    EXPECT_EQ(Vector3f(0, 0.5f, 0), ElementField<Vector3f>(contacts, 0, "m_Point"));
    EXPECT_EQ(Vector3f(0, 1, 0), ElementField<Vector3f>(contacts, 0, "m_Normal"));
    // Within a contact, "this" is the receiver's own collider and "other" matches the collider
    // named by the collision itself.
    EXPECT_EQ(GetOrCreateManagedObject(first), ElementField<MonoObject*>(contacts, 0, "m_ThisCollider"));
    EXPECT_EQ(GetOrCreateManagedObject(second), ElementField<MonoObject*>(contacts, 0, "m_OtherCollider"));

    // Bit 0 set, through the behaviour hooks as the message handler reaches it.
    record.flags = 1;
    // Only the flag has changed since the first conversion, so the differences below come from the
    // choice of side and not from other data.
    MonoObject* forSecond = GetScriptBehaviourHooks().CollisionToManaged(&record);
    ASSERT_NE(nullptr, forSecond);
    EXPECT_EQ(GetOrCreateManagedObject(first), FieldOf<MonoObject*>(forSecond, "m_Collider"));
    EXPECT_EQ(Vector3f(1, 2, 3), FieldOf<Vector3f>(forSecond, "m_RelativeVelocity"));
    contacts = FieldOf<MonoArray*>(forSecond, "m_Contacts");
    EXPECT_EQ(Vector3f(0, -1, 0), ElementField<Vector3f>(contacts, 0, "m_Normal"));
    EXPECT_EQ(GetOrCreateManagedObject(second), ElementField<MonoObject*>(contacts, 0, "m_ThisCollider"));
    EXPECT_EQ(GetOrCreateManagedObject(first), ElementField<MonoObject*>(contacts, 0, "m_OtherCollider"));

    // No contacts: an empty array, not null.
    record.contacts.clear();
    // Scripts can loop over the contacts without a null check.
    MonoArray* none = FieldOf<MonoArray*>(CollisionToManaged(record), "m_Contacts");
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, mono_array_length(none));
}
