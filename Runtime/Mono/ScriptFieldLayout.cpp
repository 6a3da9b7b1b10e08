/*
 * Builds and keeps, per class, the list of fields the script-field walk visits, with the answers
 * it would otherwise ask the runtime for each time. GetScriptFieldLayout looks the class up in one
 * shared cache and calls BuildScriptFieldLayout to fill it. The builder asks for the base class's
 * kept layout first, so the cache is re-entered while a derived class is being built. Each field
 * is then filtered by its metadata flags, classified, and paired with the constructor records its
 * objects will need.
 */
#include "Runtime/Mono/ScriptFieldLayout.h"

#include <mono/metadata/attrdefs.h>

#include "Runtime/Scripting/KeptClassRecords.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Mono/ScriptClassTraits.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingInvocation.h"

namespace
{
// One of these bits is enough to drop a field, and SerializeField does not bring it back.
// Constants drop out here too, since their metadata marks them static.
constexpr uint32_t kSkippedFieldAttributes = MONO_FIELD_ATTR_STATIC | MONO_FIELD_ATTR_INIT_ONLY | MONO_FIELD_ATTR_NOT_SERIALIZED;

// Public (6) and FamANDAssem (2) always qualify; Private, Assembly, FamORAssem and Family only
// with SerializePrivateVariables on the class or SerializeField on the field.
bool FieldQualifies(ScriptingClass* klass, bool serializePrivate, MonoClassField* field, uint32_t flags, const CommonScriptingClasses& common)
{
    if (flags & kSkippedFieldAttributes)
        return false;
    // The access level is a number within the mask, not a set of bits, so it is compared whole:
    // Family (4) shares a bit with Public (6) and a bit test would let it through.
    const uint32_t access = flags & MONO_FIELD_ATTR_FIELD_ACCESS_MASK;
    if (access == MONO_FIELD_ATTR_PUBLIC || access == MONO_FIELD_ATTR_FAM_AND_ASSEM)
        return true;
    // The attribute lookup comes last because it is the costly test; public fields and classes
    // that serialize privates never reach it.
    return serializePrivate || FieldHasAttribute(klass, field, common.serializeField);
}

// Whether the walk creates objects of a class of this kind: record holders and serializable
// classes walked as nested objects.
bool CreatesObjects(ScriptValueKind kind, ScriptingClass* klass)
{
    switch (kind)
    {
    case ScriptValueKind::kAnimationCurve: case ScriptValueKind::kGradient: case ScriptValueKind::kRectOffset: case ScriptValueKind::kGUIStyle:
        return true;
    case ScriptValueKind::kManagedObject:
        return (mono_class_get_flags(klass) & MONO_TYPE_ATTR_SERIALIZABLE) != 0;
    default:
        return false;
    }
}

// The layout stores the record's address, so GetDefaultConstructor has to return a kept record. It
// is not asked for classes the walk never creates.
const DefaultConstructor* ConstructorIfCreated(bool created, ScriptingClass* klass)
{
    return created ? &GetDefaultConstructor(klass) : nullptr;
}
}

ScriptFieldLayout BuildScriptFieldLayout(ScriptingClass* klass, const CommonScriptingClasses& common)
{
    ScriptFieldLayout layout;
    layout.serializePrivate = ClassHasSerializePrivateVariables(klass, common);
    ScriptingClass* base = mono_class_get_parent(klass);
    // System.Object has no fields to walk.
    const bool walksBase = base != nullptr && base != mono_get_object_class() && base != common.monoBehaviour && base != common.scriptableObject;
    layout.walkedBase = walksBase ? base : nullptr;
    // A class's bases form no cycle, so the base's layout is built first.
    layout.walkedBaseLayout = walksBase ? &GetScriptFieldLayout(base, common) : nullptr;
    // The iterator must start null. Only fields the class itself declares come back; inherited
    // ones are reached through walkedBaseLayout.
    void* iterator = nullptr;
    while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
    {
        if (!FieldQualifies(klass, layout.serializePrivate, field, mono_field_get_flags(field), common))
            continue;
        MonoType* type = mono_field_get_type(field);
        const int typeKind = mono_type_get_type(type);
        ScriptingClass* fieldClass = mono_class_from_mono_type(type);
        const ScriptClassTraits& fieldTraits = GetScriptClassTraits(fieldClass);
        // Only one-dimensional arrays and List<T> have elements here. A multi-dimensional array or
        // a Dictionary gets null, and its value kind is kNotSerialized as well, yet it still gets
        // an entry.
        ScriptingClass* elementClass = typeKind == MONO_TYPE_SZARRAY  ? mono_class_get_element_class(fieldClass)
                                       : typeKind == MONO_TYPE_GENERICINST ? fieldTraits.listElement
                                                                         : nullptr;
        const ScriptClassTraits* elementTraits = elementClass != nullptr ? &GetScriptClassTraits(elementClass) : nullptr;
        const ScriptValueKind elementKind = elementClass != nullptr
                                                ? ClassifyScriptValue(mono_type_get_type(mono_class_get_type(elementClass)), elementClass, *elementTraits, common)
                                                : ScriptValueKind::kNotSerialized;
        MonoVTable* arrayVTable = elementClass != nullptr ? mono_class_vtable(mono_domain_get(), mono_array_class_get(elementClass, 1)) : nullptr;
        const ScriptValueKind valueKind = ClassifyScriptValue(typeKind, fieldClass, fieldTraits, common);
        // ClassifyScriptValue has no case for generic instances, so a List<int> field has
        // valueKind kNotSerialized and elementKind kInt. The list's own constructor therefore has
        // to be requested separately.
        const bool createsList = typeKind == MONO_TYPE_GENERICINST && fieldTraits.listElement != nullptr;
        // The values are matched to ScriptFieldEntry by position, so a member added or moved there
        // must be added or moved here.
        layout.fields.push_back({ field, static_cast<int>(mono_field_get_offset(field)), type, typeKind, fieldClass, elementClass, &fieldTraits,
                                  elementTraits, valueKind, elementKind, arrayVTable,
                                  ConstructorIfCreated(createsList || CreatesObjects(valueKind, fieldClass), fieldClass),
                                  ConstructorIfCreated(elementClass != nullptr && CreatesObjects(elementKind, elementClass), elementClass) });
    }
    return layout;
}

const ScriptFieldLayout& GetScriptFieldLayout(ScriptingClass* klass, const CommonScriptingClasses& common)
{
    // The key is the class alone: common must name the same classes on every call, as a kept
    // layout is not rebuilt for another set.
    static KeptClassRecords<ScriptFieldLayout> layouts;
    return layouts.Get(klass, [&] { return BuildScriptFieldLayout(klass, common); });
}
