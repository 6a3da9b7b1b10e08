#pragma once
// What the script-field walk needs of a class's metadata, looked up once per class: whether it
// has [SerializePrivateVariables], the base class walked before it, and its own fields that are
// serialized, in declaration order, each with its type and class. Attribute lookups and field filtering are the costly part of
// a walk; a class's metadata does not change while the runtime lives (assemblies are never
// unloaded), so the layout is built on first use and kept.

#include <vector>

#include "Runtime/Mono/ScriptValueKind.h"
#include "Runtime/Scripting/ScriptingTypes.h"

struct CommonScriptingClasses;
struct DefaultConstructor;
struct ScriptClassTraits;

// One serialized field with what every visit asks of it.
struct ScriptFieldEntry
{
    MonoClassField* field;
    int offset;                 // where its value lives in an instance
    MonoType* type;
    int typeKind;               // mono_type_get_type of type
    ScriptingClass* fieldClass; // the class of type
    ScriptingClass* elementClass; // of an array or a List<T> type; null for other types
    const ScriptClassTraits* fieldTraits;   // of fieldClass
    const ScriptClassTraits* elementTraits; // of elementClass; null without one
    ScriptValueKind valueKind;   // of a single value of fieldClass
    ScriptValueKind elementKind; // of elementClass; kNotSerialized without one
    // Of the one-dimensional array class of elementClass, for new arrays: a new array made from
    // its element class looks the array class up under the runtime's lock each time. The runtime
    // has one domain, so the vtable stays valid while the class lives. Null without an element
    // class or when the runtime gives none.
    MonoVTable* arrayVTable;
    // The kept constructor records of fieldClass and elementClass where the walk creates their
    // objects (nested objects, record holders, lists); null elsewhere.
    const DefaultConstructor* fieldConstructor;
    const DefaultConstructor* elementConstructor;
};

struct ScriptFieldLayout
{
    bool serializePrivate;
    // Null when the base is not walked (none, System.Object, MonoBehaviour or ScriptableObject).
    ScriptingClass* walkedBase;
    // The kept layout of walkedBase; null with it.
    const ScriptFieldLayout* walkedBaseLayout;
    std::vector<ScriptFieldEntry> fields;
};

// The kept layout of the class; safe from any attached thread.
const ScriptFieldLayout& GetScriptFieldLayout(ScriptingClass* klass, const CommonScriptingClasses& common);
// The layout read from the runtime now, without the cache.
ScriptFieldLayout BuildScriptFieldLayout(ScriptingClass* klass, const CommonScriptingClasses& common);
