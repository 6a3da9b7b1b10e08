#pragma once
// Script-field serialization: the walk over the fields of a managed object that the four
// transfers run, so that a script's public and [SerializeField] fields (and all non-static ones
// of a [SerializePrivateVariables] class) load from the data and save back. The layout is what
// the class declares, looked up once per class (ScriptFieldLayout): base-class fields first,
// then the class's own in declaration order, each named as declared. Single values are in
// MonoFieldValueKinds, arrays and lists in MonoFieldArrays.
//
// Every step calls the runtime: the calling thread must be attached to it.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

struct CommonScriptingClasses;
struct DefaultConstructor;
struct ScriptFieldLayout;

// The state of one walk over one managed object (lives on the stack for the walk).
struct ManagedFieldWalk
{
    // Null only while a type tree describes a class without an object (array elements).
    ScriptingObject* instance;
    // The class whose declared fields are visited: the object's class or one of its bases.
    ScriptingClass* klass;
    // The kept layout of klass, found once per walk of a class.
    const ScriptFieldLayout* layout;
    const CommonScriptingClasses* commonClasses;
    // 0 for the script's own class, one more per level of nested object.
    int depth;
};

// Nested objects are transferred down to depth 8; at a deeper class-typed field the walk of that
// class ends.
constexpr int kMaxNestedObjectDepth = 7;

// Walks the object's fields with the given transfer (WriteStreamTransfer, ReadStreamTransfer,
// ReferenceRemapTransfer or TypeTreeBuildTransfer). Nothing happens without the common class
// table; a null instance is only described (type tree).
template<class TransferFunction>
void TransferManagedObject(TransferFunction& transfer, ScriptingObject* instance, ScriptingClass* klass);

// The walk itself; false when the depth limit ended the walk of walk.klass.
template<class TransferFunction>
bool TransferManagedFields(ManagedFieldWalk& walk, TransferFunction& transfer);

bool ClassHasSerializePrivateVariables(ScriptingClass* klass, const CommonScriptingClasses& common);
bool FieldHasAttribute(ScriptingClass* klass, MonoClassField* field, ScriptingClass* attributeClass);

// Whether the field's class may be walked as a nested object: [Serializable], not from the core
// library, from an assembly the MonoManager loaded. When it may, fills nested (depth + 1); with
// an owner the nested instance is the value of its field at fieldOffset, created, constructed and
// stored when null (constructor: the class's kept record, or null to look it up).
bool PrepareNestedObjectWalk(int fieldOffset, ScriptingClass* fieldClass, const DefaultConstructor* constructor, ScriptingObject* owner,
                             ManagedFieldWalk& nested, const ManagedFieldWalk& parent);

// A new object of the class with its own parameterless constructor run (an exception is
// reported; the object is used anyway). constructor: the class's kept record, or null to look
// it up.
ScriptingObject* NewConstructedManagedObject(ScriptingClass* klass, const DefaultConstructor* constructor);

// A hash of the serialized layout of the class's script fields (names, type names, sizes and
// alignment of the type tree); stored in a script's "m_PropertiesHash" so that data written for
// another layout of the class is recognised at load. Computed once per class.
uint32_t ComputeScriptFieldLayoutHash(ScriptingClass* klass);
