/*
 * Answers the engine's questions about managed methods, classes, objects and arrays by forwarding
 * to the embedded runtime. Runtime methods that are handed back go through the caller's
 * ScriptingMethodCache to become handles, and classes taken from a parameter or a type object go
 * through its ScriptingTypeCache. Nothing is stored here, and most functions expect non-null
 * arguments.
 */
#include "Runtime/Scripting/ScriptingUtility.h"

#include <cstring>

#include <mono/metadata/reflection.h>

#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

bool ScriptMethodIsInstance(const ScriptMethodHandle* handle) { return handle->IsInstance(); }

const char* ScriptMethodGetName(const ScriptMethodHandle* handle) { return mono_method_get_name(handle->method); }

// Counts declared parameters only; the target of an instance method is not included.
int ScriptMethodParameterCount(const ScriptMethodHandle* handle)
{
    return static_cast<int>(mono_signature_get_param_count(mono_method_signature(handle->method)));
}

ScriptingClass* ScriptMethodReturnClass(const ScriptMethodHandle* handle)
{
    MonoType* type = mono_signature_get_return_type(mono_method_signature(handle->method));
    // Void is a real runtime type with its own class, so it has to be singled out to give null.
    if (type == nullptr || mono_type_get_type(type) == MONO_TYPE_VOID)
        return nullptr;
    return mono_class_from_mono_type(type);
}

ScriptingClass* ScriptMethodFirstParameterClass(const ScriptMethodHandle* handle, ScriptingTypeCache& typeCache)
{
    // A null iterator starts at the first parameter, so a single step is enough; it gives null
    // when the list is empty.
    void* iterator = nullptr;
    MonoType* type = mono_signature_get_params(mono_method_signature(handle->method), &iterator);
    if (type == nullptr)
        return nullptr;
    return typeCache.ClassForHandle(mono_class_from_mono_type(type));
}

bool ScriptMethodHasAttribute(const ScriptMethodHandle* handle, ScriptingClass* attributeClass)
{
    MonoCustomAttrInfo* attributes = mono_custom_attrs_from_method(handle->method);
    if (attributes == nullptr)
        return false;
    bool found = false;
    for (int i = 0; i < attributes->num_attrs && !found; ++i)
    {
        // An attribute entry names the constructor that was applied, and the class declaring that
        // constructor is the attribute's class. The false argument leaves interfaces out of the
        // match.
        MonoClass* klass = mono_method_get_class(attributes->attrs[i].ctor);
        found = mono_class_is_subclass_of(klass, attributeClass, false);
    }
    // The attribute list is owned here, so the loop ends through found rather than by returning
    // early, which would leak it.
    mono_custom_attrs_free(attributes);
    return found;
}

ScriptingClass* ScriptingClassGetParent(ScriptingClass* klass) { return mono_class_get_parent(klass); }

// Appends to output without clearing it, so results of several classes can be gathered by walking
// up with ScriptingClassGetParent.
void ScriptingClassGetMethods(ScriptingClass* klass, ScriptingMethodCache& methodCache, std::vector<ScriptMethodHandle*>& output)
{
    void* iterator = nullptr;
    while (ScriptingMethod* method = mono_class_get_methods(klass, &iterator))
        output.push_back(methodCache.HandleForRuntimeMethod(method));
}

ScriptingClass* ScriptingClassFromTypeObject(ScriptingObject* typeObject, ScriptingTypeCache& typeCache)
{
    return typeCache.ClassFromSystemType(typeObject);
}

const char* ScriptingClassGetName(ScriptingClass* klass) { return mono_class_get_name(klass); }
const char* ScriptingClassGetNamespace(ScriptingClass* klass) { return mono_class_get_namespace(klass); }

bool ScriptingClassIsSubclassOf(ScriptingClass* klass, ScriptingClass* other)
{
    return mono_class_is_subclass_of(klass, other, true);
}

bool ScriptingClassIsEnum(ScriptingClass* klass) { return mono_class_is_enum(klass); }

ScriptingClass* ScriptingObjectGetClass(ScriptingObject* object) { return mono_object_get_class(object); }

ScriptMethodHandle* ScriptingObjectGetVirtualMethod(ScriptingObject* object, const ScriptMethodHandle* handle, ScriptingMethodCache& methodCache)
{
    // Resolves by the object's actual class: a handle to a base method gives the override's
    // handle, or the base method's own when nothing overrides it.
    ScriptingMethod* method = mono_object_get_virtual_method(object, handle->method);
    return method != nullptr ? methodCache.HandleForRuntimeMethod(method) : nullptr;
}

ScriptingObject* ScriptingObjectNew(ScriptingClass* klass) { return mono_object_new(mono_domain_get(), klass); }

bool ScriptingObjectIsTrueBoolean(ScriptingObject* object)
{
    // The exact class test must come before unboxing, since the bytes after the header are a
    // boolean only for that class.
    if (object == nullptr || mono_object_get_class(object) != mono_get_boolean_class())
        return false;
    return *static_cast<MonoBoolean*>(mono_object_unbox(object)) != 0;
}

// Null once the target of a weak handle has been collected.
ScriptingObject* ScriptingGCHandleTarget(uint32_t handle) { return mono_gchandle_get_target(handle); }

uint32_t ScriptingArrayLength(ScriptingArray* array)
{
    return array != nullptr ? static_cast<uint32_t>(mono_array_length(array)) : 0;
}

// Skips the null test, so the caller must already know that the array exists.
uint32_t ScriptingArrayLengthNonNull(ScriptingArray* array) { return static_cast<uint32_t>(mono_array_length(array)); }

ScriptingClass* ScriptingTypeGetClass(MonoType* type) { return mono_type_get_class(type); }

MonoClassField* GetListItemsField(int typeCode, MonoType* type)
{
    if (typeCode != MONO_TYPE_GENERICINST)
        return nullptr;
    MonoClass* klass = mono_class_from_mono_type(type);
    // The name carries the number of type parameters after the backquote. Comparing the image as
    // well keeps out a script's own generic class called List.
    if (klass == nullptr || std::strcmp(mono_class_get_name(klass), "List`1") != 0 ||
        mono_class_get_image(klass) != mono_get_corlib())
        return nullptr;
    // The field is picked by position: the first step's result is dropped and the second field is
    // returned. This depends on the field order in the core library's List`1, so check it when
    // that library changes.
    void* iterator = nullptr;
    mono_class_get_fields(klass, &iterator);
    return mono_class_get_fields(klass, &iterator);
}

// The current domain is kept per thread and is null on a thread that was never attached.
bool IsCurrentThreadAttachedToScripting() { return mono_domain_get() != nullptr; }
